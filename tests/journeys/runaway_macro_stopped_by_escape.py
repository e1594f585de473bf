"""A runaway macro stopped with Escape: a new macro in the macro editor (Scroll > Macros > New Macro) that
types "x" at the prompter's caret over and over (a label, InsertText "x", a jump back to the label) is run
with the editor's Test button: a quick save (Ctrl+Shift+S) meanwhile writes x's in front of the script.
Escape ends it: two quick saves a second apart write the same script, x's in front of the text as it
was."""
import time

from macro_editor import new_macro, test_button

SCRIPT = b"Good evening.\n"


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")

    j.step("a macro that never ends")
    editor = new_macro(j, "runaway.macro", "Label again")
    j.type('InsertText "x"\nGoTo again\n')
    j.wait_text("GoTo again", editor.rect)

    j.step("test it")
    j.click(*test_button(editor))

    # The script's line is not read off the screen meanwhile: the x's soon carry it past the line's end.
    def saved_while_running():
        j.key("ctrl+shift+s")
        time.sleep(0.5)
        data = script.read_bytes()
        return data.startswith(b"xxxxx") and data.endswith(SCRIPT)

    j.wait_until(saved_while_running, "the script saved with x's in front while the macro runs",
                 saw=lambda: f"the script holds {script.read_bytes()[:80]!r}")
    j.save_shot("running")

    j.step("Escape")
    j.key("Escape")
    j.settle()
    j.key("ctrl+shift+s")
    time.sleep(1)
    first = script.read_bytes()
    j.expect(first.endswith(SCRIPT) and first[:-len(SCRIPT)] == b"x" * (len(first) - len(SCRIPT)),
             "x's in front of the script", repr(first[:80]))
    time.sleep(1)
    j.key("ctrl+shift+s")
    time.sleep(1)
    j.expect_bytes(script, first, "the same script a second later: the macro has stopped")
    j.save_shot("stopped")
