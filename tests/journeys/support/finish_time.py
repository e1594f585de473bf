"""The Scroll Control dialog (Ctrl+K) set to end the script at a time: "Finish time", 0 minutes and the seconds
asked for, kept with Return (Use and Save)."""
from harness import Rect

# Items of the Scroll Control dialog: top, left, bottom, right in its content area.
SPEED_LABEL = (160, 20, 176, 170)
FINISH_LABEL = (160, 20, 176, 110)
FINISH_TIME = (72, 30, 90, 240)
MINUTES = (158, 115, 174, 160)
FINISH_SECONDS = (158, 215, 174, 255)


def around(dialog, item):
    """A dialog item's rectangle on the screen, with a few pixels round it."""
    top, left, bottom, right = item
    r = dialog.rect
    return Rect(r.x + left - 6, r.y + top - 6, right - left + 12, bottom - top + 12)


def type_into(j, dialog, item, value):
    # A double click in the field selects the number it holds, which the typing replaces.
    j.click(*dialog.item_center(item), count=2)
    j.type(value)
    j.wait_item_text(dialog, item, value)


def set_finish_time(j, seconds, shot=None):
    """Finish time chosen in the Scroll Control dialog, in 0 minutes and `seconds` seconds; `shot` names a
    screenshot of the dialog before Return."""
    j.step(f"Scroll Control: finish in 0 minutes {seconds} seconds")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+k")
    dialog = j.wait_window("Scroll Control")
    j.wait_keys_in(dialog, "the keys in the Scroll Control dialog")
    j.wait_text("Pixels per second:", around(dialog, SPEED_LABEL))
    j.settle()
    # The button itself: a click past the end of its label is not the button's.
    j.click(dialog.rect.x + FINISH_TIME[1] + 8, dialog.item_center(FINISH_TIME)[1])
    j.wait_text("Finish in:", around(dialog, FINISH_LABEL))
    type_into(j, dialog, MINUTES, "0")
    type_into(j, dialog, FINISH_SECONDS, str(seconds))
    if shot:
        j.save_shot(shot)
    j.key("Return")
    j.wait_closed(dialog)
