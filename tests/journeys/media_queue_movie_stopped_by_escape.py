"""Escape stops the media that play: with news.txt open in edit mode, a long movie added through Windows >
Media Queue plays in the prompter; with the keys back in the prompter, Escape stops it, the queue no longer
names it as playing and the script shows again where its pictures were."""
import subprocess
from pathlib import Path

from harness import Rect

MAKE_MOVIE = Path(__file__).resolve().parent.parent / "media" / "fixtures" / "make_movie.sh"
LINES = "".join(f"Line {n:03d} of the evening news.\n" for n in range(1, 81))
# The media queue's Add button, in its content.
ADD = (139, 299, 152, 328)


def saturated(picture):
    """The share of a picture's pixels in strong colours: the movie's bars, where the script is black on white."""
    small = picture.resize((picture.width // 4, picture.height // 4))
    return sum(1 for r, g, b in small.getdata() if max(r, g, b) - min(r, g, b) > 100) / (small.width * small.height)


def run(j):
    movie = j.home / "clip.mp4"
    subprocess.run([str(MAKE_MOVIE), str(movie), "120", "320x240"], check=True)
    j.start_script("news.txt", LINES, shows="Line 001")
    r = j.prompter.rect
    area = Rect(r.x + 450, r.y + 300, 500, 300)

    j.step("a movie added to the media queue plays")
    j.menu("Windows", "Media Queue")
    queue = j.wait_window("Media Queue")
    j.settle()
    j.click(*queue.item_center(ADD))
    dialog = j.wait_window(lambda t: "movies or sounds" in t.lower(), what="the media queue's open dialog")
    title = dialog.title
    j.file_dialog(movie, title=title)
    j.wait_no_window(title)
    j.wait_until(lambda: j.shows_text("Now playing", queue.rect), 'the queue to read "Now playing"',
                 saw=lambda: j.screen_text(queue.rect))
    j.wait_until(lambda: saturated(j.shot(area)) > 0.3, "the movie's pictures in the prompter")

    j.step("Escape in the prompter stops it")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_until(lambda: not j.shows_text("Now playing", queue.rect), "the queue to name nothing as playing",
                 saw=lambda: j.screen_text(queue.rect))
    j.wait_until(lambda: saturated(j.shot(area)) < 0.005 and j.shows_text("evening news", area),
                 "the script where the movie was", saw=lambda: j.screen_text(area))
