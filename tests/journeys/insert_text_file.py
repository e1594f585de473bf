"""A second file's text goes into the script at the caret: File > Insert Text File… with the caret after the
script's first sentence, and a big-endian UTF-16 file (byte-order mark, line feeds) chosen in the dialog; the
text shows in the prompter, typing goes on after it, and Ctrl+Shift+S writes the script in its own encoding
and line ends (UTF-8 with CR LF) with the inserted text where the caret was. The inserted file is left
alone."""
# Big-endian UTF-16 with its byte-order mark.
INSERTED = b"\xfe\xff" + "Café news.\nSecond inserted line. ".encode("utf-16-be")


def run(j):
    extra = j.home / "Sources" / "extra.txt"
    extra.parent.mkdir()
    extra.write_bytes(INSERTED)
    j.step("start with the script")
    script = j.start_script("main.txt", b"Start. End.\r\n", shows="Start.")
    text = j.text_rect()
    j.wait_text("Start. End.", text)

    j.step("caret after the first sentence, insert the file")
    j.key("ctrl+Home", *["Right"] * len("Start. "))
    j.menu("File", "Insert Text File")
    j.file_dialog(extra, title="Choose a file whose text to insert")
    j.wait_text("Second inserted line.", text)
    j.wait_text("Start. Café news.", text)

    j.step("type after the inserted text and quick save")
    j.type("Typed ")
    j.key("ctrl+shift+s")
    want = "Start. Café news.\r\nSecond inserted line. Typed End.\r\n".encode()
    j.wait_file(script, lambda b: b == want, what=f"the script saved as {want!r}")
    j.expect_bytes(extra, INSERTED, "the inserted file untouched")
    j.wait_window("main.txt")
