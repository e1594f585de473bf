"""Movies and sounds through the media queue: with news.txt open and Windows > Media Queue shown, its Add
button opens a dialog titled for movies and sounds, not scripts; a movie chosen there plays beside the script
at once and the queue names it as playing, and a sound chosen there is listed after it. Repeat, clicked,
shows itself on. Double-clicking the sound plays it: the queue names it and its progress bar fills, while
the movie's last picture gives way to the script. Double-clicking the movie plays it again; Remove with it
selected stops it, the script shows again where its pictures were, and the queue goes on with the sound."""
import subprocess
from pathlib import Path

from harness import Rect

MAKE_MOVIE = Path(__file__).resolve().parent.parent / "media" / "fixtures" / "make_movie.sh"
LINES = "".join(f"Line {n:03d} of the evening news.\n" for n in range(1, 81))

# The media queue window's parts, in its content: the Add and Remove buttons and the progress bar.
ADD = (139, 299, 152, 328)
REMOVE = (139, 240, 152, 295)
REPEAT = (139, 88, 152, 133)
PROGRESS = Rect(17, 141, 27, 9)


def make_media(j):
    movie, sound = j.home / "clip.mp4", j.home / "tone.wav"
    subprocess.run([str(MAKE_MOVIE), str(movie), "120", "320x240"], check=True)
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=44100:duration=120", str(sound)], check=True)
    return movie, sound


def saturated(picture):
    """The share of a picture's pixels in strong colours: the movie's bars, where the script is black on white."""
    small = picture.resize((picture.width // 4, picture.height // 4))
    strong = sum(1 for r, g, b in small.getdata() if max(r, g, b) - min(r, g, b) > 100)
    return strong / (small.width * small.height)


def movie_area(j):
    """The middle of the movie's place at the prompter's right, beside the script."""
    r = j.prompter.rect
    return Rect(r.x + r.w * 3 // 4 - 150, r.y + 400, 300, 200)


def script_area(j):
    """The script's lines at the prompter's left, below the media queue window."""
    r = j.prompter.rect
    return Rect(r.x, r.y + 300, r.w * 3 // 5, 300)


def shows_movie(j):
    return saturated(j.shot(movie_area(j))) > 0.3


def shows_script(j):
    return saturated(j.shot(movie_area(j))) < 0.005 and j.shows_text("evening news", script_area(j))


def script_there(j):
    return (f"{saturated(j.shot(movie_area(j))):.0%} of the movie's place in strong colours, the script reading "
            f"{j.screen_text(script_area(j))!r}")


def red_in(picture):
    return sum(n for n, (r, g, b) in picture.getcolors(1 << 16) or [] if r > 200 and g < 80 and b < 80)


def add_through_dialog(j, queue, path):
    j.click(*queue.item_center(ADD))
    dialog = j.wait_window(lambda t: "movies or sounds" in t.lower(), what="the media queue's open dialog")
    title = dialog.title
    j.expect("script" not in title.lower(), "a dialog for media, not scripts", title)
    j.file_dialog(path, title=title)
    j.wait_no_window(title)


def dark_share(picture):
    return dark_in(picture) / (picture.width * picture.height)


def dark_in(picture):
    return sum(n for n, (r, g, b) in picture.getcolors(1 << 16) or [] if r + g + b < 300)


def part(queue, item):
    top, left, bottom, right = item
    return Rect(queue.rect.x + left, queue.rect.y + top, right - left, bottom - top)


def row(j, queue, name):
    return j.wait_until(lambda: j.find_text(name, queue.rect), f"{name} listed in the media queue",
                        saw=lambda: j.screen_text(queue.rect))


def run(j):
    movie, sound = make_media(j)
    j.start_script("news.txt", LINES, shows="Line 001")

    j.step("open the media queue")
    j.menu("Windows", "Media Queue")
    queue = j.wait_window("Media Queue")
    j.settle()

    j.step("Add: a movie plays beside the script")
    add_through_dialog(j, queue, movie)
    j.wait_until(lambda: j.shows_text("Now playing", queue.rect) and j.shows_text("clip.mp4", queue.rect),
                 'the queue to read "Now playing - clip.mp4"', saw=lambda: j.screen_text(queue.rect))
    j.wait_until(lambda: shows_movie(j), "the movie's pictures beside the script")
    j.save_shot("movie-playing")

    j.step("Add: a sound is listed after it")
    add_through_dialog(j, queue, sound)
    spot = row(j, queue, "tone.wav")

    j.step("Repeat: the list goes round, and the button says so")
    repeat = part(queue, REPEAT)
    before = dark_in(j.shot(repeat))
    j.click(*queue.item_center(REPEAT))
    j.wait_until(lambda: dark_in(j.shot(repeat)) > before + 100, "the Repeat button shown pressed",
                 saw=lambda: f"{dark_in(j.shot(repeat))} dark pixels, {before} before")

    j.step("double-click the sound: it plays and the movie gives way to the script")
    j.click(*spot.center, count=2)
    j.wait_until(lambda: j.shows_text("Now playing - tone.wav", queue.rect),
                 "the queue to name the sound as playing",
                 saw=lambda: j.screen_text(queue.rect))
    bar = Rect(queue.rect.x + PROGRESS.x, queue.rect.y + PROGRESS.y, PROGRESS.w, PROGRESS.h)
    # The bar may still show how far the movie had gone until its next redraw, which can be more than the
    # sound fills in a while: it is seen to grow from the least it showed.
    seen = [red_in(j.shot(bar))]

    def bar_grows():
        seen.append(red_in(j.shot(bar)))
        return seen[-1] > min(seen)

    j.wait_until(bar_grows, "the sound's progress bar to fill",
                 saw=lambda: f"{seen[-1]} red pixels in the bar, {min(seen)} at the least")
    j.wait_until(lambda: shows_script(j), "the script where the movie was", saw=lambda: script_there(j))
    j.save_shot("sound-playing")

    j.step("double-click the movie: it plays again")
    j.click(*row(j, queue, "clip.mp4").center, count=2)
    j.wait_until(lambda: shows_movie(j), "the movie's pictures beside the script again")
    j.wait_until(lambda: j.shows_text("Now playing - clip.mp4", queue.rect),
                 "the queue to name the movie as playing", saw=lambda: j.screen_text(queue.rect))
    j.save_shot("movie-again")

    j.step("Remove the movie while it plays: the script shows again")
    spot = row(j, queue, "clip.mp4")
    j.click(*spot.center)
    # As a person does, the row is seen chosen (light words on a dark band) before Remove is clicked: a
    # loaded machine can still be following the row's click when the next one comes.
    j.wait_until(lambda: dark_share(j.shot(spot)) > 0.45, "the movie's row shown chosen",
                 saw=lambda: f"{dark_share(j.shot(spot)):.0%} of the row dark")
    j.click(*queue.item_center(REMOVE))
    j.wait_until(lambda: "clip" not in j.screen_text(queue.rect).lower(), "the movie gone from the queue",
                 saw=lambda: j.screen_text(queue.rect))
    j.wait_until(lambda: shows_script(j), "the script where the movie was, with no picture left over",
                 saw=lambda: script_there(j))
    j.settle()
    j.expect(shows_script(j), "the script to stay", script_there(j))
    j.wait_until(lambda: j.shows_text("Now playing - tone.wav", queue.rect), "the sound playing on",
                 saw=lambda: j.screen_text(queue.rect))
    j.save_shot("movie-removed")
