"""Setting the pace while the script scrolls: a digit picks a speed (1 slow, 9 fast, 5 between), Right makes
it faster and Left slower, step by step, and Up sends the text back down the screen until Down sends it up
again. Each is measured as the distance the text moves on the screen in a second or so."""
import random
import time

from PIL import ImageChops, ImageStat
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Rect

FULL = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def numbered_script(count=400):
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


def pace(j, seconds=1.0):
    """Pixels a second the text moves up the screen (negative: down), over about `seconds`."""
    before, start = j.shot(), time.monotonic()
    j.wait_until(lambda: time.monotonic() - start >= seconds, "time to pass")
    after, end = j.shot(), time.monotonic()
    return moved_up(before, after) / (end - start)


def settled_pace(j, what, ok=lambda v: True):
    """The pace once two measurements in a row agree (a change of speed may take a moment), and that
    satisfies `ok`; the journey fails with `what` when none does."""
    seen = []

    def steady():
        seen.append(pace(j))
        a, b = seen[-2:] if len(seen) > 1 else (None, None)
        if a is None or abs(a - b) > max(6.0, 0.12 * max(abs(a), abs(b))):
            return None
        return [(a + b) / 2] if ok((a + b) / 2) else None

    value = j.wait_until(steady, what, timeout=60, saw=lambda: "paces " + ", ".join(f"{v:.0f}" for v in seen))
    print(f"  {j.step_name}: {value[0]:.0f} pixels a second")
    return value[0]


def wait_keys_in(j, window, what):
    """Waits until the keyboard's focus is in `window`: the window manager passes it through a window of its
    own while it takes a frame off a window or puts one back, and a key pressed then is lost."""
    def focused():
        focus = j.dpy.get_input_focus().focus
        return (focus if isinstance(focus, int) else focus.id) == window.xid
    j.wait_until(focused, what)


def run(j):
    script = j.home / "speeds.txt"
    script.write_bytes(numbered_script().encode())
    j.start(script, wait_title="speeds.txt")
    j.wait_text("Line 001", j.prompter.rect)

    j.step("scroll")
    j.key("F2")
    j.wait_window("speeds.txt - Scrolling (paused)")
    j.wait_until(lambda: FULL.inside(j.prompter.frame), "the prompter to cover the screen")
    wait_keys_in(j, j.prompter, "the prompter to have the keys")
    j.key("space")
    j.wait_window(lambda t: t == "speeds.txt - Scrolling")
    start = settled_pace(j, "the text to move up at a steady pace", lambda v: v > 5)
    j.save_shot("scrolling")

    j.step("9: fast")
    j.key("9")
    fast = settled_pace(j, "the text to move much faster after 9", lambda v: v > 2 * start)

    j.step("1: slow")
    j.key("1")
    slow = settled_pace(j, "the text to move much slower after 1", lambda v: 0 < v < fast / 4)

    j.step("5: between")
    j.key("5")
    middle = settled_pace(j, "the text to move between the two after 5",
                          lambda v: 2 * slow < v < fast * 0.8)

    j.step("Right: faster, step by step")
    j.key(*["Right"] * 8)
    faster = settled_pace(j, "the text to move faster after Right", lambda v: v > middle * 1.15)

    j.step("Left: slower, step by step")
    j.key(*["Left"] * 16)
    settled_pace(j, "the text to move slower after Left", lambda v: 0 < v < faster / 1.3 and v < middle)

    j.step("9 again")
    j.key("9")
    settled_pace(j, "the text to move fast again", lambda v: v > 2 * start)

    j.step("Up: the text runs back down")
    j.key("Up")
    back = settled_pace(j, "the text to move down the screen after Up", lambda v: v < -2 * start)
    j.save_shot("running-back")

    j.step("Down: up the screen again")
    j.key("Down")
    settled_pace(j, "the text to move up the screen again after Down", lambda v: v > -back / 2)

    j.step("Space: the text stops")
    j.key("space")
    j.wait_window("speeds.txt - Scrolling (paused)")
    settled_pace(j, "the text to stand still", lambda v: v == 0)
