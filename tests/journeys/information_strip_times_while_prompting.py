"""The information strip's times while the script is read. With the strip's fields chosen in the Preferences,
the strip along the bottom of the prompter reads "Editing"; prompted (F2), it reads "Scrolling" and "Paused"
with no start delay. Space starts the text and the strip reads "Running"; 4 sets 120 pixels a second. As the
text moves, "Scrolled" counts up the seconds of the clock and "Finish in" counts down as many, their sum
holding. 2 halves the speed to 60 pixels a second: the time to finish doubles at once. Space holds the text:
"Paused", the time to finish and the time scrolled stand still: only the time the text moved counts."""

import time

from harness import SCREEN
from info_strip import DIGITS_NAME, read_strip, show_strip, timed, wait_strip

NAME = DIGITS_NAME


def run(j):
    j.start_script(NAME, "".join(f"Line {i:03d} of the evening news\n" for i in range(1, 201)), shows="Line 001")
    show_strip(j)

    j.step("the strip while editing")
    wait_strip(j, lambda r: r.shows("Editing"), 'the strip to read "Editing"')

    j.step("F2: scrolling, paused, no start delay")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    wait_strip(j, lambda r: r.shows("Scrolling", "Paused") and r.start == 0 and timed(r),
               'the strip to read "Scrolling", "Paused", "Start in 0 seconds" and its times')
    j.save_shot("paused")

    j.step("Space and 4: running at 120 pixels a second")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space", "4")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    # The strip is drawn again once a second: a reading a second after one taken after the keys shows the
    # speed they set.
    keyed = wait_strip(j, lambda r: r.shows("Running") and timed(r), 'the strip to read "Running"')
    first = wait_strip(j, lambda r: timed(r) and r.scrolled >= keyed.scrolled + 1, "the strip drawn again")
    later = wait_strip(j, lambda r: timed(r) and r.scrolled >= first.scrolled + 3,
                       "the time scrolled to count up 3 seconds")
    j.save_shot("running")
    clock = later.taken - first.taken
    j.expect(abs((later.scrolled - first.scrolled) - clock) <= 1.5,
             f"the time scrolled to count the clock's {clock:.1f} s",
             f"it went from {first.scrolled} to {later.scrolled} s")
    j.expect(abs((later.finish + later.scrolled) - (first.finish + first.scrolled)) <= 1,
             f"the time to finish to count down as the time scrolled counts up (from {first!r})",
             f"the strip reads {later!r}")

    j.step("2: 60 pixels a second, the time to finish doubled")
    before = read_strip(j)
    j.key("2")
    # At half the speed, the rest of the text takes twice the time it took when the key was pressed.
    after = wait_strip(j, lambda r: timed(r) and r.scrolled >= before.scrolled + 2 and r.finish > before.finish * 1.5,
                       "the time to finish to grow at the slower speed")
    passed = after.scrolled - before.scrolled
    # Rounded up to whole seconds, the two readings may each be up to a second over.
    wanted = before.finish * 2 - passed
    j.expect(timed(before) and abs(after.finish - wanted) <= 3,
             f"the time to finish about {wanted:.0f} s at half the speed (from {before!r}, {passed} s earlier)",
             f"the strip reads {after!r}")

    j.step("Space: paused, the time to finish standing")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    held = wait_strip(j, lambda r: r.shows("Paused") and timed(r), 'the strip to read "Paused"')
    time.sleep(2)
    still = wait_strip(j, timed, "the strip read again while paused")
    j.save_shot("paused-again")
    j.expect((still.finish, still.scrolled) == (held.finish, held.scrolled),
             f"the time to finish and the time scrolled to stand while paused (from {held!r})",
             f"the strip reads {still!r}")
