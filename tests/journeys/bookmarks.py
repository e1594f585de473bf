"""Bookmarks in a script: with the caret on a line, Alt+1 and Alt+2 mark two lines; the Bookmarks menu lists
them by their text with Ctrl+1 and Ctrl+2, and from the top of the script Ctrl+2, or choosing the first in
the menu, brings its line to the top of the prompter. Saving keeps the script's text as it was (the marks go
beside it), and after a restart the marks are still there and Ctrl+2 finds its line while prompting."""
import re

from harness import SCREEN, Rect, numbered_script


def lists_marks(rows):
    """Whether the Bookmarks menu's rows are lines 60 and 120, with their keys Ctrl+1 and Ctrl+2."""
    return (len(rows) == 2 and re.search(r"Line 060 of", rows[0]) and re.search(r"Ct\w{1,3}\W?1\b", rows[0])
            and re.search(r"Line 120 of", rows[1]) and re.search(r"Ct\w{1,3}\W?2\b", rows[1]))


def shows_at_top(j, number, area):
    """Waits for the prompter to show line `number` as the first whole line of `area`, near its top."""
    def at_top():
        shown = j.numbered_lines(area)
        return shown and shown[0][0] == number and shown[0][1].y < area.y + area.h // 4
    j.wait_until(at_top, f"line {number} at the top of the prompter", saw=lambda: j.screen_text(area))


def run(j):
    original = numbered_script(200, "of the morning show").encode()
    script = j.start_script("morning.txt", original, shows="Line 001 of the morning show")
    window = j.prompter.rect
    area = Rect(window.x, window.y + 26, 900, window.h - 40)

    j.step("mark lines 60 and 120")
    j.key("ctrl+Home")
    j.key(*["Down"] * 59)
    j.wait_text("Line 060 of the morning show", area)
    j.key("alt+1")
    j.key(*["Down"] * 60)
    j.wait_text("Line 120 of the morning show", area)
    j.key("alt+2")

    j.step("the Bookmarks menu lists them")
    rows = j.menu_items("Bookmarks")
    j.expect(lists_marks(rows), "the menu to list line 60 with Ctrl+1, then line 120 with Ctrl+2",
             f"it reads {rows}")

    j.step("Ctrl+2 from the top")
    j.key("ctrl+Home")
    shows_at_top(j, 1, area)
    j.key("ctrl+2")
    shows_at_top(j, 120, area)

    j.step("the first bookmark from the menu")
    j.menu("Bookmarks", "Line 060 of")
    shows_at_top(j, 60, area)
    j.save_shot("line-60")

    j.step("save: the text as it was")
    j.key("ctrl+shift+s")
    j.wait_until(lambda: j.find_window(lambda t: t == "morning.txt") and any(
        p.name.startswith("morning.txt") and p.name != "morning.txt" for p in j.home.iterdir()),
        "the marks saved beside the script",
        saw=lambda: f"the folder holds {sorted(p.name for p in j.home.iterdir())}")
    j.expect_bytes(script, original, "the script's text untouched by the marks")

    j.step("quit and start again")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title="morning.txt")
    j.wait_text("Line 001 of the morning show", j.prompter.rect)
    rows = j.menu_items("Bookmarks")
    j.expect(lists_marks(rows), "the marks kept across the restart", f"the menu reads {rows}")

    j.step("Ctrl+2 while prompting")
    j.key("F2")
    j.wait_window("morning.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    shows_at_top(j, 1, SCREEN)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("ctrl+2")
    shows_at_top(j, 120, SCREEN)
    j.save_shot("prompting-line-120")
