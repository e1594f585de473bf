"""A script paced to end at a time. In the Scroll Control dialog (Ctrl+K) the operator chooses "Finish time",
types 0 minutes and 12 seconds and presses Return (Use and Save). With the information strip's fields shown,
the script prompted (F2) waits with the strip reading "Finish in 12 seconds"; Space starts it, the strip's
time to finish counts down with the clock, and the text comes to its end and stops 12 seconds after it
started moving, its last line in sight, the strip then reading "Finish in 0 second"."""
import time

from finish_time import set_finish_time
from info_strip import DIGITS_NAME, read_strip, show_strip, text_above_strip, timed, wait_strip
from PIL import ImageChops

from harness import SCREEN

NAME = DIGITS_NAME
SECONDS = 12
LINES = 30


def run(j):
    j.start_script(NAME, "".join(f"Line {i:03d} of the evening news\n" for i in range(1, LINES + 1)),
                   shows="Line 001")
    show_strip(j)

    set_finish_time(j, SECONDS, shot="finish-time")

    j.step("F2: the strip gives the time asked for")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    wait_strip(j, lambda r: timed(r) and r.finish == SECONDS, f'the strip to read "Finish in {SECONDS} seconds"')

    j.step("Space: the text moves, the time to finish counting down")
    text = text_above_strip(j)
    still = j.shot(text)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_until(lambda: ImageChops.difference(still, j.shot(text)).getbbox(), "the text to move")
    started = time.monotonic()
    midway = wait_strip(j, lambda r: timed(r) and r.taken - started >= SECONDS / 3, "the strip a while after")
    left = SECONDS - (midway.taken - started)
    # Rounded up to whole seconds and drawn once a second (later on a busy machine), the strip may read up to
    # two seconds more than the clock leaves.
    j.expect(left - 0.5 <= midway.finish <= left + 2.5, f"the strip's time to finish about {left:.1f} s",
             f"it reads {midway!r}")

    j.step("the text ends on time")
    last, changed = j.shot(text), time.monotonic()
    while time.monotonic() - changed < 1.5:
        j.expect(time.monotonic() - started < SECONDS + 10, "the text to stop at its end", "it goes on moving")
        time.sleep(0.05)
        now = j.shot(text)
        if ImageChops.difference(last, now).getbbox():
            last, changed = now, time.monotonic()
    took = changed - started
    j.save_shot("the-end")
    print(f"  {j.step_name}: the text moved for {took:.2f} s")
    j.expect(abs(took - SECONDS) <= 1.0, f"the text to come to its end {SECONDS} s after it started",
             f"it moved for {took:.1f} s")
    shown = j.line_numbers(text, last)
    j.expect(LINES in shown, f"the last line, Line {LINES:03d}, in sight where the text stopped",
             f"the screen shows the lines {shown}")
    end = read_strip(j)
    j.expect(end.finish == 0, 'the strip to read "Finish in 0 second"', f"it reads {end!r}")
