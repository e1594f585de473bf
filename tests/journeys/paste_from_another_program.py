"""Text copied in another program pastes into the script as it was written there, and text copied from the
script reaches other programs as they expect it. Another program copies UTF-8 text with accents, curly quotes
and a dash whose lines end in CR LF; the user puts the caret at the start of the script's second line and
pastes (Ctrl+V); the other program then copies lines ending in a bare line feed and the user pastes them at
the end. Ctrl+Shift+S writes the script (a UTF-8 file with CR LF line ends) with both pastes where the caret
was, every character as copied and every line, the pasted ones too, ending in one CR LF: nothing doubled,
nothing bare. Then the user selects from the first pasted line to the end and copies it (Ctrl+C): another
program reading the clipboard gets that text in UTF-8 with its lines ending in a line feed."""

SCRIPT = b"Opening line.\r\nClosing line.\r\n"
FIRST_COPY = "Café “news” tonight.\r\nThe crème brûlée – sold out.\r\n".encode()
SECOND_COPY = "‘Quoted’ line one.\nNaïve line two.".encode()


def run(j):
    j.step("start with a script whose lines end in CR LF")
    script = j.start_script("rundown.txt", SCRIPT, shows="Closing line.")

    j.step("another program copies lines ending in CR LF; paste them before the second line")
    j.copy_from_another_program(FIRST_COPY)
    j.key("ctrl+Home", "Down", "ctrl+v")
    # The paste has happened before the other program copies again.
    j.wait_text("sold out.", j.prompter.rect)

    j.step("another program copies lines ending in LF; paste them at the end")
    j.copy_from_another_program(SECOND_COPY)
    j.key("ctrl+End", "ctrl+v")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = ("Opening line.\r\nCafé “news” tonight.\r\nThe crème brûlée – sold out.\r\nClosing line.\r\n"
            "‘Quoted’ line one.\r\nNaïve line two.").encode()
    j.wait_file(script, lambda b: b == want, what=f"the script saved as {want!r}")
    j.save_shot("pasted")

    j.step("copy from the first pasted line to the end; another program reads the clipboard")
    j.key("ctrl+Home", "Down", "ctrl+shift+End", "ctrl+c")
    copied = ("Café “news” tonight.\nThe crème brûlée – sold out.\nClosing line.\n‘Quoted’ line one.\n"
              "Naïve line two.").encode()
    j.wait_until(lambda: j.clipboard() == copied, f"the clipboard to hold {copied!r}",
                 saw=lambda: f"it holds {j.clipboard()!r}")
    j.wait_window("rundown.txt")
