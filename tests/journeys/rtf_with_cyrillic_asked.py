"""An RTF document with names in Cyrillic is asked about like any text the script cannot hold: with keep.txt
open, File > Open… chooses names.rtf and a question names its characters before anything is let go; Return
(Don't Open) keeps keep.txt. Opened anyway, the names show one "?" per letter. A word typed and a quick save
ask again before "?" is written over the file: Return (its default) leaves names.rtf as it was, and Ctrl+S
saves it, still RTF: another program's reader finds in it the names with their "?" and the word typed, line
for line."""
from unrtf_reader import unrtf_characters

SOURCE = (rb"{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Arial;}}"
          b"\r\n"
          rb"\f0\fs28 Cast: \'c8\'e2\'e0\'ed and Olga.\par" b"\r\n}")


def open_names(j, names):
    j.key("ctrl+o")
    j.file_dialog(names, title="Choose a script")


def run(j):
    names = j.home / "names.rtf"
    names.write_bytes(SOURCE)
    j.step("start with a script")
    keep = j.start_script("keep.txt", b"Keep me.\n", shows="Keep me.")
    text = j.text_rect()

    j.step("open the RTF: asked first, Return keeps the script")
    open_names(j, names)
    ask = j.question("cannot show", "Open it anyway?")
    said = " ".join(j.screen_text(ask.rect).split())
    j.expect("4 characters" in said, "the question to count the 4 Cyrillic letters", f"it reads: {said}")
    j.key("Return")
    j.wait_closed(ask, "the question to close")
    j.wait_window("keep.txt")
    j.wait_text("Keep me.", text)

    j.step("opened anyway, one ? per letter")
    open_names(j, names)
    j.question("cannot show")
    j.answer("Open Anyway")
    j.wait_window("names.rtf")
    j.wait_text("Cast: ???? and Olga.", text)

    j.step("a quick save asks first; Return leaves the file")
    j.key("ctrl+End")
    j.type(" Also")
    j.wait_text("Also", text)
    j.key("ctrl+shift+s")
    ask = j.question("Save anyway?")
    j.key("Return")
    j.wait_closed(ask, "the save question to close")
    j.key("ctrl+shift+s")
    ask = j.question("Save anyway?")
    j.expect_bytes(names, SOURCE, "names.rtf as it was after Return")

    j.step("Ctrl+S saves, as RTF")
    j.key("ctrl+s")
    j.wait_file(names, lambda b: b != SOURCE, what="names.rtf saved")
    data = names.read_bytes()
    j.expect(data.startswith(rb"{\rtf1"), "names.rtf saved as RTF", repr(data[:300]))
    lines = [line.strip() for line in "".join(c for c, _, _ in unrtf_characters(names)).split("\n")]
    want = ["Cast: ???? and Olga.", "Also"]
    j.expect([line for line in lines if line] == want, f"names.rtf to read, line for line, {want}",
             f"it reads {lines} from {data[:300]!r}")
    j.expect_bytes(keep, b"Keep me.\n", "keep.txt untouched")
