"""A question asked in the middle of a click hands the mouse and the keys back as it found them: a stranger's
script whose whole text is a link that fires when clicked, prompted and paused, clicked. The question "Let
Links Run?" comes up while the button is still down and takes its release; Return, its default, refuses: the
notes are not shown. The mouse has not moved since, yet the program must not take the button for held: Ctrl+Q
quits at once."""
from link_files import SHOW_TEXT_FILE, ON_CLICK, link_list, side_file

SCRIPT = b"A letter from a friend.\n" + b"Every word of it asks to open the notes.\n" * 30


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    (inbox / "notes.txt").write_text("Marmalade on toast.\n")
    script = inbox / "letter.txt"
    script.write_bytes(SCRIPT)
    (inbox / "letter.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(SHOW_TEXT_FILE, 0, len(SCRIPT) - 1)], ON_CLICK)),
        (b"HyDt", 128, b"notes.txt")]))

    j.step("prompt the script, pause and click its text")
    j.start(script, wait_title="letter.txt")
    j.wait_text("Every word", j.text_rect())
    j.key("F2", "space")
    j.settle(quiet=0.5)
    word = j.wait_until(lambda: j.find_text("asks", j.prompter.rect), "a word of the paused text")
    j.click(*word.center)

    j.step("Return refuses the links")
    question = j.question("not made with this copy")
    j.key("Return")
    j.wait_closed(question, "the question to close")
    j.settle(quiet=1.0)
    j.save_shot("refused")
    j.expect(j.find_window("notes.txt") is None, "no file shown after Return", j.describe)
    j.expect(not j.shows_text("Marmalade"), "nothing of the notes on the screen after Return",
             lambda: j.screen_text())
    j.expect(len([w for w in j.shown_windows() if w.xid != j.prompter.xid]) == 0,
             "no other window after Return", j.describe)

    j.step("Ctrl+Q with the mouse where the answer left it")
    j.key("ctrl+q")
    j.wait_exit(timeout=10)
