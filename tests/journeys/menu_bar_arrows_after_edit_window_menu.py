"""The menu bar's arrows after a menu opened from the Edit Window: with a script open and the keys in the Edit
Window (Windows > Edit Window), Alt+R opens the prompter's Format menu and one Escape closes it. The Edit
Window closed (Ctrl+W), F10 over the script opens the first menu of the bar and Right moves on to the File
menu: the titles the closed window changed are brought up to date before the menu opens, not under it."""
from edit_window_menus import format_menu_from_edit_window

TEXT = "Good evening and welcome."


def run(j):
    editor = format_menu_from_edit_window(j, TEXT)
    j.wait_keys_in(editor, "the keys back in the Edit Window")

    j.step("F10 and Right over the script")
    j.key("ctrl+w")
    j.wait_closed(editor, "Ctrl+W to close the Edit Window")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    before = j.popups()
    j.key("F10")
    j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after F10")
    j.key("Right")
    j.wait_until(lambda: any(j.find_text("Open Recent", p, cutoff=0.72) for p in j.popups()),
                 "Right to move to the File menu")
    j.key("Escape")
