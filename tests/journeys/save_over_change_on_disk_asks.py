"""A save never writes over another program's change unasked. With news.txt open, another program appends a
line to it; a line typed at the end and the quick save (Ctrl+Shift+S) then ask first, naming the file, Cancel
the default: Return leaves the file as the other program wrote it. Asked again, Replace writes the script as the
program holds it. Another line appended from outside, an edit and the quick save ask once more: Reload shows
the other program's version, its new line in the prompter (the side file of the last save, made for the text
before that line, is left unused, as the program says), and writes nothing."""
from harness import Rect

ORIGINAL = b"Good evening.\nHere is the news.\n"
APPENDED = b"Late: the bridge is closed.\n"
TYPED = "Sport."
SECOND = b"Later: the bridge is open again.\n"


def changed_question(j):
    return j.question("news.txt", "Another program changed this file")


def run(j):
    j.step("open the script; another program appends a line")
    script = j.start_script("news.txt", ORIGINAL, shows="Here is the news.")
    # The script's lines stand at the top left of the prompter: reading only there keeps the reading quick.
    whole = j.text_rect(1100, 420)
    text = Rect(whole.x + 3, whole.y, whole.w - 3, whole.h)
    with open(script, "ab") as f:
        f.write(APPENDED)
    outside = ORIGINAL + APPENDED

    j.step("a line typed at the end and the quick save: the question, Return cancels")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(TYPED)
    j.wait_text(TYPED, text)
    j.key("ctrl+shift+s")
    question = changed_question(j)
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(question, "Return to close the question")
    j.settle()
    j.expect_bytes(script, outside, "Cancel leaves the file as the other program wrote it")

    j.step("asked again: Replace writes the script as the program holds it")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    question = changed_question(j)
    j.answer("Replace")
    mine = ORIGINAL + TYPED.encode()
    j.wait_file_written(script, stamp, lambda b: b == mine, "the script written over the other program's version")
    j.wait_closed(question, "Replace to close the question")
    j.settle()

    j.step("another line from outside, an edit, the quick save: Reload shows the other program's version")
    with open(script, "ab") as f:
        f.write(b"\n" + SECOND)
    outside = mine + b"\n" + SECOND
    j.key("ctrl+Home")
    j.type("Hello. ")
    j.wait_text("Hello. Good evening.", text)
    j.key("ctrl+shift+s")
    question = changed_question(j)
    j.answer("Reload")
    j.wait_closed(question, "Reload to close the question")
    # The side file written with the script's last save belongs to the text before the other program's line:
    # the program says it leaves it unused, and OK (Return) goes on.
    notice = j.question("belong to another version")
    j.key("Return")
    j.wait_closed(notice, "Return to close the notice")
    j.wait_text("Later: the bridge is open again.", text)
    j.wait_until(lambda: not j.shows_text("Hello.", text), "the edit gone with the reload",
                 saw=lambda: j.screen_text(text))
    j.save_shot("reloaded")
    j.expect_bytes(script, outside, "Reload writes nothing")
