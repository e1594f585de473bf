"""Unsaved typing survives an open that does not happen: typed words, File > Open…, Don't Save (Ctrl+D), then a
binary file chosen, which is refused with a message. The script stays open with the words on the screen, so
it still has unsaved changes: Ctrl+Q asks about them, and Save, its default (Return), writes them."""
from questions import answer_save_question, close_message, save_question


def run(j):
    binary = j.home / "picture.txt"
    binary.write_bytes(bytes(range(256)) * 8)
    j.step("start with the script and type")
    script = j.start_script("keep.txt", b"Keep me.\n", shows="Keep me.")
    text = j.text_rect()
    j.key("ctrl+End")
    j.type("Typed.")
    j.wait_text("Typed.", text)

    j.step("Open…, don't save, choose a binary file")
    j.key("ctrl+o")
    answer_save_question(j, "ctrl+d")
    j.file_dialog(binary, title="Choose a script")
    close_message(j, "does not hold text")
    j.wait_window("keep.txt")
    j.wait_text("Typed.", text)

    j.step("quit: the typing still on the screen is asked about")
    j.key("ctrl+q")
    j.wait_until(lambda: j.app.poll() is not None or [w for w in j.shown_windows() if w.xid != j.prompter.xid],
                 "a question or the end of the program")
    j.expect(j.app.poll() is None, "a question about the unsaved typing before quitting",
             lambda: f"the program quit at once; the script holds {script.read_bytes()!r}")
    save_question(j)
    j.key("Return")
    j.wait_exit()
    j.expect_bytes(script, b"Keep me.\nTyped.", "the typing saved")
