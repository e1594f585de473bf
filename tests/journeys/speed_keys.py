"""Setting the pace while the script scrolls: a digit picks a speed (1 slow, 9 fast, 5 between), Right makes
it faster and Left slower, step by step, and Up sends the text back down the screen until Down sends it up
again. Each is measured as the distance the text moves on the screen in a second or so."""
from harness import SCREEN
from scrolling import settled_pace, uneven_script


def run(j):
    j.start_script("speeds.txt", uneven_script(400), shows="Line 001")

    j.step("scroll")
    j.key("F2")
    j.wait_window("speeds.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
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
    # Each press adds about 5 %: six take 150 to 198.
    j.key(*["Right"] * 6)
    faster = settled_pace(j, "the text to move faster after Right", lambda v: v > middle * 1.15)

    j.step("Left: slower, step by step")
    # Ten take 198 back down to 122.
    j.key(*["Left"] * 10)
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
