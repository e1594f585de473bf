"""Files that are not scripts are refused and the open script stays: with typing saved from the question File >
Open… asks (Return, its default), a binary file chosen in the open dialog is refused with a message naming it;
more typing, then Open… again, Don't Save (Ctrl+D), and a file over 16 MB is refused with a message giving the
limit. Each time the title still names the script and its text is still shown with the typing, and
Ctrl+Shift+S writes the script's own file; the refused files are left alone."""
from questions import answer_save_question, close_message


BINARY = bytes(range(256)) * 8


def run(j):
    binary = j.home / "picture.txt"
    binary.write_bytes(BINARY)
    huge = j.home / "huge.txt"
    huge.write_bytes(b"All work and no play.\n" * 800_000)
    j.step("start with the script and type")
    script = j.start_script("keep.txt", b"Keep me.\n", shows="Keep me.")
    text = j.text_rect()
    j.key("ctrl+End")
    j.type("Typed.")
    j.wait_text("Typed.", text)

    j.step("Open…, save the typing, choose a binary file")
    j.key("ctrl+o")
    answer_save_question(j, "Return")
    j.wait_file(script, lambda b: b == b"Keep me.\nTyped.", what="the typing saved from the question")
    j.file_dialog(binary, title="Choose a script")
    close_message(j, "does not hold text", names=("picture.txt",))
    j.wait_window("keep.txt")
    j.wait_text("Keep me.", text)
    j.wait_text("Typed.", text)

    j.step("type more, Open…, don't save, choose a file over 16 MB")
    j.type(" More.")
    j.wait_text("Typed. More.", text)
    j.key("ctrl+o")
    answer_save_question(j, "ctrl+d")
    j.file_dialog(huge, title="Choose a script")
    close_message(j, "opens scripts of up to 16 MB", names=("huge.txt",))
    j.wait_window("keep.txt")
    j.wait_text("Typed. More.", text)

    j.step("quick save")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == b"Keep me.\nTyped. More.", what="the script's own file saved with the typing")
    j.expect_bytes(binary, BINARY, "the binary file untouched")
    j.expect(huge.stat().st_size == 22 * 800_000, "the big file untouched", f"{huge.stat().st_size} bytes")
    j.wait_window("keep.txt")
