"""A script written on another system keeps its line ends: a CRLF plain-text file named on the command line,
a line typed at its start (with a Return) and a word at its end, then Ctrl+Shift+S; the file is written at
once where it was opened, with no dialog, and holds the old bytes with the typed words, every line still
ending in CR LF, the new one included."""


def run(j):
    j.step("start with the script")
    script = j.start_script("rundown.txt", b"Line one of the rundown.\r\nLine two of the rundown.\r\n",
                            shows="Line two of the rundown.")

    j.step("type a line at the start and a word at the end")
    j.key("ctrl+Home")
    j.type("Opening.\n")
    j.key("ctrl+End")
    j.type("Closing.")
    j.wait_text("Closing.", j.prompter.rect)

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = b"Opening.\r\nLine one of the rundown.\r\nLine two of the rundown.\r\nClosing."
    j.wait_file(script, lambda b: b == want, what=f"the script saved as {want!r}")
    j.expect(len(j.shown_windows()) == 1, "no dialog: the quick save writes where the script was opened",
             j.describe)

    # Beside the script only its side file: no copy or half-written file is left behind.
    def beside():
        return sorted(p.name for p in script.parent.iterdir() if not p.name.startswith(".") and p.name != "run")

    j.wait_until(lambda: set(beside()) <= {"rundown.txt", "rundown.txt.rsrc"},
                 "only the script and its side file", saw=lambda: str(beside()))
    j.wait_window("rundown.txt")
