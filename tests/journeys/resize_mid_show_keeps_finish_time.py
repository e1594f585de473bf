"""A show paced to end at a time, resized while it runs. In the Scroll Control dialog (Ctrl+K) the operator
chooses "Finish time" and 30 seconds; with the information strip shown, the script is prompted in a window
(F2, Tab) and started with Space. Ten seconds in, the operator shrinks the prompter to 320x200 and then
gives it its size back. The text goes on from the line it was at (it neither jumps back nor on towards its
end), the strip's time to finish still counts down to the moment it named at the start, and the text comes to
its end and stops then, not earlier. Every time here is the X server's, from pictures stamped by its clock,
so that the bound on where the text may be never grows with the time spent reading the screen."""
from finish_time import set_finish_time
from info_strip import DIGITS_NAME, Reading, show_strip, strip_rect, timed, wait_strip
from live_scroll import prompt_paused_in_window
from PIL import ImageChops
from server_clock import ServerClock

from harness import Rect, numbered_script

NAME = DIGITS_NAME
SECONDS = 30
LINES = 90


def text_area(j):
    """The prompter's lines, the strip and the scroll bar left out."""
    r = j.prompter.rect
    return Rect(r.x, r.y, r.w - 20, r.h - 24)


def first_line(j, clock):
    """The number of the first whole line the prompter shows, and the X server's time of the picture it was
    read from."""
    area = text_area(j)
    picture, seen = clock.shot(area)
    numbers = j.line_numbers(area, picture)
    return (numbers[0] if numbers else None), seen


def wait_server(j, clock, since, seconds, what):
    """Waits until `seconds` of the X server's clock have passed since its time `since`; returns the time."""
    return j.wait_until(lambda: (lambda t: t if t - since >= seconds else None)(clock.shot(Rect(0, 0, 1, 1))[1]),
                        what)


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
    clock = ServerClock(j)
    still, _ = clock.shot(area)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")

    def moved():
        picture, stamp = clock.shot(area)
        return stamp if ImageChops.difference(still, picture).getbbox() else None
    started = j.wait_until(moved, "the text to move")
    # Late enough that, with the few words a line of the shrunk prompter holds, its place lies past the end
    # of the text laid out at the full size again: the size given back must bring the place to that end
    # before it finds the line, or the text lands further on than it was.
    wait_server(j, clock, started, 10, "ten seconds of the show")
    before, seen = first_line(j, clock)
    j.expect(before is not None and before < LINES // 2, "a line of the first half at the top", before)

    j.step("the prompter shrunk to 320x200 and given its size back")
    resize(j, 320, 200)
    # The prompter drawn at its size.
    wait_server(j, clock, seen, 0.3, "the prompter drawn at its size")
    small, _ = first_line(j, clock)
    j.save_shot("shrunk")
    # Its few large words may not read as a line's number; when they do, it is no line gone by.
    j.expect(small is None or small >= before, f"the text at 320x200 going on from line {before}",
             f"line {small} at the top")
    shrunk = clock.shot(Rect(0, 0, 1, 1))[1]
    wait_server(j, clock, shrunk, 1, "a second at 320x200")
    resize(j, *size)
    resized = clock.shot(Rect(0, 0, 1, 1))[1]
    # The screen never rests while the text moves: a moment for the prompter to draw at its size.
    wait_server(j, clock, resized, 0.5, "the prompter drawn at its size")
    after, now = first_line(j, clock)
    j.save_shot("size-back")
    print(f"  lines {before}, {small} then {after}, resized {resized - started:.1f} s in")
    # The text moves about LINES / SECONDS lines a second between the two pictures, by the X server's clock,
    # a line or two more or less as it is read.
    most = before + int((now - seen) * LINES / SECONDS) + 2
    j.expect(after is not None and before <= after <= most,
             f"the text going on from line {before}, {now - seen:.1f} s later at most to line {most}",
             f"line {after} at the top")
    picture, at = clock.shot(strip_rect(j))
    reading = Reading(j, picture, at)
    left = max(0.0, SECONDS - (at - started))
    j.expect(timed(reading) and left - 2 <= reading.finish <= left + 2,
             f"the strip's time to finish about {left:.1f} s", f"it reads {reading.numbers()}")

    j.step("the text ends at the time named at the start")
    last, changed = clock.shot(area)
    while True:
        now_picture, stamp = clock.shot(area)
        if ImageChops.difference(last, now_picture).getbbox():
            last, changed = now_picture, stamp
        elif stamp - changed >= 1.5:
            break
        j.expect(stamp - started < SECONDS + 10, "the text to stop at its end", "it goes on moving")
    clock.close()
    took = changed - started
    j.save_shot("the-end")
    j.expect(abs(took - SECONDS) <= 1.5, f"the text to come to its end {SECONDS} s after it started",
             f"it moved for {took:.1f} s")
