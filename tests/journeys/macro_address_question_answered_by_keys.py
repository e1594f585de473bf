"""A macro that wants to open a web address asks first, and the question is answered by keys: a new macro
in the macro editor (Scroll > Macros > New Macro) opens "example.org/page" and then puts "Went on. " in at
the prompter's caret, run with the editor's Test button. It asks "A macro wants to open … - open it?";
Return takes the default, which does not open the address, and the macro goes on: a quick save
(Ctrl+Shift+S) writes its words in front of the script. Run again, Escape refuses too and stops the macro:
its words do not come a second time, and "Done. " typed after them is all the next save adds. The desktop's
opener is never called."""
from macro_editor import new_macro, test_button

SCRIPT = b"Good evening.\n"
WENT_ON = b"Went on. "


def run(j):
    # The desktop's opener is ours: it writes down what it was given.
    opened = j.home / "opened.txt"
    tools = j.home / "tools"
    tools.mkdir()
    opener = tools / "xdg-open"
    opener.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{opened}'\n")
    opener.chmod(0o755)
    j.env["PATH"] = f"{tools}:{j.env['PATH']}"

    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")

    j.step("a macro that opens an address and then writes")
    editor = new_macro(j, "visit.macro", 'OpenWebAddress "example.org/page"')
    j.type(f'InsertText "{WENT_ON.decode()}"\n')
    j.wait_text(f'InsertText "{WENT_ON.decode()}"', editor.rect)

    def ask(label):
        j.click(*test_button(editor))
        question = j.question("A macro wants to open")
        j.save_shot(f"asked-{label}")
        return question

    j.step("test it and answer the question with Return")
    question = ask("Return")
    j.key("Return")
    j.wait_closed(question, "the question to close")

    j.step("the macro went on: a quick save writes its words")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == WENT_ON + SCRIPT, what="the script saved with the macro's words in front")
    j.expect(not opened.exists(), "the desktop's opener not called after Return", lambda: opened.read_text())

    j.step("test it again and answer the question with Escape")
    question = ask("Escape")
    j.key("Escape")
    j.wait_closed(question, "the question to close")

    j.step("the macro stopped: only the typed words reach the next save")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.type("Done. ")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b"Done. " in b, what="the script saved with the typed words")
    j.settle(quiet=1.0)
    j.save_shot("stopped")
    saved = script.read_bytes()
    j.expect(saved == WENT_ON + b"Done. " + SCRIPT, "the macro's words once and the typed words after them",
             saved)
    j.expect(not [w for w in j.shown_windows() if w.xid not in (j.prompter.xid, editor.xid)],
             "no question came back after Escape", j.describe)
    j.expect(not opened.exists(), "the desktop's opener never called", lambda: opened.read_text())
    j.check_running()
