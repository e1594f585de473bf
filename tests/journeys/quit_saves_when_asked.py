"""Quitting with unsaved changes asks first: Escape (Cancel) keeps the program and the text, Return (Save,
the default) writes the script where it was opened and the program ends."""
from questions import answer_save_question, save_question


def run(j):
    script = j.start_script("talk.txt", b"First line.\n")
    j.step("type at the start")
    j.key("ctrl+Home")
    j.type("Added. ")
    j.step("quit, then cancel the question with Escape")
    j.key("ctrl+q")
    answer_save_question(j, "Escape")
    j.wait_until(lambda: j.find_window("talk.txt") and j._front_dialog(None) is None,
                 "the question gone and the script still open")
    j.check_running()
    j.expect_bytes(script, b"First line.\n", "the script untouched after Cancel")
    j.step("quit and save with Return")
    j.key("ctrl+q")
    save_question(j)
    j.key("Return")
    j.wait_exit()
    j.expect_bytes(script, b"Added. First line.\n", "the script saved with the added words")
