"""The speed the operator sets is the speed the text moves at on the screen. While the script scrolls, 3 asks
for 90 pixels a second and 4 for 120: the text moves at each, two different speeds. 2 asks for 60, and Right
pressed three times makes it about 5 % faster each time, 63, 66 and 69 pixels a second: the text then moves
at 69. Each speed is measured on the screen over a few seconds of the X server's clock, and must be within
3 % of the speed asked for."""
from harness import SCREEN
from scrolling import screen_speed, uneven_script


def speed_after(j, keys, wanted, what):
    j.step(what)
    j.key(*keys)
    # A second for the keys to reach the program, however busy the machine.
    seen = screen_speed(j, seconds=1.0)
    speed = screen_speed(j)
    j.expect(abs(speed - wanted) <= 0.03 * wanted, f"the text to move up at {wanted} pixels a second (within 3 %)",
             f"it moved at {speed:.1f} (at {seen:.1f} just after the keys)")
    return speed


def run(j):
    j.start_script("steps.txt", uneven_script(600), shows="Line 001")

    j.step("scroll")
    j.key("F2")
    j.wait_window("steps.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")
    j.wait_window(lambda t: t == "steps.txt - Scrolling")

    three = speed_after(j, ["3"], 90, "3: 90 pixels a second")
    j.save_shot("at-90")
    four = speed_after(j, ["4"], 120, "4: 120 pixels a second")
    j.expect(four - three > 20, "4 to move the text faster than 3", f"3 moved it at {three:.1f}, 4 at {four:.1f}")

    speed_after(j, ["2"], 60, "2: 60 pixels a second")
    speed_after(j, ["Right"] * 3, 69, "Right three times: 63, 66, then 69 pixels a second")

    j.step("Space: the text stops")
    j.key("space")
    j.wait_window("steps.txt - Scrolling (paused)")
    j.expect(screen_speed(j, seconds=1.5) == 0, "the text to stand still", "it moved")
