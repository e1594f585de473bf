"""Exporting the scroll never touches the open script: with news.txt open from a folder of its own and a line
typed at its head, Scroll > Save Picture Sequence… offers the script's name without its ending, "news", in the
pictures folder with the JPEG format, never the script's file or folder; taken as offered, the scroll starts
paused, Space runs it and Escape ends it, leaving numbered JPEG frames "news000000.jpg"… in the pictures
folder, each the size of the prompter's picture (the prompter without its scroll bar), the text moving between
the first and the last. Scroll > Save Movie… opens in the videos folder with the "Movies (*.mov)" type, offering
"news.mov", and a movie named there
is written as an H.264 movie of the frames scrolled: frames of the same size, a frame for each step of the
scroll, the text moving between its first frame and its last. Through both, news.txt on disk stays as it was,
nothing lands beside it and the prompter's title names it; quitting still asks about news.txt's unsaved line
and saves it into news.txt."""
import re
import time

from PIL import Image, ImageChops

from beside_script import expect_script_kept, open_script, script_in_own_folder
from movies import MOST_FRAMES_A_SECOND, expect_movie, frame_size, picture_size
from questions import save_question

LINES = [f"Line {n:02d} of the evening news." for n in range(1, 31)]
SCRIPT = ("\n".join(LINES) + "\n").encode()


def check_not_the_script(j, text, label):
    j.expect(not re.search(r"news\s*\.\s*txt", text), f"the {label} dialog not to offer the script's file",
             f"it reads:\n{text}")
    j.expect(not re.search(r"/\s*shows\b", text), f"the {label} dialog not to open in the script's folder",
             f"it reads:\n{text}")


def editing(j):
    return any(w.title == "news.txt" for w in j.shown_windows())


def scroll_a_while(j, enough, what):
    """Runs the paused export scroll with Space until `enough` (given the seconds since the scroll started
    running) answers true, then ends it with Escape. A note that the export cannot keep up with the scroll may
    come up on a slow machine: it is closed and the scroll ended all the same. Returns the scrolling prompter's
    rectangle and the seconds from Space to the end."""
    paused = j.wait_window(re.compile(r"^news\.txt - Scrolling \(paused\)$"), what="the export's scroll, paused")
    j.wait_keys_in(paused, "the keys in the scrolling prompter")
    j.settle(quiet=0.3)
    picture = paused.rect
    started = time.monotonic()
    j.key("space")
    j.wait_window(re.compile(r"^news\.txt - Scrolling$"), what="the scroll running after Space")
    j.wait_until(lambda: enough(time.monotonic() - started), what, timeout=60)
    j.key("Escape")

    def ended_or_note():
        if editing(j):
            return "ended"
        return next((w for w in j.shown_windows() if w.xid != j.prompter.xid and "Scrolling" not in w.title), None)

    while (note := j.wait_until(ended_or_note, "Escape to end the scroll")) != "ended":
        j.wait_text("keep up", note.rect)
        j.key("Return")
        j.wait_until(lambda: not note.viewable, "the note to close")
        if not editing(j):
            j.key("Escape")
    j.prompter = j.wait_window(re.compile(r"^news\.txt$"))
    return picture, time.monotonic() - started


def frames_in(folder):
    return sorted(p for p in folder.iterdir() if p.name.startswith("news"))


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    for name in ("Documents", "Pictures", "Videos"):
        (j.home / name).mkdir()
    pictures, videos = j.home / "Pictures", j.home / "Videos"
    j.step("open the script and type a line at its head")
    folder_files = open_script(j, script, LINES[0], at_top=True)
    j.type("Good evening.\n")
    j.wait_text("Good evening.", j.text_rect())

    j.step("Save Picture Sequence offers its own name and folder")
    j.menu("Scroll", "Save Picture Sequence")
    dialog = j.new_window({j.prompter.xid}, "the picture sequence's save dialog")
    text = j.offered(dialog)
    j.save_shot("pictures-dialog")
    j.expect(re.search(r"\bnews\b", text), 'the dialog to offer "news"', f"it reads:\n{text}")
    j.expect(re.search(r"home\s*/\s*Pictures", text), "the dialog to open in the pictures folder",
             f"it reads:\n{text}")
    j.expect("JPEG" in text, "the JPEG format offered first", f"it reads:\n{text}")
    check_not_the_script(j, text, "picture sequence")

    j.step("export the scroll as pictures, as offered")
    j.key("Return")
    picture, _ = scroll_a_while(j, lambda _: len(frames_in(pictures)) >= 20, "twenty frames written")
    j.settle()
    frames = frames_in(pictures)
    names = [p.name for p in frames]
    j.expect(names == [f"news{n:06d}.jpg" for n in range(len(frames))],
             "frames numbered from 000000 without a gap, each a .jpg", f"the pictures folder holds {names[:30]}")
    sizes = {Image.open(p).size for p in frames}
    j.expect(len(sizes) == 1 and all(Image.open(p).format == "JPEG" for p in frames),
             "every frame a JPEG picture of one size", f"sizes {sizes}")
    size = sizes.pop()
    j.expect(size == picture_size(picture), "the frames the size of the prompter's picture",
             f"they are {size}, the prompter {picture}")
    first, last = (Image.open(p).convert("L") for p in (frames[0], frames[-1]))
    j.expect(ImageChops.difference(first, last).getbbox() is not None, "the text moved between the first frame "
             "and the last", "they are the same picture")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("Save Movie opens in the videos folder")
    j.menu("Scroll", "Save Movie")
    dialog = j.new_window({j.prompter.xid}, "the movie's save dialog")
    text = j.offered(dialog)
    j.save_shot("movie-dialog")
    j.expect(re.search(r"home\s*/\s*Videos", text), "the dialog to open in the videos folder", f"it reads:\n{text}")
    j.expect(re.search(r"Movies\s*\(\s*\*\s*\.\s*mov\s*\)", text), 'the file type "Movies (*.mov)"',
             f"it reads:\n{text}")
    j.expect(re.search(r"\bnews\s*\.\s*mov\b", text), 'the dialog to offer "news.mov"', f"it reads:\n{text}")
    check_not_the_script(j, text, "movie")

    j.step("export the scroll as a movie named by the user")
    movie = videos / "evening.mov"
    j.file_dialog(movie)
    # The movie's frames reach the file as it is finished: let the scroll run a second and a half.
    picture, seconds = scroll_a_while(j, lambda seconds: seconds > 1.5, "a second and a half of scroll")
    j.wait_file(movie, lambda b: b[4:8] == b"ftyp", what="a movie file at evening.mov")
    stream = expect_movie(j, movie, frame_size(picture), 10, int(seconds * MOST_FRAMES_A_SECOND))
    j.expect(stream.get("codec_name") == "h264", "an H.264 movie", f"its codec is {stream.get('codec_name')}")
    j.expect(frame_size(picture) == (size[0] & ~1, size[1] & ~1), "the movie's frames the size of the pictures'",
             f"the movie's {frame_size(picture)}, the pictures' {size}")
    j.expect(sorted(p.name for p in videos.iterdir()) == ["evening.mov"], "the videos folder to hold evening.mov "
             "alone", lambda: str(sorted(p.name for p in videos.iterdir())))
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("quitting asks about the script's line and saves it into it")
    j.key("ctrl+q")
    save_question(j, "news.txt")
    j.key("Return")
    j.wait_exit()
    j.wait_file(script, lambda b: b == b"Good evening.\n" + SCRIPT, what="news.txt saved with the typed line")
