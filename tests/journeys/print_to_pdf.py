"""Printing without a printer makes a PDF file: Ctrl+P first asks for the page setup (Landscape chosen), then
the print dialog offers "Print to File (PDF)" named after the script, beside it, and Print writes it: landscape
pages holding every line of the script once, in order, in the prompter's bold face. A second Ctrl+P, after more
typing, goes straight to the print dialog and prints the new text on the kept landscape pages."""
import re
import subprocess

LINES = [f"Headline number {n} of the evening." for n in range(1, 81)]


def pdf_pages(path):
    """Each page's size in points."""
    out = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", str(path)], capture_output=True, text=True).stdout
    return [(float(w), float(h)) for w, h in re.findall(r"Page +\d+ size: +([\d.]+) x ([\d.]+)", out)]


def pdf_words(path):
    out = subprocess.run(["pdftotext", str(path), "-"], capture_output=True, text=True).stdout
    return out.split()


def pdf_fonts(path):
    return subprocess.run(["pdffonts", str(path)], capture_output=True, text=True).stdout


def print_now(j):
    """Prints from the print dialog in front with its default button, as Return does."""
    dialog = j.wait_window_placed(re.compile(r"^Print$"), what="the print dialog")
    j.wait_active(dialog, "the print dialog to have the keys")
    j.wait_text("Print to File (PDF)", dialog.rect)
    j.key("Return")
    j.wait_no_window(re.compile(r"^Print$"))


def wait_pdf(j, path):
    j.wait_file(path, lambda b: b.startswith(b"%PDF") and b.rstrip().endswith(b"%%EOF"),
                what=f"a whole PDF file at {path}", timeout=60)


def check_pdf(j, path, lines):
    pages = pdf_pages(path)
    j.expect(len(pages) > 1, "the script printed on more than one page", f"pages: {pages}")
    j.expect(all(w > h for w, h in pages), "every page landscape", f"page sizes: {pages}")
    want = " ".join(lines).split()
    words = pdf_words(path)
    # Pages of whole lines: no line is cut at a page's foot and drawn again at the next page's head.
    j.expect(words == want, "the PDF to hold every word of the script once, in order",
             f"{len(words)} words: {' '.join(words)[:600]}")
    j.expect("Bold" in pdf_fonts(path), "the text printed in the prompter's bold face", pdf_fonts(path))


def run(j):
    pdf = j.home / "news.pdf"
    j.step("start with the script")
    j.start_script("news.txt", "\n".join(LINES) + "\n")

    j.step("Ctrl+P: page setup, landscape")
    j.key("ctrl+p")
    setup = j.wait_window_placed("Page Setup")
    spot = j.wait_until(lambda: j.find_text("Landscape", setup.rect), "the Landscape choice")
    j.click(*spot.center)
    # OK is the dialog's default: Return takes the landscape pages.
    j.wait_keys_in(setup, "the keys in Page Setup")
    j.key("Return")
    j.wait_closed(setup, "Return to close Page Setup")

    j.step("print to the PDF file")
    print_now(j)
    wait_pdf(j, pdf)
    check_pdf(j, pdf, LINES)

    j.step("type more and print again")
    pdf.unlink()
    j.key("ctrl+End")
    j.type("Goodnight from the newsroom.")
    j.key("ctrl+p")
    print_now(j)
    wait_pdf(j, pdf)
    check_pdf(j, pdf, LINES + ["Goodnight from the newsroom."])
