"""Copy and paste in the macro editor: Scroll > Macros > New Macro, the macro named "twice.macro" on its name
line and a command line typed above its end line (InsertText "Hello. "), the line selected with Shift+Up,
copied (Ctrl+C), the caret put after it (Right) and the copy pasted (Ctrl+V), so the macro holds the line
twice. Compiled (Scroll > Macros > Compile Macro) and run from Scroll > Macros > Run Macro, it types the
text twice at the prompter's caret, and a quick save (Ctrl+Shift+S) writes the script with both in
front."""
from macro_editor import compiled_macro, new_macro

SCRIPT = b"The weather today is mild.\n"


def run(j):
    compiled = compiled_macro(j, "twice.macro")
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="The weather today is mild.")

    j.step("a new macro named, with one command line")
    new_macro(j, "twice.macro", 'InsertText "Hello. "')

    j.step("copy the line and paste it under itself")
    j.key("shift+Up", "ctrl+c", "Right", "ctrl+v")
    j.settle()
    j.save_shot("pasted")

    j.step("compile and run it")
    j.menu("Scroll", "Macros", "Compile Macro")
    j.wait_file(compiled, lambda b: len(b) > 0, what="the compiled macro in the macros folder")
    j.menu("Scroll", "Macros", "Run Macro", "twice.macro")
    j.wait_text("Hello.", j.prompter.rect)
    j.settle()

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = b"Hello. Hello. " + SCRIPT
    j.wait_file(script, lambda b: b == want, what="the script saved with the macro's text twice in front")
