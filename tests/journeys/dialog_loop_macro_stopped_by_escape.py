"""A macro that shows its dialog over and over is stopped from the dialog: a new macro in the macro editor
(Scroll > Macros > New Macro) of a label, a dialog reading "A loop" with OK alone that closes itself after a
second, and a jump back to the label, run with the editor's Test button. The dialog comes up; Escape closes
it and stops the macro, so the dialog does not come back, and the script takes keys again: "Done. " typed
at the caret and a quick save (Ctrl+Shift+S) write it in front of the script."""
from macro_editor import new_macro, test_button

SCRIPT = b"Good evening.\n"


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")

    j.step("a macro that shows a dialog for ever")
    editor = new_macro(j, "loop.macro", "Label top")
    j.type('Dialog "A loop" 0 "" 1\nGoTo top\n')
    j.wait_text("GoTo top", editor.rect)

    j.step("test it: the dialog comes up")
    j.click(*test_button(editor))
    j.question("A loop")
    j.save_shot("looping")

    j.step("Escape in the dialog")
    j.key("Escape")

    j.step("the script takes keys again and saves")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.type("Done. ")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == b"Done. " + SCRIPT, what="the script saved with the typed words")
    j.settle(quiet=1.5)
    j.save_shot("stopped")
    j.expect(not [w for w in j.shown_windows() if w.xid not in (j.prompter.xid, editor.xid)],
             "no dialog came back after Escape", j.describe)
