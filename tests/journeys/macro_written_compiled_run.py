"""A macro written, compiled and run from the menu: Scroll > Macros > New Macro opens the macro editor on a
new macro's frame; its name line is typed over to name it "greeting.macro" and a command line typed above
its end line (InsertText "Good evening. "). Scroll > Macros > Compile Macro writes the compiled macro into
the macros folder under that name; Scroll > Macros > Run Macro lists it, and choosing it types the text at
the prompter's caret. A quick save (Ctrl+Shift+S) writes the script with the text in front, nothing else
changed."""
from macro_editor import compiled_macro, new_macro

SCRIPT = b"The weather today is mild.\n"


def run(j):
    compiled = compiled_macro(j, "greeting.macro")
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="The weather today is mild.")

    j.step("a new macro, named, with its command")
    new_macro(j, "greeting.macro", 'InsertText "Good evening. "')
    j.save_shot("written")

    j.step("compile it")
    j.menu("Scroll", "Macros", "Compile Macro")
    j.wait_file(compiled, lambda b: len(b) > 0, what="the compiled macro in the macros folder")

    j.step("run it from the Run Macro menu")
    j.menu("Scroll", "Macros", "Run Macro", "greeting.macro")
    # The macro editor may stand over the end of the line.
    j.wait_text("Good evening. The weather", j.prompter.rect)
    j.save_shot("ran")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = b"Good evening. " + SCRIPT
    j.wait_file(script, lambda b: b == want, what="the script saved with the macro's text in front")
