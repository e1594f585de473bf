"""Quitting with unsaved changes asks first: Cancel keeps the program and the text, Save writes the script
where it was opened and the program ends."""


def run(j):
    script = j.start_script("talk.txt", b"First line.\n")
    j.step("type at the start")
    j.key("ctrl+Home")
    j.type("Added. ")
    j.step("quit, then cancel the question")
    j.key("ctrl+q")
    j.answer("Cancel")
    j.wait_until(lambda: j.find_window("talk.txt") and j._front_dialog(None) is None,
                 "the question gone and the script still open")
    j.check_running()
    j.expect_bytes(script, b"First line.\n", "the script untouched after Cancel")
    j.step("quit and save")
    j.key("ctrl+q")
    j.answer("Save")
    j.wait_exit()
    j.expect_bytes(script, b"Added. First line.\n", "the script saved with the added words")
