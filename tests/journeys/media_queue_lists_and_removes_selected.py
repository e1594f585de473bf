"""The media queue is a queue: with news.txt open and Windows > Media Queue shown, three sounds added through
its Add button are all listed in its window, the first marked "Now playing - first.wav" and the two that wait
after it, and its Remove button reads whole inside its frame. The second chosen and Remove clicked take the
second away alone: the first plays on where it was (its progress bar does not start again) and the third
moves up into the chosen place, so that Remove once more takes the third."""
import subprocess

from harness import Rect
from list_rows import readable, reads_rows, shown_rows

LINES = "".join(f"Line {n:03d} of the evening news.\n" for n in range(1, 41))
# The media queue window's parts, in its content: the Add and Remove buttons and the progress bar's inside.
ADD = (139, 299, 152, 328)
REMOVE = (139, 240, 152, 295)
PROGRESS = Rect(17, 141, 27, 9)
NAMES = ("first.wav", "second.wav", "third.wav")


def make_sound(path, seconds):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    f"sine=frequency=440:sample_rate=44100:duration={seconds}", str(path)], check=True)


def red_in(picture):
    return sum(n for n, (r, g, b) in picture.getcolors(1 << 16) or [] if r > 200 and g < 80 and b < 80)


def dark_share(picture):
    dark = sum(n for n, (r, g, b) in picture.getcolors(1 << 16) or [] if r + g + b < 300)
    return dark / (picture.width * picture.height)


def run(j):
    # The first plays all through the journey; the others only wait.
    make_sound(j.home / NAMES[0], 90)
    for name in NAMES[1:]:
        make_sound(j.home / name, 5)
    j.start_script("news.txt", LINES, shows="Line 001")

    j.step("open the media queue")
    j.menu("Windows", "Media Queue")
    queue = j.wait_window("Media Queue")
    content = queue.rect
    # The list: the window's content above the button strip, left of the scroll bar.
    rows = Rect(content.x, content.y, content.w - 16, content.h - 17)
    bar = Rect(content.x + PROGRESS.x, content.y + PROGRESS.y, PROGRESS.w, PROGRESS.h)

    every = (f"Now playing - {NAMES[0]}",) + NAMES[1:]

    def reads(*want):
        return reads_rows(j, rows, every, want)

    def list_text():
        return f"the list reads {[text for text, _ in j.lines_of_text(rows, picture=readable(j.shot(rows)))]}"

    j.step("Add three sounds: all three listed, the first playing")
    for name in NAMES:
        j.click(*queue.item_center(ADD))
        dialog = j.wait_window(lambda t: "movies or sounds" in t.lower(), what="the media queue's open dialog")
        title = dialog.title
        j.file_dialog(j.home / name, title=title)
        j.wait_no_window(title)
        j.wait_text(name, rows)
    want = (f"Now playing - {NAMES[0]}", NAMES[1], NAMES[2])
    j.wait_until(lambda: reads(*want), f"the list to read {want} top to bottom", saw=list_text)
    j.save_shot("three-listed")

    j.step("Remove reads whole inside its button")
    j.wait_item_text(queue, REMOVE, "Remove")

    j.step("choose the second and Remove it: it alone goes")
    j.wait_until(lambda: red_in(j.shot(bar)) > 0, "the first's progress bar to fill")
    second = dict(shown_rows(j, rows, every))[NAMES[1]]
    spot = Rect(rows.x + 2, second.y, rows.w - 4, second.h)
    j.click(*spot.center)
    # As a person does, the row is seen chosen (light words on a dark band) before Remove is clicked.
    j.wait_until(lambda: dark_share(j.shot(spot)) > 0.45, "the second row shown chosen",
                 saw=lambda: f"{dark_share(j.shot(spot)):.0%} of the row dark")
    before = red_in(j.shot(bar))
    j.click(*queue.item_center(REMOVE))
    want = (f"Now playing - {NAMES[0]}", NAMES[2])
    j.wait_until(lambda: reads(*want), f"the list to read {want} top to bottom", saw=list_text)
    j.save_shot("second-removed")
    j.expect(red_in(j.shot(bar)) >= before, "the first to play on, not from its start",
             f"{red_in(j.shot(bar))} red pixels in its progress bar, {before} before Remove")

    j.step("Remove again: the third, chosen in the second's place, goes")
    j.wait_until(lambda: dark_share(j.shot(spot)) > 0.45, "the third row shown chosen in that place",
                 saw=lambda: f"{dark_share(j.shot(spot)):.0%} of the row dark")
    j.click(*queue.item_center(REMOVE))
    want = (f"Now playing - {NAMES[0]}",)
    j.wait_until(lambda: reads(*want), f"the list to read {want}", saw=list_text)
    j.save_shot("third-removed")
