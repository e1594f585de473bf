"""The settings speak in words, never in numbers: a set saved as "Studio A" through Edit > Save Settings as
a Set… is listed in Edit > My Settings Sets as "Studio A" with nothing after it, and the Preferences
dialog's Extras pane names the macros it can keep from running by their files: "Start Up.macro", "End of
Text.macro", "Start Up 2.macro", "Idle.macro", "Start Up 3.macro"."""
import re

from harness import Rect
from submenus import submenu_rows

# Items of the Preferences dialog: top, left, bottom, right in its content area.
EXTRAS_TAB_ITEM = (10, 330, 32, 434)
DO_NOT_RUN_COLUMN = (40, 290, 190, 540)
MACRO_FILES = ("Start Up.macro", "End of Text.macro", "Start Up 2.macro", "Idle.macro", "Start Up 3.macro")


def run(j):
    j.step("start with a script")
    j.start_script("news.txt", b"Good evening.\n", shows="Good evening.")

    j.step("save the settings as the set Studio A")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type("Studio A")
    j.key("Return")
    j.wait_until(lambda: not ask.viewable, "the name question to close")

    j.step("My Settings Sets lists it by its name alone")
    rows = submenu_rows(j, "Edit", "My Settings Sets")
    studio = [r for r in rows if "studio" in r.lower()]
    j.expect(len(studio) == 1, 'My Settings Sets to list "Studio A" once', f"it reads: {rows}")
    j.expect(not re.search(r"\d\d|\(|\)", studio[0]), '"Studio A" with no number after it',
             f"it reads: {studio[0]!r}")

    j.step("the Extras pane names the macro files")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(EXTRAS_TAB_ITEM))
    j.wait_text("Do not run:", dialog.rect)
    j.settle(quiet=0.3)
    j.save_shot("extras")
    top, left, bottom, right = DO_NOT_RUN_COLUMN
    column = Rect(dialog.rect.x + left, dialog.rect.y + top, right - left, bottom - top)
    for name in MACRO_FILES:
        j.wait_text(name, column)
    said = j.screen_text(column)
    j.expect(not re.search(r"macro \d", said.lower()), "no macro named by a number", f"it reads:\n{said}")
    j.key("Escape")
    j.wait_no_window("Preferences")
