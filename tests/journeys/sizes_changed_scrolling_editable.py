"""Sizes change on air with the text editable: a styled script (RTF) prompted with Scroll > Scroll with
Editable Text, the caret left where it was, fills the screen; Ctrl++ ten times makes the whole script's
letters larger there. Tab takes it to its window, still scrolling editable, where Format > Size > 18 makes
them smaller; the Format menu is never greyed on air."""
from harness import SCREEN, Rect
from letter_ink import letters_change, styled_script

NAME = "styled.rtf"


def run(j):
    j.start_script(NAME, styled_script(40), shows="Line 01 of the styled script.")
    j.wait_keys_in(j.prompter, "the keys in the prompter")

    j.step("Scroll with Editable Text")
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(lambda t: t.startswith(NAME) and "editable" in t)
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the prompter scrolling editable")
    letters_change(j, SCREEN, lambda: j.key(*["ctrl+plus"] * 10), "Ctrl++ ten times full screen, editable",
                   larger=True)
    j.save_shot("editable-larger")

    j.step("Tab: the prompter in its window, still editable")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, still scrolling")
    j.wait_window(lambda t: t.startswith(NAME) and "editable" in t)
    r = j.prompter.rect
    area = Rect(r.x, r.y + 40, r.w - 30, r.h - 60)
    letters_change(j, area, lambda: j.menu("Format", "Size", "18"), "Format > Size > 18 in the window, editable",
                   larger=False)
    j.save_shot("editable-18")
