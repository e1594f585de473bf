"""New Queue asks about the script's unsaved changes, not only the queue's: "LIVE " is typed into first.txt;
File > New Queue asks to save first.txt, and Escape (Cancel) keeps the typed text and makes no queue. New
Queue again, answered with Return (Save), writes the typed text into first.txt, and the new queue shows it."""
from harness import numbered_script
from questions import answer_save_question


def run(j):
    first_text = numbered_script(12, "of the first script")
    first = j.start_script("first.txt", first_text, shows=None)

    j.step("typed, not saved")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.type("LIVE ")
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))

    j.step("New Queue asks about first.txt; Escape keeps everything")
    j.menu("File", "New Queue")
    answer_save_question(j, "Escape", "first.txt")
    j.settle()
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))
    j.expect(j.find_text("Scripts", j.menu_bar(), cutoff=0.7, apart=True) is not None,
             "no queue made: the menu bar has Scripts, not Queue", j.screen_text(j.menu_bar()))
    j.expect_bytes(first, first_text.encode())

    j.step("New Queue again, Save: the typed text is written and shown by the new queue")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("File", "New Queue")
    answer_save_question(j, "Return", "first.txt")
    j.wait_file(first, lambda b: b.startswith(b"LIVE Line 001"), what="first.txt saved with the typed text")
    j.settle()
    j.wait_text("Queue", j.menu_bar())
    j.save_shot("new-queue")
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))
