"""Undo and Revert to Saved give back what was there: a line deleted by mistake comes back with Edit > Undo
(once: a second Ctrl+Z leaves the text alone), and is saved with Ctrl+Shift+S. Words typed afterwards go with
File > Revert to Saved, which shows the saved text and leaves the file as it was; Ctrl+Z then takes the revert
back, and quitting asks to save them, and saves them."""
from harness import Rect
from questions import save_question

SAVED = b"Welcome back.\nThe weather is fine.\nSport."


def run(j):
    j.step("start with the script")
    script = j.start_script("notes.txt", b"Welcome back.\nThe weather is fine.\n", shows="Welcome back.")
    # The lines stand at the top left of the prompter: reading only there keeps the OCR quick. The caret at
    # the left edge, against the first letter, is left out of the reading.
    whole = j.text_rect()
    text = Rect(whole.x + 3, whole.y, whole.w - 3, whole.h)
    j.wait_text("The weather", text)

    j.step("type at the end, then delete the first line")
    j.key("ctrl+End")
    j.type("Sport.")
    j.wait_text("Sport.", text)
    j.key("ctrl+Home", "shift+End", "BackSpace")
    j.wait_until(lambda: not j.shows_text("Welcome back.", text), "the first line gone from the screen",
                 saw=lambda: j.screen_text(text))

    j.step("Edit > Undo")
    j.menu("Edit", "Undo")
    # The line comes back selected; an arrow takes the selection away so that the line reads plainly.
    j.key("Right")
    j.wait_text("Welcome back.", text)

    j.step("a second Ctrl+Z, a word typed and the quick save")
    j.key("ctrl+z")
    j.key("ctrl+End")
    j.type(" Done.")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SAVED + b" Done.",
                what="the script saved with the line back, the typing kept and nothing else undone")

    j.step("type, then File > Revert to Saved")
    j.type(" Scratch words")
    j.wait_text("Scratch words", text)
    j.menu("File", "Revert to Saved")
    # The changes not saved are asked about first; Revert is chosen, Cancel being the default.
    question = j.question("Revert", "Cancel")
    j.answer("Revert")
    j.wait_closed(question, "the question to close")
    j.wait_until(lambda: not j.shows_text("Scratch words", text), "the typed words gone after the revert",
                 saw=lambda: j.screen_text(text))
    j.wait_text("Welcome back.", text)
    j.wait_text("Sport. Done.", text)
    j.expect_bytes(script, SAVED + b" Done.", "the file as it was saved")

    j.step("Ctrl+Z takes the revert back")
    j.key("ctrl+z")
    j.wait_text("Sport. Done. Scratch words", text)

    j.step("quit: the words are asked about and saved")
    j.key("ctrl+q")
    save_question(j)
    j.key("Return")
    j.wait_exit()
    j.expect_bytes(script, SAVED + b" Done. Scratch words", "the script saved with the words the undo gave back")
