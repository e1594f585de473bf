"""Copy and paste in the macro editor: Scroll > Macros > New Macro, the macro named "twice.macro" on its name
line and a command line typed above its end line (InsertText "Hello. "), the line selected with Shift+Up,
copied (Ctrl+C), the caret put after it (Right) and the copy pasted (Ctrl+V), so the macro holds the line
twice. Compiled (Scroll > Macros > Compile Macro) and run from Scroll > Macros > Run Macro, it types the
text twice at the prompter's caret, and a quick save (Ctrl+Shift+S) writes the script with both in
front."""

SCRIPT = b"The weather today is mild.\n"


def run(j):
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)
    compiled = j.home / ".local" / "share" / "Orvalis" / "Macros" / "twice.macro"
    j.step("open the script")
    j.start(script, wait_title="news.txt")
    j.wait_text("The weather today is mild.", j.prompter.rect)

    j.step("a new macro named, with one command line")
    j.menu("Scroll", "Macros", "New Macro")
    editor = j.wait_window("Macro Editor")
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.settle()
    # The caret stands at the start of the end line, three lines under the name line.
    j.key("Up", "Up", "Up", "shift+End")
    j.type('<M "twice.macro">')
    j.key("Down", "Down", "Down", "Home")
    j.type('InsertText "Hello. "\n')
    j.wait_text('InsertText "Hello. "', editor.rect)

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
