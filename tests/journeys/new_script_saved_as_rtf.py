"""A new script can be saved as RTF: File > New, two lines typed (in the prompter's bold face), the first word
made italic from Format > Style > Italic, then Save… under a name ending in ".rtf". The file is RTF (its control
words say so), reads back as the two lines, all of it bold and exactly the first word italic; the title names
it. Another program's RTF reader (unrtf, to HTML) reads the file the same way: the two lines, all bold, exactly
the first word italic."""
from rtf_words import rtf_characters
from unrtf_reader import unrtf_characters


def expect_faces(j, chars, reader, data):
    """`chars` ([(character, bold, italic)] as `reader` read news.rtf) hold the two typed lines, all bold, with
    exactly the first word italic."""
    body = "".join(c for c, _, _ in chars).rstrip("\n")
    j.expect(body == "Tonight the weather.\nTomorrow the sport.", f"{reader} to read the two typed lines",
             f"it reads {body!r} from {data!r}")
    italic = "".join(c if i else "_" for c, _, i in chars).rstrip("\n_")
    j.expect(italic == "Tonight", f"{reader} to read exactly 'Tonight' italic", f"italic: {italic!r} in {data!r}")
    plain = "".join(c for c, b, _ in chars if not b and c != "\n")
    j.expect(not plain, f"{reader} to read all of the text bold, as typed", f"not bold: {plain!r} in {data!r}")


def run(j):
    j.step("start and type a new script")
    j.start()
    j.menu("File", "New")
    j.wait_window("Untitled")
    j.type("Tonight the weather.\nTomorrow the sport.")
    text = j.text_rect()
    j.wait_text("Tomorrow the sport.", text)

    j.step("make the first word italic")
    j.key("ctrl+Home")
    j.key(*["shift+Right"] * len("Tonight"))
    j.menu("Format", "Style", "Italic")

    j.step("save as RTF")
    j.key("ctrl+s")
    target = j.home / "news.rtf"
    j.file_dialog(target)
    j.wait_file(target, lambda b: b.rstrip().endswith(b"}"), what="news.rtf written to its end")
    j.wait_window("news.rtf")
    data = target.read_bytes()
    j.expect(data.startswith(rb"{\rtf1"), "news.rtf to be RTF", repr(data[:200]))
    expect_faces(j, rtf_characters(data), "the RTF's control words", data)

    j.step("another program's RTF reader reads it the same")
    expect_faces(j, unrtf_characters(target), "unrtf", data)
