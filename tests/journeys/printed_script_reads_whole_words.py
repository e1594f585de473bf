"""A script set large for the prompter prints as a readable copy: an RTF script in 200-point bold, kept in a
shared folder outside the home folder, is opened and printed with Ctrl+P (Return takes the page setup and
then the print dialog's "Print to File (PDF)"). The PDF lands beside the script, named after it, as the README
says; read back, it holds every word of the script once, in order, none cut in two, on a page or two of
12-point text rather than hundreds of pages of a few letters each, still in the script's bold face."""
import re
import subprocess

LINES = [
    "PRESENTER: Good morning, and welcome to the programme.",
    "Tonight's headlines: the harbour bridge reopens after repairs.",
    "PRESENTER: Meanwhile, the weather stays unsettled this morning.",
]


def rtf(lines):
    body = "\\par\n".join(lines)
    return ("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\b\\fs400 " + body + "\\par\n}").encode()


def pdf_words(path):
    return subprocess.run(["pdftotext", str(path), "-"], capture_output=True, text=True).stdout.split()


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", str(path)], capture_output=True, text=True).stdout
    found = re.search(r"^Pages:\s+(\d+)", info, re.M)
    return int(found.group(1)) if found else 0


def run(j):
    shared = j.out / "shared"
    shared.mkdir()
    script = shared / "closing.rtf"
    script.write_bytes(rtf(LINES))
    pdf = shared / "closing.pdf"

    j.step("open the 200-point script")
    j.start(script, wait_title="closing.rtf")
    j.wait_text("PRESENTER", j.prompter.rect)

    j.step("Ctrl+P: page setup, then print to the PDF file")
    j.key("ctrl+p")
    setup = j.wait_window_placed("Page Setup")
    j.wait_keys_in(setup, "the keys in Page Setup")
    j.key("Return")
    j.wait_closed(setup, "Return to close Page Setup")
    dialog = j.wait_window_placed(re.compile(r"^Print$"), what="the print dialog")
    j.wait_active(dialog, "the print dialog to have the keys")
    j.wait_text("Print to File (PDF)", dialog.rect)
    j.key("Return")
    j.wait_no_window(re.compile(r"^Print$"))

    j.step("the PDF beside the script, whole words on few pages")
    j.wait_file(pdf, lambda b: b.startswith(b"%PDF") and b.rstrip().endswith(b"%%EOF"),
                what=f"a whole PDF file beside the script at {pdf}", timeout=60)
    j.expect(not (j.home / "closing.pdf").exists(), "no PDF in the home folder", sorted(j.home.iterdir()))
    want = " ".join(LINES).split()
    words = pdf_words(pdf)
    j.expect(words == want, "every word of the script once, in order, none cut in two",
             f"{len(words)} words: {' '.join(words)[:600]}")
    pages = pdf_pages(pdf)
    j.expect(pages <= 2, "the script printed readably on a page or two", f"{pages} pages")
    fonts = subprocess.run(["pdffonts", str(pdf)], capture_output=True, text=True).stdout
    j.expect("Bold" in fonts, "the text printed in the script's bold face", fonts)
