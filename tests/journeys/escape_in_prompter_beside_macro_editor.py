"""Escape acts in the window that has the keys: with a script open and a new macro written in the macro editor
beside it (a Say line typed, not saved), a click in the script gives the prompter the keys, and Escape there
closes nothing: the macro editor stays open with its line, no question comes up, and the keys stay in the
script, where a word typed at its end and a quick save (Ctrl+Shift+S) land in the file."""
from harness import Rect
from macro_editor import new_macro

SCRIPT = b"The weather today is mild."
COMMAND = 'Say "hi"'
WORD = " Escape"


def free_spot(j, editor):
    """A point on the script's first line that the macro editor does not cover."""
    line = j.wait_text("The weather", j.prompter.rect)
    for x in range(line.x + 10, j.prompter.rect.right - 20, 40):
        point = Rect(x, line.y + line.h // 2, 1, 1)
        if not point.intersects(editor.frame):
            return point.x, point.y
    return None


def run(j):
    j.step("open the script and write a macro beside it")
    script = j.start_script("news.txt", SCRIPT, shows="The weather today is mild.")
    editor = new_macro(j, "notes.macro", COMMAND)

    j.step("a click in the script gives it the keys")
    spot = j.wait_until(lambda: free_spot(j, editor), "a part of the script the macro editor leaves in sight")
    j.click(*spot)
    j.wait_keys_in(j.prompter, "the keys in the prompter after a click in the script")
    j.settle()

    j.step("Escape in the script closes nothing")
    known = {w.xid for w in j.shown_windows()}
    j.key("Escape")
    j.settle()
    j.save_shot("after-escape")
    new = [w for w in j.shown_windows() if w.xid not in known]
    j.expect(not new, "no question or window brought up by Escape", lambda: f"up: {new}")
    j.expect(editor.viewable, "the macro editor still open", j.describe)
    j.wait_text(COMMAND, editor.rect)

    j.step("the keys still in the script: a word typed at its end is saved")
    j.wait_keys_in(j.prompter, "the keys still in the prompter")
    j.key("ctrl+End")
    j.type(WORD)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + WORD.encode(), what="the word saved at the script's end")
    j.expect(editor.viewable, "the macro editor still open after the save", j.describe)
