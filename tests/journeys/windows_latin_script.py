"""A script written on Windows in its own encoding (Windows-1252, CR-LF line ends) reads as it was written:
started with it, its curly quotes, dash and accents show, and Select All with Copy puts them on the clipboard
as UTF-8 with a line feed after each line, as other programs read it. Saved under another name, the copy is
the file byte for byte."""

TEXT = "\u201cCaf\u00e9 cr\u00e8me\u201d \u2013 don\u2019t forget.\r\nNa\u00efve \u00e9t\u00e9.\r\n"
SOURCE = TEXT.encode("cp1252")


def run(j):
    j.step("start with the Windows script")
    script = j.start_script("windows.txt", SOURCE, shows="forget.")
    j.save_shot("script")

    j.step("select all and copy")
    j.key("ctrl+a")
    j.key("ctrl+c")
    want = TEXT.replace("\r\n", "\n").encode("utf-8")
    j.wait_until(lambda: j.clipboard() == want, f"the clipboard to hold {want!r}",
                 saw=lambda: f"it holds {j.clipboard()!r}")

    j.step("save under another name")
    j.key("ctrl+s")
    copy = j.home / "copy.txt"
    j.file_dialog(copy)
    j.wait_file(copy, what="the copy saved")
    j.wait_window("copy.txt")
    j.expect_bytes(copy, SOURCE, "the copy to be windows.txt byte for byte, in Windows-1252 with CR-LF")
    j.expect_bytes(script, SOURCE, "windows.txt untouched")
