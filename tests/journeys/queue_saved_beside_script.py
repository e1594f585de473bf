"""Saving a queue never touches the open script: File > Save Queue… offers a queue's own name, not the
script's, and writes the queue where the user says while the script stays byte for byte as it was and keeps
its title."""


def run(j):
    script = j.start_script("one.txt", b"The open script.\n")
    j.step("new queue")
    j.menu("File", "New Queue")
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
    j.wait_file(queue, lambda b: len(b) > 0, what="the queue written under its own name")
    j.expect_bytes(script, b"The open script.\n", "the script untouched by the queue's save")
    j.step("the quick save still writes the script")
    j.key("ctrl+End")
    j.type("More.")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == b"The open script.\nMore.", what="the quick save written to one.txt")
