"""A refusal lasts through a save: letter.txt arrives in inbox/ from someone else with a link that shows
notes.txt beside it as soon as the script opens. Opened, the program asks "Let Links Run?"; Return keeps
the default, Don't Allow, and the notes are not shown. A quick save (Ctrl+Shift+S) writes the script and
its side file again, and the program quits. Started again with the script, it asks again: the save did
not make the stranger's links the program's own. Return again, and the notes are still not shown."""
from link_files import SHOW_TEXT_FILE, link_list, side_file

SCRIPT = b"A letter from a friend.\nThe notes are beside it.\n"
NOTES_WORD = "Marmalade"


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    (inbox / "notes.txt").write_text(f"{NOTES_WORD} on toast.\n")
    script = inbox / "letter.txt"
    script.write_bytes(SCRIPT)
    first = SCRIPT.index(b"notes")
    side = side_file([(b"HyTx", 128, link_list([(SHOW_TEXT_FILE, first, first + 4)])),
                      (b"HyDt", 128, b"notes.txt")])
    side_path = inbox / "letter.txt.rsrc"
    side_path.write_bytes(side)

    def refuse(what):
        question = j.question("not made with this copy", timeout=20)
        j.save_shot(what)
        j.key("Return")
        j.wait_closed(question, "the question to close")
        j.settle(quiet=1.0)
        j.expect(j.find_window("notes.txt") is None, "no file shown after Don't Allow", j.describe)
        # The prompter alone is shown, its text large: one reading of the screen tells the notes are not on it.
        shown = " ".join(word for word, _, _ in j.read_text(readings=1))
        j.expect(NOTES_WORD not in shown, "nothing of the notes on the screen", shown)

    j.step("open the stranger's script and refuse its links with Return")
    j.start(script, wait_title="letter.txt")
    refuse("asked")

    j.step("quick save, then quit")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    # The save adds the check of the text to the side file: a side file other than the stranger's is the
    # save's.
    j.wait_file(side_path, lambda b: b != side and b"HyTx" in b, what="the side file written by the save")
    j.expect_bytes(script, SCRIPT, "the script's text saved as it was")
    j.key("ctrl+q")
    j.wait_exit()

    j.step("open it again: the question comes again")
    j.start(script, wait_title="letter.txt")
    refuse("asked again")
    j.check_running()
