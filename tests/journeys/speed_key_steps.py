"""Every press of a speed key shows at once: at 60 pixels a second (2) the text moves one pixel a frame, and
Right takes it on to two pixels a frame rather than to a speed that still moves one; Left brings it back to
one pixel a frame, and Left again to a pixel every second frame. Each pace is measured as the distance the
text moves on the screen in a second or so, and is one step of whole pixels on every frame: twice, once and
half the pace of one pixel a frame."""
from harness import SCREEN
from scrolling import settled_pace, uneven_script


def near(value, wanted, within=0.25):
    return abs(value - wanted) <= within * wanted


def run(j):
    j.start_script("steps.txt", uneven_script(400), shows="Line 001")

    j.step("scroll at a pixel a frame")
    j.key("F2")
    j.wait_window("steps.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")
    j.wait_window(lambda t: t == "steps.txt - Scrolling")
    j.key("2")
    one = settled_pace(j, "the text to move up at a steady pace after 2", lambda v: v > 20)
    j.save_shot("one-pixel-a-frame")

    j.step("Right once: two pixels a frame")
    j.key("Right")
    settled_pace(j, "the text to move about twice as fast after one Right", lambda v: v > 1.6 * one)

    j.step("Left once: one pixel a frame again")
    j.key("Left")
    settled_pace(j, "the text to move at one pixel a frame after one Left", lambda v: near(v, one))

    j.step("Left again: a pixel every second frame")
    j.key("Left")
    settled_pace(j, "the text to move about half as fast after another Left",
                 lambda v: 0.3 * one < v < 0.7 * one)

    j.step("Right again: one pixel a frame")
    j.key("Right")
    settled_pace(j, "the text to move at one pixel a frame after Right", lambda v: near(v, one))

    j.step("Space: the text stops")
    j.key("space")
    j.wait_window("steps.txt - Scrolling (paused)")
    settled_pace(j, "the text to stand still", lambda v: v == 0)
