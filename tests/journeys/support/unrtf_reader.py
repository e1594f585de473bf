"""An RTF document as another program reads it: unrtf (a reader written apart from this program) turns it into
HTML, and the HTML gives the body's characters, each with whether it shows bold and whether italic."""
import subprocess
from html.parser import HTMLParser

_BOLD = {"b", "strong"}
_ITALIC = {"i", "em"}


class _Faces(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.bold = self.italic = 0
        self.in_body = False
        self.chars = []

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.in_body = True
        elif tag in _BOLD:
            self.bold += 1
        elif tag in _ITALIC:
            self.italic += 1
        elif tag in ("br", "p") and self.in_body and self.chars:
            self.chars.append(("\n", self.bold > 0, self.italic > 0))

    def handle_endtag(self, tag):
        if tag == "body":
            self.in_body = False
        elif tag in _BOLD:
            self.bold = max(0, self.bold - 1)
        elif tag in _ITALIC:
            self.italic = max(0, self.italic - 1)

    def handle_data(self, data):
        if not self.in_body:
            return
        # Line ends in the HTML source are layout only: the document's own breaks come as <br> or <p>.
        for c in data.replace("\r", "").replace("\n", ""):
            self.chars.append((c, self.bold > 0, self.italic > 0))


def unrtf_characters(path):
    """[(character, bold, italic)] of the body of the RTF file at `path` as unrtf reads it; line breaks and
    paragraphs are "\\n". Raises CalledProcessError when unrtf cannot read the file."""
    html = subprocess.run(["unrtf", "--html", str(path)], capture_output=True, check=True, timeout=30).stdout
    parser = _Faces()
    parser.feed(html.decode("utf-8", errors="replace"))
    parser.close()
    return parser.chars
