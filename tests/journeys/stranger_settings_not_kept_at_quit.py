"""A stranger's compiled macro that changes settings meant to outlive it asks first, and the operator's Quit
keeps the user's own: settings.macro arrives in inbox/, holding `SavePreferencesAtQuit on` and `MediaFolder
pictures` naming a folder of the stranger's, and the program is started with news.txt and the macro. The
macro asks "A macro wants to have your settings saved whenever the program quits - allow it?" and then "A
macro wants to make “…/theirs” the folder of your pictures, kept for the next time the program starts -
allow it?"; Return (the default of each) refuses. The operator then changes settings of their own in the
Preferences (the prompter's background Yellow, "Save the settings at quit" ticked) and takes them with Use,
and quits (Ctrl+Q): the preferences file names no folder of the stranger's, and started again the program
shows the operator's yellow background, kept at the quit."""
from compiled_macros import (MEDIA_FOLDER, MEDIA_FOLDER_KIND, SAVE_PREFERENCES_AT_QUIT, SWITCH,
                             compiled_macro_bytes)

from prompter_background import BACKGROUND_POPUP_ITEM, background, is_yellow, open_format_pane

SCRIPT = b"Good evening.\n"
EXTRAS_TAB = (10, 330, 32, 434)
SAVE_AT_QUIT = (66, 24, 84, 274)
PICTURES = 3
ON = 1


def run(j):
    theirs = j.home / "inbox" / "theirs"
    theirs.mkdir(parents=True)
    (j.home / "Pictures").mkdir()
    macro = j.home / "inbox" / "settings.macro"
    macro.write_bytes(compiled_macro_bytes([
        (SAVE_PREFERENCES_AT_QUIT, [(SWITCH, ON)]),
        (MEDIA_FOLDER, [(MEDIA_FOLDER_KIND, PICTURES), str(theirs).encode()]),
    ]))
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)
    prefs = j.home / ".config" / "Orvalis" / "Orvalis Preferences"

    j.step("start with the script and the stranger's macro")
    j.start(script, macro, wait_title="news.txt")

    j.step("the macro asks before the settings are saved at every quit")
    asked = j.question("wants to have your settings saved", "quits", timeout=30)
    j.save_shot("asked to save at quit")
    j.key("Return")
    j.wait_closed(asked, "the question to close")

    j.step("the macro asks before it makes its folder the pictures folder")
    # The folder's name is as long as the machine's home makes it, so the question wraps where it will: each
    # phrase looked for is one that no wrap can split.
    asked = j.question("wants to make", "pictures", "kept")
    j.save_shot("asked for the pictures folder")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle()

    j.step("the operator's own settings: a yellow background and saving at quit, taken with Use")
    dialog = open_format_pane(j)
    popup = j.open_popup(*dialog.item_center(BACKGROUND_POPUP_ITEM), "the colour pop-up")
    j.choose("Yellow", popup, "Yellow among the colours")
    j.wait_text("Background: Yellow", dialog.rect)
    j.click(*dialog.item_center(EXTRAS_TAB))
    j.wait_text("Save the settings at quit", dialog.rect)
    j.click(*dialog.item_center(SAVE_AT_QUIT))
    j.settle()
    j.save_shot("save-at-quit")
    j.click(*j.wait_until(lambda: j.find_text("Use", dialog.rect, apart=True), "the Use button").center)
    j.wait_closed(dialog, "Use to close the Preferences")
    j.wait_until(lambda: is_yellow(background(j)), "the prompter's background yellow",
                 saw=lambda: f"it is {background(j)}")

    j.step("the operator quits; the preferences hold the operator's settings and no folder of the stranger's")
    j.key("ctrl+q")
    j.wait_exit()
    kept = j.wait_file(prefs, what="the preferences file")
    j.expect(str(theirs).encode() not in kept, "the user's pictures folder in the preferences",
             "the stranger's folder " + str(theirs))
    j.expect_bytes(script, SCRIPT, "the script as it was")

    j.step("started again: the operator's yellow background")
    j.start(script, wait_title="news.txt")
    j.wait_until(lambda: is_yellow(background(j)), "the operator's yellow background after the restart",
                 saw=lambda: f"it is {background(j)}")
