"""A show paced to end at a time, paused on the way and run on. With the information strip shown, the Scroll
Control dialog set to "Finish time", 0 minutes and 20 seconds, the script is prompted full screen (F2) and
started with Space. Six seconds in, the strip's time to finish reads the seconds left; Space pauses the text,
and while it stands the strip's time to finish stands too, at the seconds left when it stopped. Space runs it
on from there, the strip counting down from where it stood, and the text comes to its end once it has moved
for 20 seconds in all, the pause not counted: neither earlier (the paused time made up by a jump or a faster
pace) nor later. Every time here is the X server's, from pictures stamped by its clock."""
from finish_time import set_finish_time
from harness import numbered_script
from info_strip import DIGITS_NAME, Reading, show_strip, strip_rect, text_above_strip, timed, wait_strip
from live_scroll import prompt
from PIL import ImageChops
from server_clock import ServerClock

NAME = DIGITS_NAME
SECONDS = 20


class Watch:
    """The text above the strip and the strip itself, pictured on the X server's clock."""

    def __init__(self, j):
        self.j = j
        self.clock = ServerClock(j)
        self.area = text_above_strip(j)

    def now(self):
        return self.clock.shot(self.area)

    def strip(self):
        """A reading of the strip and the X server's time of its picture."""
        picture, stamp = self.clock.shot(strip_rect(self.j))
        return Reading(self.j, picture, stamp), stamp

    def started(self, what):
        """The time the text starts moving: halfway between the last still picture and the first moved one;
        it must move within 10 seconds."""
        last, first = self.now()
        before = first
        while True:
            picture, stamp = self.now()
            if ImageChops.difference(last, picture).getbbox():
                return (before + stamp) / 2
            self.j.expect(stamp - first < 10, what, "the text stood still for 10 s")
            before = stamp

    def stopped(self, quiet, most, what):
        """The time the text last moved, once it has stood still for `quiet` seconds; it must stop within
        `most` seconds."""
        last, since = self.now()
        first = moved = since
        while True:
            picture, stamp = self.now()
            if ImageChops.difference(last, picture).getbbox():
                last, moved = picture, stamp
            elif stamp - moved >= quiet:
                return moved
            self.j.expect(stamp - first < most, what, f"it was still moving {stamp - first:.1f} s on")

    def wait(self, seconds):
        """Waits until `seconds` of the X server's clock have passed."""
        _, start = self.now()
        self.j.wait_until(lambda: self.now()[1] - start >= seconds, f"{seconds} s to pass")


def expect_left(j, reading, left, what):
    j.expect(timed(reading) and left - 2 <= reading.finish <= left + 2,
             f"the strip's time to finish about {left:.1f} s {what}", f"it reads {reading.numbers()}")


def run(j):
    j.start_script(NAME, numbered_script(90, "of the evening news"), shows="Line 001")
    show_strip(j)
    set_finish_time(j, SECONDS)

    j.step("F2: prompted full screen, the strip naming the finish")
    prompt(j, NAME, start=False)
    wait_strip(j, lambda r: timed(r) and r.finish == SECONDS, f'the strip to read "Finish in {SECONDS} seconds"')
    watch = Watch(j)

    j.step("Space: six seconds in, the strip's time to finish counts down")
    j.key("space")
    start = watch.started("the text to move after Space")
    watch.wait(6)
    reading, at = watch.strip()
    expect_left(j, reading, SECONDS - (at - start), "six seconds in")

    j.step("Space pauses the text: the time to finish stands while it does")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)", what="the text paused")
    stop = watch.stopped(1.0, 5, "the text to stop after Space")
    moved = stop - start
    paused, _ = watch.strip()
    expect_left(j, paused, SECONDS - moved, f"once the text stopped after {moved:.1f} s")
    watch.wait(3)
    later, _ = watch.strip()
    j.save_shot("paused")
    j.expect(later.finish == paused.finish, f"the strip's time to finish to stand at {paused.finish} s while paused",
             f"it reads {later.numbers()}")

    j.step("Space runs it on: the strip counts on from where it stood, the end after the time left")
    j.key("space")
    again = watch.started("the text to move again after Space")
    reading, at = watch.strip()
    expect_left(j, reading, SECONDS - moved - (at - again), "just after it ran on")
    end = watch.stopped(1.5, SECONDS + 10, "the text to come to its end")
    total = moved + (end - again)
    j.save_shot("the-end")
    print(f"  {j.step_name}: the text moved {moved:.2f} s, then {end - again:.2f} s, {total:.2f} s in all")
    j.expect(abs(total - SECONDS) <= 1.5, f"the text to move for {SECONDS} s in all, the pause not counted",
             f"it moved for {total:.2f} s")
    final, _ = watch.strip()
    j.expect(timed(final) and final.finish == 0, "the strip's time to finish at 0 at the end",
             f"it reads {final.numbers()}")
