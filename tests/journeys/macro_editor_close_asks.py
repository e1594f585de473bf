"""The macro editor's close box never throws away a macro that is not saved: a new macro is written in the
editor (named "greeting.macro", a Say line typed above its end line); its close box asks whether to save the
changes, and Escape (Cancel) keeps the editor with the macro's text in it. The close box again and Return
(the default, Save) bring up the save dialog; the macro saved as greeting.txt holds the macro's text line
for line, and the editor is closed."""
from close_box import click_close_box
from macro_editor import new_macro
from questions import save_question

SCRIPT = b"The weather today is mild.\n"
COMMAND = 'Say "hi"'
SAVED = b'<Orvalis Macro>\n<M "greeting.macro">\n<D "">\n\nSay "hi"\n<End>\n'


def run(j):
    j.step("open the script and write a macro")
    j.start_script("news.txt", SCRIPT, shows="The weather today is mild.")
    editor = new_macro(j, "greeting.macro", COMMAND)
    source = j.home / "greeting.txt"

    j.step("the close box asks, and Escape keeps the editor and its text")
    click_close_box(j, editor)
    ask = save_question(j, "macro editor")
    j.save_shot("question")
    j.key("Escape")
    j.wait_closed(ask, "Escape to close the question")
    j.settle()
    j.expect(editor.viewable, "the macro editor still open", j.describe)
    j.wait_text(COMMAND, editor.rect)
    j.wait_text('<M "greeting.macro">', editor.rect)
    j.expect(not source.exists(), "nothing saved after Cancel", f"{source} exists")

    j.step("the close box again, and Return saves")
    click_close_box(j, editor)
    save_question(j, "macro editor")
    j.key("Return")
    j.file_dialog(source)
    j.wait_file(source, what="the macro saved as greeting.txt")
    j.wait_until(lambda: not editor.viewable, "the macro editor to close once its macro is saved")
    j.expect_bytes(source, SAVED, "greeting.txt holding the macro's text")
