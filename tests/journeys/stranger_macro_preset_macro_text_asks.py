"""A stranger's macro that sets a preset answer never answers the macro editor's save question for the
operator: the operator has a prompter script open and a new macro typed into the macro editor, not saved, when
a second start hands over quit.macro, holding `DialogAnswer 3` (Don't Save) and then `Quit`. "Save the
Macro?" comes up and waits for the operator with the keys in it, no macro file written meanwhile; Escape
(Cancel) stops the quit: the program goes on, the macro editor open with the operator's line in it, and no
macro file written anywhere."""
from compiled_macros import DIALOG_ANSWER, NUMBER, compiled_macro_bytes
from macro_editor import new_macro

QUIT = 11
DONT_SAVE = 3
LINE = 'Say "operator"'


def macro_files(j):
    return sorted(str(p.relative_to(j.home)) for p in j.home.rglob("*.macro") if "inbox" not in p.parts)


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    macro = inbox / "quit.macro"
    macro.write_bytes(compiled_macro_bytes([(DIALOG_ANSWER, [(NUMBER, DONT_SAVE)]), (QUIT, [])]))

    j.step("the operator types a new macro into the macro editor and leaves it unsaved")
    j.start_script("news.txt", b"Good evening.\n", shows="Good evening.")
    editor = new_macro(j, "operator.macro", LINE)
    j.settle()
    before = macro_files(j)

    j.step("a second start hands over the stranger's macro; the macro's save question waits for the operator")
    j.start_again(macro)
    asked = j.question("macro editor has changes", "Save", "Cancel", timeout=30)
    j.save_shot("macro_question")
    j.expect(macro_files(j) == before, "no macro file written while the question waits", str(macro_files(j)))

    j.step("Escape cancels: the program goes on with the operator's macro in the editor")
    j.key("Escape")
    j.wait_closed(asked, "Escape to answer the macro's save question")
    j.settle()
    j.save_shot("cancelled")
    j.check_running()
    j.expect(any(w.xid == editor.xid for w in j.shown_windows()), "the macro editor still open",
             lambda: j.describe())
    j.wait_text(LINE, editor.rect)
    j.wait_window("news.txt")
    j.expect(macro_files(j) == before, "no macro file written after Cancel", str(macro_files(j)))
    j.expect_bytes(j.home / "news.txt", b"Good evening.\n", "news.txt as it was")
    j.check_running()
