"""The edit window chosen in the Preferences with a script open ("Edit the script: In a separate edit window",
OK) shows the script as it opens. Two letters typed there stand at its caret, at the start of the script, in
the edit window and in the prompter; Ctrl+Z takes both away, and the quick save (Ctrl+Shift+S) leaves the file
byte for byte as it was: quitting then asks nothing, and the script on disk is the one it started with."""
from harness import Rect
from startup_settings import SEPARATE_EDIT_WINDOW

SCRIPT = (b"Good evening, and welcome to the late news.\n"
          b"Our top story tonight: the river has burst its banks north of the city.\n"
          b"Crews worked through the afternoon to keep the water from the old town.\n"
          b"Sport follows the weather.\n")


def run(j):
    j.step("open a script of several paragraphs")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening")

    j.step("Preferences: edit the script in a separate edit window, OK")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_text("Edit the script:", dialog.rect)
    j.click(*dialog.item_center(SEPARATE_EDIT_WINDOW))
    j.settle()
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")

    j.step("the edit window shows the script")
    editor = j.wait_window("Edit Window", what="the edit window opened by the setting")
    # The script's four lines at the top left of the window: reading only there keeps the reading quick. The
    # caret stands against the first letter: the words are read from a little way into the text.
    head = Rect(editor.rect.x + 2, editor.rect.y, 700, 110)
    j.wait_text("Good evening, and welcome", head)
    j.wait_text("Sport follows the weather.", head)
    j.save_shot("opened")

    j.step("two letters typed at the caret, at the script's start")
    j.wait_keys_in(editor, "the keys in the edit window")
    j.type("Ye")
    j.wait_text("YeGood evening, and welcome", head)
    j.wait_text("Sport follows the weather.", head)
    j.save_shot("typed")

    j.step("Ctrl+Z takes the two letters away")
    j.key("ctrl+z")
    j.wait_until(lambda: not j.shows_text("YeGood", head), "the typed letters gone from the edit window",
                 saw=lambda: j.screen_text(head))
    j.wait_text("Good evening, and welcome", head)
    j.wait_text("Sport follows the weather.", head)
    j.save_shot("undone")

    j.step("quick save, then quit: nothing is asked and the file is as it was")
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script on disk byte for byte as before")
