"""Prompting through a mirror: with Windows > Mirror Left to Right on, F2 covers the whole screen with the
script drawn mirrored (it reads right in a mirror, not on the screen) and nothing else on top; Tab puts the
prompter back in its framed window, still mirrored and still scrolling, and Tab again fills the screen.
Escape goes back to editing: the window at its old place and size, the text reading the right way round."""
from PIL import ImageChops, ImageOps
from harness import SCREEN, Rect, numbered_script


def reads_mirrored(j, rect):
    """Script lines read from the screen in `rect` turned left to right, and those read from it as it is."""
    picture = j.shot(rect)
    return (j.line_numbers(rect, ImageOps.mirror(picture), anywhere=True),
            j.line_numbers(rect, picture, anywhere=True))


def run(j):
    j.start_script("late.txt", numbered_script(200, "of the late news"), shows="Line 001 of the late news")
    window, framed = j.prompter.rect, j.prompter.frame

    j.step("turn the mirror on")
    j.menu("Windows", "Mirror Left to Right")
    j.settle()

    j.step("F2: the mirrored script fills the screen")
    j.key("F2")
    j.wait_window("late.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen",
                 saw=lambda: f"its frame is {j.prompter.frame}")
    top = j.shown_windows()[-1]
    j.expect(top.xid == j.prompter.xid, "the prompter to be the top window", j.describe())
    j.expect(not j.popups(), "nothing over the full-screen prompter", f"pop-ups at {j.popups()}")
    j.settle()
    j.save_shot("full-screen-mirrored")
    mirrored, plain = reads_mirrored(j, SCREEN)
    j.expect(mirrored[:3] == [1, 2, 3], "the first lines to read in a mirror, from the top of the screen",
             f"the mirrored screen reads the lines {mirrored}")
    j.expect(not plain, "the screen as it is not to read as text", f"it reads the lines {plain}")

    j.step("Tab: back in the window, mirrored, while it scrolls")
    j.key("space")
    j.wait_window(lambda t: t == "late.txt - Scrolling")
    j.key("Tab")
    j.wait_until(lambda: j.prompter.frame == framed, "the prompter back in its framed window",
                 saw=lambda: f"its frame is {j.prompter.frame}, it was {framed}")
    j.wait_text("Scroll", j.menu_bar())
    inside = Rect(window.x, window.y + 30, window.w - 16, window.h - 40)
    before = j.shot(inside)
    j.wait_until(lambda: ImageChops.difference(before, j.shot(inside)).getbbox(),
                 "the text to go on moving in the window")
    j.key("space")
    j.wait_window("late.txt - Scrolling (paused)")
    j.settle()
    j.save_shot("window-mirrored")
    mirrored, plain = reads_mirrored(j, inside)
    j.expect(len(mirrored) >= 5 and mirrored == sorted(mirrored),
             "the text in the window to read in a mirror, in order", f"it reads the lines {mirrored}")
    j.expect(not plain, "the window's text not to read the right way round", f"it reads the lines {plain}")

    j.step("Tab: the screen again")
    j.key("Tab")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen again",
                 saw=lambda: f"its frame is {j.prompter.frame}")
    j.settle()
    mirrored, _ = reads_mirrored(j, SCREEN)
    j.expect(len(mirrored) >= 5, "the full screen still mirrored", f"it reads the lines {mirrored}")

    j.step("Escape: editing in the window, the right way round")
    j.key("Escape")
    j.wait_window(lambda t: t == "late.txt")
    j.wait_until(lambda: j.prompter.rect == window, "the window back at its place and size",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    j.settle()
    j.save_shot("editing")
    area = Rect(window.x, window.y + 30, 900, window.h - 40)
    shown = j.wait_until(lambda: j.line_numbers(area, anywhere=True), "the script to read the right way round",
                         saw=lambda: j.screen_text(area))
    j.expect(len(shown) >= 5, "the edit view to show the script readable", f"it reads the lines {shown}")
