"""The start-up settings of the Preferences' first pane: "Reload the last file" and, for "Edit the script:",
"In a separate edit window"; "Reload the last file and scroll", which starts scrolling."""
from harness import Rect

# Items of the Preferences dialog: top, left, bottom, right in its content area.
RELOAD_LAST_FILE = (126, 300, 144, 530)
SEPARATE_EDIT_WINDOW = (224, 34, 242, 264)


def choose_reload_and_edit_window(j):
    """Opens the Preferences (Ctrl+,), clicks "Reload the last file" and "In a separate edit window", and
    takes them with OK (Return)."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_text("At start-up:", dialog.rect)
    j.click(*dialog.item_center(RELOAD_LAST_FILE))
    j.click(*dialog.item_center(SEPARATE_EDIT_WINDOW))
    j.settle()
    j.save_shot("chosen")
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


RELOAD_AND_SCROLL = (86, 300, 104, 540)
START_SCROLLING = (68, 24, 86, 224)


def _dark(picture):
    return sum(1 for v in picture.convert("L").getdata() if v < 100)


def choose_reload_and_scroll(j):
    """Opens the Preferences (Ctrl+,), clicks "Reload the last file and scroll" and takes it with OK (Return).
    Answers whether "Start scrolling" came to be chosen beside it: its round button gained its dot."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_text("At start-up:", dialog.rect)
    top, left, bottom, _ = START_SCROLLING
    button = Rect(dialog.rect.x + left, dialog.rect.y + top, 16, bottom - top)
    before = _dark(j.shot(button))
    j.click(*dialog.item_center(RELOAD_AND_SCROLL))
    j.settle()
    chosen = _dark(j.shot(button)) > before + 6
    j.save_shot("chosen")
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")
    return chosen
