"""The toolbar's speed buttons while the script scrolls: the toolbar opened (Windows > Toolbar), the script
prompted in its window (F2, then Tab) and scrolling at 60 pixels a second (Space, 2). Three clicks on the
toolbar's Faster button make the text move about 5 % faster each time, at 69 pixels a second; three on Slower
bring it back to 60. Each speed is measured on the screen over a few seconds of the X server's clock. The text
scrolls on throughout, and Space, pressed after the clicks, pauses it."""
from live_scroll import prompt_paused_in_window
from scrolling import screen_speed, uneven_script

NAME = "steps.txt"
# The toolbar's buttons stand in a row of square cells as high as its content; Faster is the fifth, Slower the
# sixth.
FASTER, SLOWER = 4, 5


def button(toolbar, index):
    r = toolbar.rect
    return r.x + index * r.h + r.h // 2, r.y + r.h // 2


def speed_after(j, clicks, wanted, what):
    j.step(what)
    for x, y in clicks:
        j.click(x, y)
    # A moment for the clicks to reach the program, however busy the machine.
    seen = screen_speed(j, seconds=0.6)
    speed = screen_speed(j, seconds=3.0)
    j.expect(abs(speed - wanted) <= 0.04 * wanted, f"the text to move up at {wanted} pixels a second (within 4 %)",
             f"it moved at {speed:.1f} (at {seen:.1f} just after the clicks)")
    j.expect(j.prompter.title == f"{NAME} - Scrolling", "the script still scrolling", lambda: j.prompter.title)
    return speed


def run(j):
    j.start_script(NAME, uneven_script(600), shows="Line 001")

    j.step("the toolbar opened, the script scrolling in its window")
    j.menu("Windows", "Toolbar")
    toolbar = j.wait_window(lambda t: t == "Toolbar")
    j.settle()
    j.save_shot("toolbar")
    prompt_paused_in_window(j, NAME)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space", "2")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    toolbar = j.wait_window(lambda t: t == "Toolbar", what="the toolbar beside the scrolling script")
    speed_after(j, [], 60, "2: 60 pixels a second")
    speed_after(j, [button(toolbar, FASTER)] * 3, 69, "Faster three times: 63, 66, then 69 pixels a second")
    speed_after(j, [button(toolbar, SLOWER)] * 3, 60, "Slower three times: back to 60 pixels a second")

    j.step("Space after the clicks pauses the script")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")
