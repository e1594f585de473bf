"""Undo of an Open puts back the script as it was on disk, with nothing to save: with one.txt open and never
typed into, File > Open brings two.txt; Edit > Undo puts one.txt back (its title and its words), and the quit
that follows asks nothing. Both files stay as they were."""
from harness import numbered_script
from questions import without_question

ONE = numbered_script(20, "of script one")
TWO = numbered_script(20, "of script two")


def run(j):
    one = j.start_script("one.txt", ONE, shows="Line 001 of script one")
    two = j.home / "two.txt"
    two.write_text(TWO)

    j.step("File > Open two.txt")
    j.menu("File", "Open")
    j.file_dialog(two)
    j.wait_window("two.txt")
    j.wait_text("Line 001 of script two", j.prompter.rect)

    j.step("Edit > Undo puts one.txt back")
    j.menu("Edit", "Undo")
    j.wait_window("one.txt")
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("the quit asks nothing")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.quit_expected = True
    without_question(j, lambda: j.app.poll() is not None, "the program to quit")
    j.expect_bytes(one, ONE.encode())
    j.expect_bytes(two, TWO.encode())
