"""A script from someone else asks before its links act, and refusing is the safe default: letter.txt arrives
in inbox/ with a side file of links that fire when it opens. Opened, the program asks "Let Links Run?";
Return, its default, refuses and nothing happens: no file is shown, no message comes up and the desktop's
opener is never called. Opened again, Escape refuses just the same."""
from stranger_letter import BESIDE_WORD, ELSEWHERE_WORD, write_letter


def run(j):
    script, opened = write_letter(j)

    def refuse_by_key(key, label, read_screen):
        """Opens the script and answers its question with `key`: the links must not run."""
        j.step(f"open the stranger's script and refuse its links with {label}")
        j.start(script, wait_title="letter.txt")
        question = j.question("not made with this copy")
        j.save_shot(f"asked-{label}")
        j.key(key)
        j.wait_closed(question, "the question to close")
        j.settle(quiet=1.0)
        j.save_shot(f"refused-{label}")
        j.expect(j.find_window("notes.txt") is None, f"no file shown after {label}", j.describe)
        j.expect(len([w for w in j.shown_windows() if w.xid != j.prompter.xid]) == 0,
                 f"no message and no other window after {label}", j.describe)
        if read_screen:
            # The prompter alone is shown, its text large: one reading of the screen tells that neither file's
            # words are on it.
            shown = " ".join(word for word, _, _ in j.read_text(readings=1))
            j.expect(BESIDE_WORD not in shown and ELSEWHERE_WORD not in shown,
                     f"nothing of the files the links name on the screen after {label}", shown)
        j.expect(not opened.exists(), f"the desktop's opener not called after {label}",
                 lambda: opened.read_text())
        j.key("ctrl+q")
        j.wait_exit()

    refuse_by_key("Return", "Return", True)
    refuse_by_key("Escape", "Escape", False)
