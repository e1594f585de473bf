"""A link cannot read a file outside its script's folder through a symbolic link inside it: letter.txt
arrives in inbox/ with notes.txt beside it, but notes.txt is a symbolic link to a private file elsewhere,
and a link of the script inserts "notes.txt" into the text as soon as the script opens. The operator lets
the links run; the insert is refused with a message saying the file leads outside the document's folder,
nothing of the private file shows, and a quick save (Ctrl+Shift+S) writes the script as it came."""
from link_files import link_list, side_file

INSERT_FILE = 17  # a link that inserts a text file at the caret
SCRIPT = b"A letter from a friend.\nThe notes are beside it.\n"
PRIVATE_WORD = "Zanzibar"


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    private = j.home / "private"
    private.mkdir()
    (private / "diary.txt").write_text(f"{PRIVATE_WORD} harbour at dawn.\n")
    (inbox / "notes.txt").symlink_to(private / "diary.txt")
    script = inbox / "letter.txt"
    script.write_bytes(SCRIPT)
    first = SCRIPT.index(b"notes")
    (inbox / "letter.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(INSERT_FILE, first, first + 4)])),
        (b"HyDt", 128, b"notes.txt")]))

    j.step("open the stranger's script and let its links run")
    j.start(script, wait_title="letter.txt")
    j.question("not made with this copy", timeout=20)
    # Only a deliberate click lets a stranger's links run: the keys all refuse.
    j.answer("Allow")

    j.step("the insert through the symbolic link is refused with a message")
    message = j.question("was not opened", "outside the document's folder")
    j.save_shot("refused")
    j.key("Return")
    j.wait_closed(message, "the message to close")
    j.settle(quiet=1.0)
    j.expect(not j.shows_text(PRIVATE_WORD), "nothing of the private file on the screen",
             lambda: j.screen_text())

    j.step("a quick save writes the script as it came")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    stamps = {path: j.file_stamp(path) for path in (script, inbox / "letter.txt.rsrc")}
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamps[script], what="the quick save to write letter.txt")
    j.wait_file_written(inbox / "letter.txt.rsrc", stamps[inbox / "letter.txt.rsrc"],
                        lambda b: b"HyTx" in b and b"notes.txt" in b,
                        what="the quick save to write the side file again, the links kept")
    j.expect_bytes(script, SCRIPT, "the script without the private file's text")
    j.check_running()
