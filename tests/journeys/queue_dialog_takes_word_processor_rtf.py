"""A word processor's RTF goes into the queue like any script: with Opening.txt open, the operator adds
Weather.rtf (a font table, a colour table and a style sheet before its bold, italic and coloured lines) and
then Closing.txt in the queue dialog, and selects Weather.rtf in its list again. No message calls the RTF
damaged, the sample shows the weather's own first line, and once OK closes the dialog the Queue menu lists
both scripts; no script is rewritten."""
from harness import Rect, numbered_script
from queues import insert_script
from word_processor_rtf import word_processor_rtf

LIST = (104, 20, 320, 298)
SAMPLE = (316, 330, 410, 640)


def area(dialog, item):
    top, left, bottom, right = item
    return Rect(dialog.rect.x + left, dialog.rect.y + top, right - left, bottom - top)


def no_message(j, dialog, what):
    j.settle()
    front = j.shown_windows()[-1]
    j.expect(front.xid == dialog.xid, f"no message over the queue dialog {what}",
             lambda: f"in front: {front.title!r}: {j.screen_text(front.rect)}")


def add_script(j, dialog, path, first_line):
    insert_script(j, dialog, path)
    j.wait_until(lambda: j.find_window("Choose a script for the queue") is None, "the file dialog to close")
    no_message(j, dialog, f"once {path.name} is added")
    # The script added is the one selected: its sample shows its first line.
    j.wait_text(first_line, area(dialog, SAMPLE))


def run(j):
    weather = j.home / "Weather.rtf"
    closing = j.home / "Closing.txt"
    files = {weather: word_processor_rtf(numbered_script(12, "of the weather").splitlines()),
             closing: numbered_script(3, "of the closing").encode()}
    for path, data in files.items():
        path.write_bytes(data)
    j.start_script("Opening.txt", numbered_script(2, "of the opening").encode(), shows="Line 001 of the opening")

    j.step("the RTF and another script added in the queue dialog")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    add_script(j, dialog, weather, "Line 001 of the weather")
    add_script(j, dialog, closing, "Line 001 of the closing")

    j.step("the RTF selected in the list: no message, its own sample")
    row = j.wait_until(lambda: j.find_text("Weather.rtf", area(dialog, LIST)), "Weather.rtf in the list")
    j.click(*row.center)
    no_message(j, dialog, "once Weather.rtf is selected")
    j.wait_text("Line 001 of the weather", area(dialog, SAMPLE))
    j.save_shot("rtf-selected")

    j.step("OK: the Queue menu lists both scripts")
    j.key("Return")
    j.wait_closed(dialog)
    rows = j.menu_items("Queue")
    j.expect(any("Weather.rtf" in row for row in rows) and any("Closing.txt" in row for row in rows),
             "the Queue menu to list Weather.rtf and Closing.txt", f"its rows read {rows}")
    for path, data in files.items():
        j.expect_bytes(path, data)
