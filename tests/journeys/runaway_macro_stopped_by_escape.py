"""A runaway macro stopped with Escape: a new macro in the macro editor (Scroll > Macros > New Macro) that
types "x" at the prompter's caret over and over (a label, InsertText "x", a jump back to the label) is run
with the editor's Test button: a quick save (Ctrl+Shift+S) meanwhile writes x's in front of the script.
Escape ends it: a "!" typed at the script's end and a quick save write x's in front of the text as it was
and the "!" after it; a second later, a second "!" and a quick save write the same x's, the two "!" after the
text."""
import time

from harness import JourneyFailure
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
        stamp = j.file_stamp(script)
        j.key("ctrl+shift+s")
        # A save finds nothing new to write when no x came since the last: the next look saves again.
        try:
            data = j.wait_file_written(script, stamp, what="the quick save written", timeout=2)
        except JourneyFailure:
            return False
        return data.startswith(b"xxxxx") and data.endswith(SCRIPT)

    j.wait_until(saved_while_running, "the script saved with x's in front while the macro runs",
                 saw=lambda: f"the script holds {script.read_bytes()[:80]!r}")
    j.save_shot("running")

    j.step("Escape")
    j.key("Escape")
    # A macro still typing keeps the screen changing; stopped, the screen stands still.
    first = mark_and_save(j, script)
    xs = len(first) - len(SCRIPT) - 1
    j.expect(first == b"x" * xs + SCRIPT + b"!", "x's in front of the script, the mark after it", repr(first[:80]))
    # A macro still running would type more x's meanwhile. (The screen is no witness: two carets blink.)
    began = time.monotonic()
    j.wait_until(lambda: time.monotonic() - began >= 1.0, "a second to pass")
    j.expect(mark_and_save(j, script) == first + b"!", "the same x's a second later: the macro has stopped",
             lambda: f"it holds {script.read_bytes()[:80]!r}, {len(script.read_bytes())} bytes against "
                     f"{len(first) + 1}")
    j.save_shot("stopped")


def mark_and_save(j, script):
    """A "!" typed at the script's end and Ctrl+Shift+S: what the script holds once it is written."""
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type("!")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    return j.wait_file_written(script, stamp)
