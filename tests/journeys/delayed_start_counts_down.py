"""A delayed start. With "Delayed start" ticked in the Preferences and the information strip's fields shown,
the script prompted (F2) starts moving by itself after its second of delay, with no Space. Held with Space,
the operator clicks the strip's "Start in" field: the Start Delay dialog asks for the seconds, and 4 typed
and Return (its default, Start) set a count-down of 4 seconds. The strip counts it down from "Start in 4
seconds" while the text holds still and the title says it is paused; when the 4 seconds are up, and not
before, the text moves by itself."""
import time
from itertools import groupby

from info_strip import (DIGITS_NAME, START_FIELD_MIDDLE, moves, read_strip, show_strip, still_picture,
                        strip_rect, text_above_strip, timed, wait_strip)
from PIL import ImageChops

from harness import SCREEN

NAME = DIGITS_NAME
DELAY = 4
# The Start Delay dialog's "seconds" after its field: top, left, bottom, right in its content area.
SECONDS_LABEL = (20, 232, 36, 300)


def run(j):
    j.start_script(NAME, "".join(f"Line {i:03d} of the evening news\n" for i in range(1, 201)), shows="Line 001")
    show_strip(j, delayed_start=True)

    j.step("F2: the text starts by itself")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(lambda t: t in (f"{NAME} - Scrolling (paused)", f"{NAME} - Scrolling"), what="the prompter")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the text started without Space")
    j.wait_until(lambda: moves(j, text_above_strip(j)), "the text to move")

    j.step("Space holds it; the strip's start field asks for the delay")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    strip = strip_rect(j)
    j.click(strip.x + START_FIELD_MIDDLE, strip.y + strip.h // 2)
    dialog = j.wait_window("Start Delay")
    j.wait_keys_in(dialog, "the keys in the Start Delay dialog")
    j.wait_item_text(dialog, SECONDS_LABEL, "seconds")
    j.key("ctrl+a")
    j.type(str(DELAY))
    j.save_shot("start-delay")
    # Timed from before the key: a busy machine that is slow to say the key went makes the wait look longer,
    # never shorter.
    asked = time.monotonic()
    j.key("Return")
    j.wait_closed(dialog)
    # The dialog closes as the delay is set: the start is timed from then, as the screen shows it.
    closed = time.monotonic()

    j.step("the count-down")
    text = text_above_strip(j)
    # The text standing where the dialog stood is drawn again as it closes: the picture of the text holding
    # still is one that the next picture, a moment later, repeats.
    held = still_picture(j, text, "the text to hold still after the dialog")
    counted = [wait_strip(j, lambda r: timed(r) and 1 <= r.start <= DELAY, f"the strip to count {DELAY} seconds")]
    j.save_shot("counting")
    moved = None
    # The strip is read until the last two seconds, which are watched closely for the first move of the text.
    while moved is None and counted[-1].start > 2 and time.monotonic() - asked < DELAY - 1.5:
        j.expect(j.find_window(f"{NAME} - Scrolling (paused)") is not None, "the title to say paused",
                 j.describe())
        counted.append(read_strip(j))
        if ImageChops.difference(held, j.shot(text)).getbbox():
            moved = time.monotonic()
    starts = [start for start, _ in groupby(r.start for r in counted)]
    j.expect(len(set(starts)) >= 2 and starts == sorted(starts, reverse=True) and starts[0] >= DELAY - 1,
             f"the strip to count down from {DELAY}", f"it read {starts}")

    j.step("the text moves when the count-down ends")
    while moved is None:
        j.expect(time.monotonic() - asked < DELAY + 5, "the text to move", "it holds still")
        if ImageChops.difference(held, j.shot(text)).getbbox():
            moved = time.monotonic()
        time.sleep(0.02)
    print(f"  {j.step_name}: the text moved {moved - closed:.2f} s after the dialog closed")
    j.expect(moved - closed >= DELAY - 0.5 and moved - asked <= DELAY + 2.5,
             f"the text to start {DELAY} s after the delay was set",
             f"it started {moved - closed:.1f} s after the dialog closed ({moved - asked:.1f} s after Return), "
             f"the strip counting {starts}")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the title without paused")
    wait_strip(j, lambda r: r.shows("Running") and r.start == 0, 'the strip to read "Running" and "Start in 0"')
