"""Save… under a new name keeps the script's encoding: a UTF-16 script (little-endian, byte-order mark, CR LF)
with accented words, a line typed at its end, Ctrl+S and a new name in another folder typed into the dialog;
the new file holds the script in UTF-16 with its mark and CR LF, the title names it, the old file is left as
it was, and the next Ctrl+Shift+S writes the new file, not the old one."""
def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


def run(j):
    first = utf16("Bonjour à tous.\r\nLa météo de la journée.\r\n")
    j.step("start with the UTF-16 script")
    old = j.start_script("bulletin.txt", first)
    j.wait_text("La météo de la journée.", j.text_rect(width=1200))

    j.step("type a line, save under a new name in another folder")
    j.key("ctrl+End")
    j.type("Fin du bulletin.")
    new = j.home / "Archive" / "bulletin-friday.txt"
    new.parent.mkdir()
    j.key("ctrl+s")
    # The save dialog, not the prompter behind it (whose title names the script).
    j.file_dialog(new, title=lambda t: bool(t) and not t.endswith(".txt"))
    saved = utf16("Bonjour à tous.\r\nLa météo de la journée.\r\nFin du bulletin.")
    j.wait_file(new, lambda b: b == saved, what="the new file in UTF-16 with its mark and CR LF")
    j.wait_window("bulletin-friday.txt")
    j.expect_bytes(old, first, "the old file as it was")

    j.step("type more and quick save: the new file is written, the old one stays")
    j.wait_active(j.prompter, "the prompter to have the keys again")
    j.type(" Bon week-end.")
    j.key("ctrl+shift+s")
    j.wait_file(new, lambda b: b == saved + " Bon week-end.".encode("utf-16-le"),
                what="the new file saved with the typing")
    j.expect_bytes(old, first, "the old file as it was")
