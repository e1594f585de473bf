"""Compiling macros never touches the open script: with news.txt open from a folder of its own, a new macro
(Scroll > Macros > New Macro) compiled while still untitled asks where to save it, offering "untitled.macro"
in the macros folder under the "Macros (*.macro)" filter, never the script's name or folder, and Return
writes it there. The same macro renamed on its name line to `<M "Demo Run">` (no ending) compiles straight
into the macros folder as "Demo Run.macro", without a dialog. Through all this news.txt stays byte for byte
as it was and the prompter's title names it; Scroll > Macros > Run Macro lists "Demo Run.macro" and runs it
(its text goes in at the prompter's caret), and the quick save (Ctrl+Shift+S) writes news.txt with it."""
import re

from beside_script import expect_only_script, expect_script_kept, expect_titled, open_script, script_in_own_folder
from macro_editor import compiled_macro

SCRIPT = b"The weather today is mild.\n"
LINE = b"Good evening. "


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    macros = compiled_macro(j, "untitled.macro").parent
    j.step("open the script")
    folder_files = open_script(j, script, "The weather today is mild.")

    j.step("a new macro with one command")
    j.menu("Scroll", "Macros", "New Macro")
    editor = j.wait_window("Macro Editor")
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.settle()
    # The caret stands at the start of the end line.
    j.type('InsertText "Good evening. "\n')
    j.wait_text('InsertText "Good evening. "', editor.rect)

    j.step("compiling the untitled macro asks where")
    j.menu("Scroll", "Macros", "Compile Macro")
    dialog = j.new_window({j.prompter.xid, editor.xid}, "a save dialog for the untitled macro")
    text = j.offered(dialog)
    j.save_shot("untitled-macro-dialog")
    j.expect(re.search(r"untitled\s*\.\s*macro", text), 'the dialog to offer the name "untitled.macro"',
             f"it reads:\n{text}")
    j.expect(re.search(r"Orvalis\s*/\s*Macros", text), "the dialog to open in the macros folder",
             f"it reads:\n{text}")
    j.expect(re.search(r"Macros\s*\(\s*\*\s*\.\s*macro\s*\)", text), 'the file type "Macros (*.macro)"',
             f"it reads:\n{text}")
    j.expect("news" not in text.lower(), "the dialog not to offer the script's name", f"it reads:\n{text}")
    j.expect(not re.search(r"/\s*shows\b", text), "the dialog not to open in the script's folder",
             f"it reads:\n{text}")
    j.key("Return")
    untitled = j.wait_file(compiled_macro(j, "untitled.macro"), lambda b: LINE in b,
                           what="the compiled macro saved as offered, in the macros folder")
    j.wait_until(lambda: not dialog.viewable, "the save dialog to close")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("named Demo Run, it compiles straight into the macros folder")
    name_line = j.wait_text('<M "untitled.macro">', editor.rect)
    j.click(*name_line.center)
    j.key("Home", "shift+End")
    j.type('<M "Demo Run">')
    j.wait_text('<M "Demo Run">', editor.rect)
    windows_before = {w.xid for w in j.shown_windows()}
    j.menu("Scroll", "Macros", "Compile Macro")
    j.wait_file(compiled_macro(j, "Demo Run.macro"), lambda b: LINE in b, what='"Demo Run.macro" in the macros folder')
    j.settle()
    j.expect({w.xid for w in j.shown_windows()} <= windows_before, "no dialog for a named macro", j.describe)
    j.expect(not compiled_macro(j, "Demo Run").exists(), 'no file "Demo Run" without the ending',
             lambda: str(sorted(p.name for p in macros.iterdir())))
    j.expect(compiled_macro(j, "untitled.macro").read_bytes() == untitled,
             "the untitled macro's file left as it was", "it changed")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("Run Macro runs Demo Run")
    j.menu("Scroll", "Macros", "Run Macro", "Demo Run.macro")
    # The macro editor may stand over the end of the line.
    j.wait_text("Good evening. The weather", j.prompter.rect)
    j.save_shot("ran")
    expect_titled(j, script)

    j.step("the quick save writes the script")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == LINE + SCRIPT, what="news.txt saved with the macro's text in front")
    expect_only_script(j, script)
