"""Prompting a script and stopping: F2 fills the screen with the script, standing still until Space starts
it; the text then moves up steadily, Space holds it still where it is, and Escape goes back to editing with
the window as it was and the script where the reading stopped. A word typed there goes into that line of
the script and Ctrl+Shift+S writes it, the rest of the file untouched."""
import random
import re
import time

from PIL import ImageChops, ImageStat
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Rect

FULL = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def numbered_script(count=200):
    # Lines of uneven lengths in no repeating order, so that a stretch of the screen matches one place.
    words = "alpha bravo charlie delta echo foxtrot golf hotel india juliet".split()
    rng = random.Random(2024)
    lines = (f"Line {i:03d} " + " ".join(rng.sample(words, rng.randint(1, 4))) for i in range(1, count + 1))
    return "".join(line + "\n" for line in lines)


def moved_up(before, after, largest=600):
    """How many pixels the picture `after` shows the text of `before` moved up (negative: down)."""
    a = before.convert("L").resize((64, before.height))
    b = after.convert("L").resize((64, after.height))
    w, h = a.size
    best = None
    for d in range(-largest, largest + 1):
        top = max(0, d)
        bottom = h + min(0, d)
        diff = ImageChops.difference(a.crop((0, top, w, bottom)), b.crop((0, top - d, w, bottom - d)))
        score = ImageStat.Stat(diff).mean[0]
        if best is None or score < best[1]:
            best = (d, score)
    return best[0]


def holds_still(j, rect, seconds):
    """Whether the screen shows the same picture in `rect` for `seconds` on end."""
    first = j.shot(rect)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ImageChops.difference(first, j.shot(rect)).getbbox():
            return False
        time.sleep(0.05)
    return True


def line_numbers(j, rect):
    """The script lines the screen shows in `rect`, as (number, rectangle) top to bottom."""
    found = []
    for text, r in j.lines_of_text(rect):
        m = re.match(r"\s*Line\s+(\d{3})\b", text)
        if m:
            found.append((int(m.group(1)), r))
    return found


def run(j):
    text = numbered_script()
    script = j.home / "news.txt"
    script.write_bytes(text.encode())
    j.start(script, wait_title="news.txt")
    j.wait_text("Line 001", j.prompter.rect)
    window = j.prompter.rect

    j.step("F2: the script fills the screen and waits")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: FULL.inside(j.prompter.frame),
                 "the prompter to cover the whole screen", saw=lambda: f"the prompter's frame {j.prompter.frame}")
    j.settle()
    start = j.shot()
    j.expect(holds_still(j, FULL, 1.5), "the text to stand still until Space", "it moved")
    j.save_shot("waiting")

    j.step("Space: the text moves up")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling")
    # Two pictures in a row, as a picture taken while a frame is drawn can be half the one, half the next.
    j.wait_until(lambda: moved_up(start, j.shot()) >= 300 and moved_up(start, j.shot()) >= 300,
                 "the text to move up by a few lines",
                 saw=lambda: f"it moved {moved_up(start, j.shot())} pixels")
    a, t0 = j.shot(), time.monotonic()
    j.wait_until(lambda: time.monotonic() - t0 >= 1.0, "a second to pass")
    b, t1 = j.shot(), time.monotonic()
    pace = moved_up(a, b) / (t1 - t0)
    j.expect(15 <= pace <= 240, "the text to move up at a reading pace", f"{pace:.0f} pixels a second")
    j.save_shot("moving")

    j.step("Space: the text holds still where it is")
    j.key("space")
    j.wait_window("news.txt - Scrolling (paused)")
    j.settle(quiet=0.5)
    j.expect(holds_still(j, FULL, 1.5), "the text to stay still after Space", "it went on moving")
    paused = j.shot()
    j.expect(moved_up(start, paused) >= 300, "the text held where it had got to",
             f"it is {moved_up(start, paused)} pixels from the start")
    shown = line_numbers(j, Rect(0, 0, 700, SCREEN_HEIGHT))
    j.expect(shown and shown[0][0] > 3, "the script to have moved on a few lines",
             f"the screen shows the lines {[n for n, _ in shown]}")
    reading = shown[0][0]
    j.save_shot("paused")

    j.step("Escape: back to editing where the reading stopped")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: repr(j.prompter.rect) == repr(window), "the window back at its place and size",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    j.settle()
    area = Rect(window.x, window.y + 30, 700, window.h - 60)
    shown = j.wait_until(lambda: line_numbers(j, area), "the edit view to show the script",
                         saw=lambda: j.screen_text(area))
    j.expect(reading - 1 <= shown[0][0] <= reading + 1, f"the edit view to go on from line {reading}",
             f"it shows the lines {[n for n, _ in shown]}")
    j.save_shot("editing")

    j.step("type into a line shown and save")
    number, spot = shown[len(shown) // 2]
    j.click(spot.x + 20, spot.center[1])
    j.key("Home")
    j.type("Now: ")
    j.wait_text(f"Now: Line {number:03d}", area)
    j.key("ctrl+shift+s")
    lines = text.splitlines(keepends=True)
    lines[number - 1] = "Now: " + lines[number - 1]
    want = "".join(lines).encode()
    j.wait_file(script, lambda data: data == want, f"the script saved with 'Now: ' before line {number}")
