"""A letter-key macro: Scroll > Macros > New Macro, the new macro named "a.macro" with a command line
(InsertText "Good evening. ") and compiled with Scroll > Macros > Compile Macro, lands in the macros folder as
a.macro. Back in the prompter, Ctrl+Alt+A runs it: the text appears at the prompter's caret. A quick save
(Ctrl+Shift+S) writes the script with the text in front, nothing else changed."""
from macro_editor import compiled_macro, new_macro

SCRIPT = b"The weather today is mild.\n"


def run(j):
    compiled = compiled_macro(j, "a.macro")
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="The weather today is mild.")

    j.step("a new macro named for the letter A")
    new_macro(j, "a.macro", 'InsertText "Good evening. "')
    j.menu("Scroll", "Macros", "Compile Macro")
    j.wait_file(compiled, lambda b: len(b) > 0, what="the compiled a.macro in the macros folder")

    j.step("Ctrl+Alt+A in the prompter")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+alt+a")
    # The macro editor may stand over the end of the line.
    j.wait_text("Good evening. The weather", j.prompter.rect)
    j.save_shot("ran")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = b"Good evening. " + SCRIPT
    j.wait_file(script, lambda b: b == want, what="the script saved with the macro's text in front")
