"""Saving a queue never touches the open script, and the queue saved is the queue made: with one.txt open, File >
New Queue starts a queue with it and File > Open into Queue… adds two.txt (the Queue menu lists it); File >
Save Queue… offers a queue's own name, not the script's, and writes the queue where the user says, naming
one.txt and then two.txt with their folder, while the script stays byte for byte as it was and the quick save
still writes it. Started again, File > Open… on the saved queue opens one.txt, and File > Next Script goes on
to two.txt."""
from resource_files import queue_scripts_or_why

FIRST = b"The open script.\n"
SECOND = b"The second script.\n"


def run(j):
    script = j.start_script("one.txt", FIRST)
    second = j.home / "two.txt"
    second.write_bytes(SECOND)
    folder = f"{j.home}/"

    j.step("a new queue, and the second script added to it")
    j.menu("File", "New Queue")
    j.menu("File", "Open into Queue")
    dialog = j.file_dialog(second)
    j.wait_closed(dialog, "the open dialog to close")
    j.wait_until(lambda: any("two.txt" in row for row in j.menu_items("Queue")), "the Queue menu to list two.txt")

    j.step("save the queue")
    j.menu("File", "Save Queue")
    dialog = j.wait_until(lambda: j._front_dialog(None), "the save dialog")
    j.unselect_name()
    j.save_shot("save-queue-dialog")
    offered = j.screen_text(dialog.rect)
    j.expect("untitled" in offered.lower(), "the dialog to offer a new queue's name", f"it reads:\n{offered}")
    j.expect("one.txt" not in offered and "one txt" not in offered, "the dialog not to offer the script's name",
             f"it reads:\n{offered}")
    queue = j.home / "evening.queue"
    j.file_dialog(queue)
    want = [("one.txt", folder), ("two.txt", folder)]
    saved = j.wait_file(queue, lambda b: queue_scripts_or_why(b) == want,
                        what=f"the queue written under its own name, naming {want}")
    j.expect_bytes(script, FIRST, "the script untouched by the queue's save")
    j.expect_bytes(second, SECOND, "the second script untouched by the queue's save")

    j.step("the quick save still writes the script")
    j.key("ctrl+End")
    j.type("More.")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == FIRST + b"More.", what="the quick save written to one.txt")
    j.key("ctrl+q")
    j.wait_exit()

    j.step("started again, the saved queue opens with its two scripts")
    j.start()
    j.menu("File", "Open")
    j.file_dialog(queue)
    j.prompter = j.wait_window("one.txt", what="the queue's first script opened")
    j.wait_text("The open script.", j.text_rect())
    j.menu("File", "Next Script")
    j.wait_window("two.txt", what="Next Script to go on to the queue's second script")
    j.wait_text("The second script.", j.text_rect())
    j.expect_bytes(queue, saved, "the queue file left as saved by opening it")
