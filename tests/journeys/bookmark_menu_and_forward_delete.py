"""The keys and menus a presenter uses on a script: with the caret on line 40, Scroll > Bookmark Tools > Set a
Bookmark marks it; the Bookmarks menu then drops down listing that line, and choosing it from the top of the
script brings line 40 to the top of the prompter. The forward Delete key removes the character after the
caret: at the start of the script, two presses take "Li" off the first line, and a quick save writes the
script without them."""
from harness import Rect, numbered_script


def run(j):
    original = numbered_script(80, "of the evening show")
    script = j.start_script("evening.txt", original, shows="Line 001 of the evening show")
    window = j.prompter.rect
    area = Rect(window.x, window.y + 26, 900, window.h - 40)

    j.step("Set a Bookmark from the Bookmark Tools with the caret on line 40")
    j.key("ctrl+Home")
    j.key(*["Down"] * 39)
    j.wait_text("Line 040 of the evening show", area)
    j.menu("Scroll", "Bookmark Tools", "Set a Bookmark")
    j.settle()

    j.step("the Bookmarks menu lists it and goes to it")
    rows = j.menu_items("Bookmarks")
    j.expect(len(rows) == 1 and "Line 040 of" in rows[0], "the Bookmarks menu to list line 40",
             f"it reads {rows}")
    j.key("ctrl+Home")
    j.wait_until(lambda: (j.numbered_lines(area) or [(0,)])[0][0] == 1, "line 1 at the top")
    j.menu("Bookmarks", "Line 040 of")
    j.wait_until(lambda: (j.numbered_lines(area) or [(0,)])[0][0] == 40, "line 40 at the top of the prompter",
                 saw=lambda: j.screen_text(area))
    j.save_shot("line-40")

    j.step("forward Delete at the start removes the characters after the caret")
    j.key("ctrl+Home")
    j.key("Delete", "Delete")
    j.wait_text("ne 001 of the evening show", area)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == original[2:].encode())
