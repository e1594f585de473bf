"""A menu opened from the Edit Window by its Alt key takes the keys as one opened over the script does: with a
script open and the keys in the Edit Window (Windows > Edit Window), Alt+R opens the prompter's Format menu,
which acts on the script from the Edit Window as from the prompter. One press of Escape closes it, and the
keys are back in the Edit Window: a letter typed there lands in the script."""
from edit_window_menus import format_menu_from_edit_window

TEXT = "Good evening and welcome."


def run(j):
    editor = format_menu_from_edit_window(j, TEXT, shot="format-menu")

    j.step("the keys back in the Edit Window")
    j.wait_keys_in(editor, "the keys back in the Edit Window")
    j.key("ctrl+End")
    j.type("X")
    j.key("ctrl+a", "ctrl+c")
    j.wait_until(lambda: (j.clipboard() or b"").decode().rstrip("\n") == TEXT + "\nX",
                 "the letter typed in the Edit Window at the script's end", saw=lambda: repr(j.clipboard()))
