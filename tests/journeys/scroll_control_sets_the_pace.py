"""The pace set in the Scroll Control dialog: in edit mode the operator opens it (Ctrl+K), types 150 over
its pixels-per-second field and presses Return (Use and Save); prompted (F2, Space), the text then moves up at
about 150 pixels a second. Back in edit mode (Escape), the dialog opened again reads 150 in its field; 30
typed there slows the prompted text to about 30 pixels a second, and the next time the field reads 30."""
from harness import Rect
from live_scroll import prompt
from scrolling import settled_pace, uneven_script

# The pixels-per-second field: top, left, bottom, right in the dialog's content area.
SPEED_FIELD = (158, 175, 174, 235)


def field_rect(dialog):
    top, left, bottom, right = SPEED_FIELD
    r = dialog.rect
    return Rect(r.x + left - 4, r.y + top - 4, right - left + 8, bottom - top + 8)


def open_dialog(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+k")
    dialog = j.wait_window("Scroll Control")
    j.wait_keys_in(dialog, "the keys in the Scroll Control dialog")
    j.wait_text("Pixels per second:", dialog.rect)
    return dialog


def field_reads(j, dialog, speed):
    field = field_rect(dialog)
    j.expect(j.shows_text(str(speed), field), f"the field to read {speed}", lambda: f"it reads {j.screen_text(field)!r}")


def set_speed(j, speed, was=None):
    """Opens the dialog (whose field reads `was`, when given), types `speed` over its field and presses
    Return."""
    dialog = open_dialog(j)
    if was is not None:
        field_reads(j, dialog, was)
    # A double click in the field selects the number it holds, which the typing replaces.
    j.click(*field_rect(dialog).center, count=2)
    j.type(str(speed))
    j.wait_text(str(speed), field_rect(dialog))
    j.save_shot(f"typed-{speed}")
    j.key("Return")
    j.wait_closed(dialog)


def prompted_pace(j, what, ok):
    prompt(j, "talk.txt")
    pace = settled_pace(j, what, ok)
    j.key("Escape")
    j.wait_window(lambda t: t == "talk.txt")
    return pace


def run(j):
    j.start_script("talk.txt", uneven_script(400), shows="Line 001")

    j.step("150 pixels a second")
    set_speed(j, 150)
    prompted_pace(j, "the text to move up at about 150 pixels a second", lambda v: 115 <= v <= 190)

    j.step("the field read back, then 30 pixels a second")
    set_speed(j, 30, was=150)
    prompted_pace(j, "the text to move up at about 30 pixels a second", lambda v: 18 <= v <= 44)

    j.step("the field read back")
    dialog = open_dialog(j)
    field_reads(j, dialog, 30)
    j.key("Escape")
    j.wait_closed(dialog)
