"""A macro with two bad lines: a new macro in the macro editor (Scroll > Macros > New Macro) given a misspelt
command ("ScrolMode on") and a command with a parameter it does not take ("Wait two"), then Scroll > Macros >
Compile Macro. One message says the macro was not compiled and names both lines (5 and 6, under the
macro's four frame lines) with what is wrong on each; no second message follows it. Once it is closed, the
caret waits at the start of the first bad line, where typing goes, and no macro file was written."""
import time

from macro_editor import compiled_macro, new_macro

SCRIPT = b"Good evening.\n"


def run(j):
    compiled = compiled_macro(j, "broken.macro")
    j.step("open the script")
    j.start_script("news.txt", SCRIPT, shows="Good evening.")

    j.step("a new macro with two bad lines")
    editor = new_macro(j, "broken.macro", "ScrolMode on")
    j.type("Wait two\n")
    j.wait_text("Wait two", editor.rect)

    j.step("compile it")
    known = {w.xid for w in j.shown_windows()}
    j.menu("Scroll", "Macros", "Compile Macro")
    box = j.new_window(known, "the message of the compile")
    j.settle()
    j.save_shot("message")
    for words in ("Macro not compiled", "Line 5: ScrolMode unrecognized",
                  "Line 6: Wait two Unknown parameter encountered"):
        j.wait_text(words, box.rect)
    j.wait_keys_in(box, "the keys in the message")
    j.key("Return")
    j.wait_closed(box, "Return to close the message")

    j.step("no second message")
    time.sleep(1)
    j.settle()
    extra = [w for w in j.shown_windows() if w.xid not in known and w.xid != box.xid]
    j.expect(not extra, "no other message after the first", f"windows {extra}")

    j.step("the caret on the first bad line")
    # The editor floats over the prompter and takes its keys through the program: the X server's focus
    # may stand on either window, but not in the window manager's frame between them.
    def program_has_focus():
        focus = j.dpy.get_input_focus().focus
        return (focus if isinstance(focus, int) else focus.id) in (editor.xid, j.prompter.xid)
    j.wait_until(program_has_focus, "the keys back in the program")
    j.type("Q")
    j.wait_text("QScrolMode on", editor.rect)
    j.save_shot("caret")
    j.expect(not compiled.exists(), "no compiled macro of a source with errors", f"{compiled} exists")
