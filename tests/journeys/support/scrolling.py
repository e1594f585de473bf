"""Measuring the prompter's scrolling from screenshots: how far the text has moved between two pictures, how
fast it moves, and whether it holds still. The measures compare pictures, not words: a script whose stretches
look alike can fool them, and `uneven_script` gives one whose do not."""
import random
import time

from PIL import ImageChops, ImageStat

from harness import SCREEN


def uneven_script(count):
    """`count` lines "Line 001 …" of uneven lengths in no repeating order, so that a stretch of the screen
    matches one place of the script."""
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


def holds_still(j, rect, seconds):
    """Whether the screen shows the same picture in `rect` for `seconds` on end."""
    first = j.shot(rect)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ImageChops.difference(first, j.shot(rect)).getbbox():
            return False
        time.sleep(0.05)
    return True


def scroll_full_screen(j, name):
    """F2 with the keys in the prompter: the script `name` fills the screen, waiting paused; Space starts it."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{name} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{name} - Scrolling")
