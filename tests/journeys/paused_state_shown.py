"""The prompter says when the scroll waits: F2 fills the screen with the script standing still and a note at
the bottom right reads "Paused" and names Space; Space starts the text and the note goes, Space again holds
the text and the note is back, and Escape goes back to editing without it. Scroll > Save Movie… starts its
scroll paused too, with a note that names Space and Escape; Space runs it, and the first Escape ends the
export, leaving the movie in the videos folder."""
import re
import subprocess
import time

from harness import SCREEN, SCREEN_HEIGHT, SCREEN_WIDTH, Rect
from scrolling import uneven_script

# The note stands in the bottom right corner of the prompter.
CORNER = Rect(SCREEN_WIDTH - 700, SCREEN_HEIGHT - 120, 700, 120)


def note(j):
    """The corner's words, read as one block: the note's framed box reads as a picture to the harness's
    sparse reading."""
    picture = j.shot(CORNER).convert("L")
    path = j.out / "corner.png"
    picture.resize((picture.width * 3, picture.height * 3)).save(path)
    return subprocess.run(["tesseract", str(path), "stdout", "--psm", "6"], capture_output=True, text=True,
                          env={**j.env, "OMP_THREAD_LIMIT": "1"}).stdout.strip()


def shows_note(j, *words):
    text = note(j).lower()
    return "paused" in text and all(w.lower() in text for w in words)


def run(j):
    # The videos folder is looked up at start-up, where the movie export then offers to save.
    videos = j.home / "Videos"
    videos.mkdir()
    j.start_script("news.txt", uneven_script(200), shows="Line 001")

    j.step("F2: the script waits, and the prompter says so")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_until(lambda: shows_note(j, "Space"), 'a note reading "Paused" and naming Space',
                 saw=lambda: f"the corner reads: {note(j)!r}")
    j.save_shot("paused-at-start")

    j.step("Space: the text moves and the note goes")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling")
    j.wait_until(lambda: "paused" not in note(j).lower(), "the note to go while the text moves",
                 saw=lambda: f"the corner reads: {note(j)!r}")
    j.save_shot("running")

    j.step("Space again: the text holds and the note is back")
    j.key("space")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: shows_note(j, "Space"), "the note back while the text holds",
                 saw=lambda: f"the corner reads: {note(j)!r}")

    j.step("Escape: editing again, without the note")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.settle()
    j.expect(not j.shows_text("Paused", SCREEN), "no note while editing", j.screen_text(SCREEN))

    j.step("Save Movie: the export waits paused and says how to start and end it")
    j.menu("Scroll", "Save Movie")
    dialog = j.new_window({j.prompter.xid}, "the movie's save dialog")
    j.wait_keys_in(dialog, "the keys in the save dialog")
    j.key("Return")
    paused = j.wait_window(re.compile(r"^news\.txt - Scrolling \(paused\)$"), what="the export's scroll, paused")
    j.wait_keys_in(paused, "the keys in the scrolling prompter")
    j.wait_until(lambda: shows_note(j, "Space", "Escape"), "a note naming Space and Escape",
                 saw=lambda: f"the corner reads: {note(j)!r}")
    j.save_shot("export-paused")

    j.step("Space runs the export; the first Escape ends it")
    j.key("space")
    j.wait_window(re.compile(r"^news\.txt - Scrolling$"), what="the export's scroll running after Space")
    started = time.monotonic()
    j.wait_until(lambda: time.monotonic() - started > 1, "a second of the export")
    j.key("Escape")
    j.wait_window(re.compile(r"^news\.txt$"), what="the prompter editing again after one Escape")
    names = j.wait_until(lambda: sorted(p.name for p in videos.iterdir()), "the movie in the videos folder")
    j.expect(len(names) == 1 and names[0].endswith(".mov"), "one movie in the videos folder",
             f"the videos folder holds {names}")
