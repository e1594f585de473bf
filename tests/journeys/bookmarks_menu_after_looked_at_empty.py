"""The Bookmarks menu lists a bookmark set after it was looked at empty: a script with no bookmark, its
Bookmarks menu opened and found empty; then with the caret on line 40 Scroll > Bookmark Tools > Set a
Bookmark marks it, the Bookmarks menu lists that line, and choosing it from the top of the script brings line
40 to the top of the prompter."""
from harness import Rect, numbered_script
from script_menus import menu_rows


def run(j):
    j.start_script("evening.txt", numbered_script(80, "of the evening show"),
                   shows="Line 001 of the evening show")
    window = j.prompter.rect
    area = Rect(window.x, window.y + 26, 900, window.h - 40)

    j.step("the Bookmarks menu looked at with no bookmark")
    rows = menu_rows(j, "Bookmarks")
    j.expect(not any("Line" in row for row in rows), "the Bookmarks menu empty", f"it reads {rows}")

    j.step("Set a Bookmark with the caret on line 40")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.key(*["Down"] * 39)
    j.wait_text("Line 040 of the evening show", area)
    j.menu("Scroll", "Bookmark Tools", "Set a Bookmark")
    j.settle()

    j.step("the Bookmarks menu lists it and goes to it")
    rows = menu_rows(j, "Bookmarks")
    j.expect(len(rows) == 1 and "Line 040 of" in rows[0], "the Bookmarks menu to list line 40", f"it reads {rows}")
    j.key("ctrl+Home")
    j.wait_until(lambda: (j.numbered_lines(area) or [(0,)])[0][0] == 1, "line 1 at the top")
    j.menu("Bookmarks", "Line 040 of")
    j.wait_until(lambda: (j.numbered_lines(area) or [(0,)])[0][0] == 40, "line 40 at the top of the prompter",
                 saw=lambda: j.screen_text(area))
    j.save_shot("line-40")
    j.check_running()
