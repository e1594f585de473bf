"""Saving the macro editor's text never turns the script into it: with long.txt open, a new macro saved from
Scroll > Macros > Save Macro Source… as m2.txt lands in m2.txt with the macro's text, line for line as the
editor shows a new macro (its start, name, description and end); then File > Revert to
Saved still shows long.txt's own text under its title, and the quick save (Ctrl+Shift+S) writes long.txt,
its side file untouched."""

SCRIPT = b"The long script, line one.\nLine two.\n"
# A new macro as the editor shows it, line by line.
NEW_MACRO = ["<Orvalis Macro>", '<M "untitled.macro">', '<D "">', "", "<End>"]


def macro_lines(data):
    """The lines of a saved macro text, whichever line ends it was written with."""
    return data.decode("mac_roman").replace("\r\n", "\n").replace("\r", "\n").rstrip("\n").split("\n")


def run(j):
    script = j.start_script("long.txt", SCRIPT)
    j.step("save a bookmark so the script has a side file")
    j.key("alt+1")
    j.key("ctrl+shift+s")
    # Named exactly: while the save runs, its temporary file stands beside the script too.
    side = j.home / "long.txt.rsrc"
    j.wait_file(side, lambda b: len(b) > 0, what="the script's side file")

    j.step("a new macro saved as m2.txt")
    j.menu("Scroll", "Macros", "New Macro")
    editor = j.wait_window("Macro Editor")
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.menu("Scroll", "Macros", "Save Macro Source")
    source = j.home / "Macros" / "m2.txt"
    source.parent.mkdir()
    j.file_dialog(source)
    data = j.wait_file(source, lambda b: b"untitled.macro" in b, what="the macro's text in m2.txt")
    j.expect(macro_lines(data) == NEW_MACRO, f"m2.txt to hold the new macro's lines {NEW_MACRO}",
             f"it holds {data!r}")
    j.expect_bytes(script, SCRIPT, "long.txt untouched by the macro's save")

    j.step("Revert to Saved shows the script")
    # A click into the script's text gives it the keys back from the editor floating over it.
    text = j.text_rect()
    j.click(text.x + 40, text.y + 10)
    j.menu("File", "Revert to Saved")
    j.settle()
    j.expect(j.find_window("long.txt") is not None, "the prompter still titled long.txt", j.describe)
    j.wait_text("The long script, line one.", j.text_rect())
    j.expect(not j.shows_text("untitled.macro", j.text_rect()), "no macro text in the prompter",
             lambda: j.screen_text(j.text_rect()))

    j.step("the quick save writes long.txt")
    j.key("ctrl+End")
    j.type("Line three.")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b"Line three.", what="long.txt saved with the new line")
    j.expect(side.exists(), "the script's side file still there", "it is gone")
