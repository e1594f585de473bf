"""A file a second start hands over while a save question is up waits for the answer: with "LIVE " typed
into first.txt, Ctrl+N asks about it, and meanwhile the program is started again with handed.txt. Escape
cancels the new script; handed.txt then comes to its own question, and Ctrl+D (Don't Save) opens it. A
second start with a link whose file is gone is named in a message. Ctrl+Q asked about a change, with a
second start arriving during the question: Ctrl+D quits the program."""
import os

from harness import numbered_script
from questions import answer_save_question, close_message, save_question


def typed(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.type("LIVE ")


def second_start(j, path):
    again = j.start_again(path)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)


def run(j):
    first_text = numbered_script(12, "of the first script")
    first = j.start_script("first.txt", first_text, shows=None)
    handed = j.home / "handed.txt"
    handed.write_text("Handed over meanwhile.\n")
    other = j.home / "other.txt"
    other.write_text("Handed over while the program quit.\n")

    j.step("a question up, and a second start hands over handed.txt")
    typed(j)
    j.wait_text("LIVE Line 001 of the first script", j.text_rect(height=120))
    j.key("ctrl+n")
    box = save_question(j, "first.txt")
    second_start(j, handed)
    j.settle()
    j.expect(box.viewable, "the question still up", "it went")
    j.save_shot("question-and-handed")

    j.step("Escape cancels the new script; handed.txt asks in its turn and opens")
    j.key("Escape")
    j.wait_closed(box, "Escape to close the save question")
    answer_save_question(j, "ctrl+d", "first.txt")
    j.wait_window("handed.txt", what="handed.txt opened once the question was answered")
    j.wait_text("Handed over meanwhile.", j.text_rect(height=120))
    j.expect_bytes(first, first_text.encode())

    j.step("a handed link whose file is gone is named")
    gone = j.home / "gone.txt"
    os.symlink(j.home / "removed.txt", gone)
    second_start(j, gone)
    close_message(j, "not opened", names=("gone.txt",))
    j.expect(j.prompter.title == "handed.txt", "handed.txt still on air", j.prompter.title)

    j.step("Ctrl+Q, a second start during its question, Don't Save: the program quits")
    typed(j)
    j.key("ctrl+q")
    box = save_question(j, "handed.txt")
    second_start(j, other)
    j.settle()
    j.key("ctrl+d")
    code = j.wait_exit()
    j.expect(code == 0, "the program to quit normally", f"it ended with {code}")
