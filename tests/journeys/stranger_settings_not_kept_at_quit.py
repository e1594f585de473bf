"""A stranger's compiled macro that changes settings meant to outlive it asks first, and the operator's Quit
keeps the user's own: settings.macro arrives in inbox/, holding `SavePreferencesAtQuit on` and `MediaFolder
pictures` naming a folder of the stranger's, and the program is started with news.txt and the macro. The
macro asks "A macro wants to have your settings saved whenever the program quits - allow it?" and then "A
macro wants to make “…/theirs” the folder of your pictures, kept for the next time the program starts -
allow it?"; Return (the default of each) refuses. The operator quits (Ctrl+Q), and the preferences file on
disk names no folder of the stranger's: the user's pictures stay where they were."""
from compiled_macros import (MEDIA_FOLDER, MEDIA_FOLDER_KIND, SAVE_PREFERENCES_AT_QUIT, SWITCH,
                             compiled_macro_bytes)

SCRIPT = b"Good evening.\n"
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

    j.step("the operator quits; the preferences name no folder of the stranger's")
    j.key("ctrl+q")
    j.wait_exit()
    kept = prefs.read_bytes() if prefs.exists() else b""
    j.expect(str(theirs).encode() not in kept, "the user's pictures folder in the preferences",
             "the stranger's folder " + str(theirs))
    j.expect_bytes(script, SCRIPT, "the script as it was")
