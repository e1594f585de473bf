"""The information strip tells what the text does: with a bookmark on line 8, "Pause at bookmarks" ticked
and the strip's fields shown, the script prompted full screen waits paused at its start: the strip reads
"Paused", the talent's picture as the screen's size, and "Scrolled" stays at 0 seconds however long it waits.
Started fast, it reads "Running" and counts; held at the bookmark (the title says paused) it reads "Paused"
and "Scrolled" stands still; started again it runs to the end of the text, where "Scrolled" stands still
once more. Each reading of the strip while the text stands (at its start, at the bookmark and at its end) is
checked, from the first moment the strip has had to show it: none reads "Running". Its times never read
"0 second"."""
import time

from harness import SCREEN
from info_strip import DIGITS_NAME, show_strip, timed, wait_strip
from live_scroll import preferences

NAME = DIGITS_NAME


def standing(j, what):
    """The strip read as soon as it has had a moment (a redraw) to show that the text stands: it reads
    "Paused" with its times, never "Running"."""
    time.sleep(1.2)
    first = wait_strip(j, lambda r: timed(r), f"the strip read {what}")
    j.expect(first.shows("Paused") and not first.shows("Running"), f'the strip to read "Paused" {what}',
             f"it reads {first!r}")
    return first


def stands(j, reading, what):
    """For two seconds on, every reading of the strip shows the same time scrolled and "Paused", never
    "Running"."""
    end = time.monotonic() + 2
    later = reading
    while time.monotonic() < end or later is reading:
        later = wait_strip(j, lambda r: timed(r), f"the strip read again {what}")
        j.expect(later.scrolled == reading.scrolled, f'"Scrolled" to stand still {what} (from {reading!r})',
                 f"the strip reads {later!r}")
        j.expect(later.shows("Paused") and not later.shows("Running"), f'the strip to read "Paused" {what}',
                 f"the strip reads {later!r}")
        j.expect("0 second " not in later.text + " ", 'no "0 second" on the strip', f"the strip reads {later!r}")
    return later


def run(j):
    j.start_script(NAME, "".join(f"Line {i:03d} of the evening news\n" for i in range(1, 25)), shows="Line 001")
    j.key("ctrl+Home", *["Down"] * 7, "alt+1")
    show_strip(j)
    preferences(j, pause_at_bookmarks=True)

    j.step("F2: paused at the start, nothing scrolled, the screen's size")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    start = standing(j, "while the text waits at its start")
    j.save_shot("start")
    j.expect((start.width, start.height) == (SCREEN.w, SCREEN.h),
             f"the size of the talent's picture, {SCREEN.w} x {SCREEN.h}",
             f"the strip reads {start.width} x {start.height}")
    stands(j, start, "while the text waits at its start")

    j.step("Space and 9: running, then held at the bookmark")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space", "9")
    wait_strip(j, lambda r: r.shows("Running") and timed(r), 'the strip to read "Running"')
    j.wait_window(f"{NAME} - Scrolling (paused)", what="the text held at the bookmark")
    held = standing(j, "while the text is held at the bookmark")
    j.save_shot("bookmark")
    stands(j, held, "while the text is held at the bookmark")

    j.step("Space: on to the end, where the time scrolled stands")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    wait_strip(j, lambda r: timed(r) and r.finish == 0, "the text to reach its end")
    end = standing(j, "while the text stands at its end")
    j.save_shot("end")
    stands(j, end, "after the end")
