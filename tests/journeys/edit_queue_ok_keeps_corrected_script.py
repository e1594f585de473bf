"""A correction typed into the open script survives the queue dialog: "LIVE " is typed at the start of
first.txt and not saved; File > Edit Queue… makes a queue of first.txt and second.txt (Insert Script… for
each) and Return takes it. No question comes, first.txt stays on the screen with the correction, its file is
as it was, and the correction is still unsaved: Ctrl+Q asks about first.txt."""
from harness import numbered_script
from queues import insert_script
from questions import answer_save_question


def run(j):
    first_text = numbered_script(12, "of the first script")
    first = j.start_script("first.txt", first_text, shows=None)
    second = j.home / "second.txt"
    second.write_text(numbered_script(12, "of the second script"))

    j.step("a correction typed, not saved")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.type("LIVE ")
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))

    j.step("a queue of the open script and another, taken with Return")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    for path in (first, second):
        insert_script(j, dialog, path)
        j.wait_active(dialog, "the queue dialog back in front")
        j.settle()
    j.save_shot("queue-dialog")
    j.key("Return")
    j.wait_closed(dialog)
    j.settle()
    j.save_shot("taken")

    j.step("the correction is still on the screen, unsaved, and the file is as it was")
    others = [w.title for w in j.shown_windows() if w.xid != j.prompter.xid]
    j.expect(not others, "no question when the queue is taken", f"windows: {others}")
    j.expect("first.txt" in j.prompter.title, "first.txt still on air", j.prompter.title)
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))
    j.expect_bytes(first, first_text.encode())
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    answer_save_question(j, "Escape", "first.txt")
