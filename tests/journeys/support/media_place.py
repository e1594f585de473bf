"""A movie played by the media queue or opened with File > Open, as the prompter shows it: the movie made
with colour bars, added through the media queue's Add button, and where its pictures are on the screen
(strong colours, where the script is black on white), whether they move and whether the script's lines
still read beside them."""
import subprocess
import time
from pathlib import Path

from PIL import ImageChops

from harness import Rect

MAKE_MOVIE = Path(__file__).resolve().parents[2] / "media" / "fixtures" / "make_movie.sh"
LINES = "".join(f"Line {n:03d} of the evening news.\n" for n in range(1, 81))

# The media queue window's parts, in its content.
ADD = (139, 299, 152, 328)
REPEAT = (139, 88, 152, 133)
PAUSE = (139, 47, 152, 86)


def make_movie(j, name, seconds, size):
    path = j.home / name
    subprocess.run([str(MAKE_MOVIE), str(path), str(seconds), size], check=True)
    return path


def open_queue(j):
    j.menu("Windows", "Media Queue")
    queue = j.wait_window("Media Queue")
    j.settle()
    return queue


def add_to_queue(j, queue, path):
    """Add, the movie chosen in its dialog; waits for the queue to name it as playing."""
    j.click(*queue.item_center(ADD))
    dialog = j.wait_window(lambda t: "movies or sounds" in t.lower(), what="the media queue's open dialog")
    title = dialog.title
    j.file_dialog(path, title=title)
    j.wait_no_window(title)
    j.wait_until(lambda: j.shows_text("Now playing", queue.rect), 'the queue to read "Now playing"',
                 saw=lambda: j.screen_text(queue.rect))


def saturated(picture):
    """The share of a picture's pixels in strong colours."""
    small = picture.resize((max(1, picture.width // 4), max(1, picture.height // 4)))
    return sum(1 for r, g, b in small.getdata() if max(r, g, b) - min(r, g, b) > 100) / (small.width * small.height)


def strong_box(j, rect):
    """The rectangle (on the screen) around the strong colours in rect, or None."""
    r, g, b = j.shot(rect).split()
    spread = ImageChops.subtract(ImageChops.lighter(ImageChops.lighter(r, g), b),
                                 ImageChops.darker(ImageChops.darker(r, g), b))
    box = spread.point(lambda v: 255 if v > 100 else 0).getbbox()
    if not box:
        return None
    return Rect(rect.x + box[0], rect.y + box[1], box[2] - box[0], box[3] - box[1])


def text_beside(prompter, movie):
    """The part of the prompter left of the movie's pictures, below the media queue window: where the
    script's lines must read."""
    return Rect(prompter.x, prompter.y + 280, movie.x - prompter.x, 300)


def moves(j, rect, within=10):
    """The pictures in rect change within that many seconds."""
    first = j.shot(rect)
    return j.wait_until(lambda: ImageChops.difference(first, j.shot(rect)).getbbox() is not None,
                        "the movie's pictures to move", timeout=within)


def still_for(j, rect, seconds):
    """The pictures in rect stay as they are for that many seconds: a movie that plays shows a new picture
    many times a second. Returns whether they stayed."""
    first = j.shot(rect)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ImageChops.difference(first, j.shot(rect)).getbbox() is not None:
            return False
        time.sleep(0.1)
    return True
