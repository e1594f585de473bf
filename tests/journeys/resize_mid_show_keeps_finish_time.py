"""A show paced to end at a time, resized while it runs. In the Scroll Control dialog (Ctrl+K) the operator
chooses "Finish time" and 30 seconds; with the information strip shown, the script is prompted in a window
(F2, Tab) and started with Space. A few seconds in, the operator shrinks the prompter to 320x200 and then
gives it its size back. The text goes on from the line it was at (it neither jumps back nor on towards its
end), the strip's time to finish still counts down to the moment it named at the start, and the text comes to
its end and stops then, not earlier."""
import time

from finish_time import set_finish_time
from info_strip import DIGITS_NAME, show_strip, timed, wait_strip
from live_scroll import prompt_paused_in_window
from PIL import ImageChops

from harness import Rect, numbered_script

NAME = DIGITS_NAME
SECONDS = 30
LINES = 90


def text_area(j):
    """The prompter's lines, the strip and the scroll bar left out."""
    r = j.prompter.rect
    return Rect(r.x, r.y, r.w - 20, r.h - 24)


def first_line(j):
    """The number of the first whole line the prompter shows, and the moment it was seen."""
    seen = time.monotonic()
    numbers = j.line_numbers(text_area(j))
    return (numbers[0] if numbers else None), seen


def resize(j, w, h):
    j._xdotool("windowsize", j.prompter.xid, w, h)
    j.wait_until(lambda: (j.prompter.rect.w, j.prompter.rect.h) == (w, h), f"the prompter at {w}x{h}",
                 saw=lambda: f"it is {j.prompter.rect}")


def run(j):
    j.start_script(NAME, numbered_script(LINES, "of the evening news"), shows="Line 001")
    show_strip(j)

    set_finish_time(j, SECONDS)

    j.step("prompted in a window and started")
    prompt_paused_in_window(j, NAME)
    size = (j.prompter.rect.w, j.prompter.rect.h)
    wait_strip(j, lambda r: timed(r) and r.finish == SECONDS, f'the strip to read "Finish in {SECONDS} seconds"')
    area = text_area(j)
    still = j.shot(area)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_until(lambda: ImageChops.difference(still, j.shot(area)).getbbox(), "the text to move")
    started = time.monotonic()
    j.wait_until(lambda: time.monotonic() - started >= 5, "five seconds of the show")
    before, seen = first_line(j)
    j.expect(before is not None and before < LINES // 2, "a line of the first half at the top", before)

    j.step("the prompter shrunk to 320x200 and given its size back")
    resize(j, 320, 200)
    j.wait_until(lambda: time.monotonic() - seen >= 0.3, "the prompter drawn at its size")
    small, _ = first_line(j)
    j.save_shot("shrunk")
    # Its few large words may not read as a line's number; when they do, it is no line gone by.
    j.expect(small is None or small >= before, f"the text at 320x200 going on from line {before}",
             f"line {small} at the top")
    shrunk = time.monotonic()
    j.wait_until(lambda: time.monotonic() - shrunk >= 1, "a second at 320x200")
    resize(j, *size)
    resized = time.monotonic()
    # The screen never rests while the text moves: a moment for the prompter to draw at its size.
    j.wait_until(lambda: time.monotonic() - resized >= 0.5, "the prompter drawn at its size")
    after, now = first_line(j)
    j.save_shot("size-back")
    print(f"  lines {before}, {small} then {after}, resized {resized - started:.1f} s in")
    # The text moves about LINES / SECONDS lines a second, a line or two more or less as it is read.
    most = before + int((now - seen + 1) * LINES / SECONDS) + 3
    j.expect(after is not None and before <= after <= most,
             f"the text going on from line {before}, at most to line {most}", f"line {after} at the top")
    reading = wait_strip(j, timed, "the strip to show its times")
    left = SECONDS - (reading.taken - started)
    j.expect(left - 2 <= reading.finish <= left + 3, f"the strip's time to finish about {left:.1f} s",
             f"it reads {reading!r}")

    j.step("the text ends at the time named at the start")
    last, changed = j.shot(area), time.monotonic()
    while time.monotonic() - changed < 1.5:
        j.expect(time.monotonic() - started < SECONDS + 10, "the text to stop at its end", "it goes on moving")
        time.sleep(0.05)
        now = j.shot(area)
        if ImageChops.difference(last, now).getbbox():
            last, changed = now, time.monotonic()
    took = changed - started
    j.save_shot("the-end")
    j.expect(abs(took - SECONDS) <= 2.0, f"the text to come to its end {SECONDS} s after it started",
             f"it moved for {took:.1f} s")
