"""The Alt that opens a menu by its letter does not remove a bookmark: with a bookmark on line 6 of a script,
Alt+B opens the Bookmarks menu, which names the bookmark by its line (not as one to remove), and Return
chooses it: the line comes to the top of the prompter and the menu, opened again, still lists it rather than
an empty slot."""
from harness import Rect, numbered_script


def run(j):
    j.start_script("news.txt", numbered_script(80, "of the news").encode(), shows="Line 001 of the news")
    window = j.prompter.rect
    area = Rect(window.x, window.y + 26, 900, window.h - 40)

    j.step("a bookmark on line 6")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home", *["Down"] * 5, "alt+1", "ctrl+End")

    j.step("Alt+B opens the Bookmarks menu; Return chooses the bookmark")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    before = j.popups()
    j.key("alt+b")
    menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after Alt+B")[-1]
    said = j.wait_until(lambda: (lambda t: "Line 006 of" in t and t)(j.screen_text(menu)), "the bookmark in the menu")
    j.save_shot("menu-by-keys")
    j.expect("Remove" not in said, "the menu to offer the bookmark, not its removal", f"the menu reads: {said}")
    j.key("Return")
    j.wait_until(lambda: not j.popups(), "Return to close the menu")

    j.step("the bookmark's line at the top, the bookmark kept")
    j.wait_until(lambda: (lambda shown: shown and shown[0][0] == 6)(j.numbered_lines(area)),
                 "line 6 at the top of the prompter", saw=lambda: j.screen_text(area))
    rows = j.menu_items("Bookmarks")
    j.expect(len(rows) == 1 and "Line 006 of" in rows[0] and "empty" not in rows[0],
             "the Bookmarks menu still to list line 6", f"it reads {rows}")
