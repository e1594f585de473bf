"""The body text of an RTF document read from its control words, each character with whether it is bold and
whether italic: what a journey checks of an RTF file the program wrote."""
import re

# Groups that hold no body text: tables, document information, pictures, headers and footers.
_SKIPPED = {b"fonttbl", b"colortbl", b"stylesheet", b"info", b"pict", b"header", b"footer", b"listtable",
            b"listoverridetable", b"generator"}
_TOKEN = re.compile(rb"\\([a-zA-Z]+)(-?\d+)? ?|\\'([0-9a-fA-F]{2})|\\(.)|([{}])|([^\\{}\r\n]+)|[\r\n]+", re.S)


def rtf_characters(data):
    """[(character, bold, italic)] of the document's body; paragraphs and line breaks are "\\n"."""
    bold, italic, uc, pending = False, False, 1, 0
    stack, chars = [], []
    skip_depth = None

    def put(text):
        nonlocal pending
        for c in text:
            if pending:
                pending -= 1
            else:
                chars.append((c, bold, italic))

    for t in _TOKEN.finditer(data):
        word, num, hexa, symbol, brace, text = t.groups()
        if brace == b"{":
            stack.append((bold, italic, uc))
        elif brace == b"}":
            bold, italic, uc = stack.pop() if stack else (bold, italic, uc)
            if skip_depth is not None and len(stack) < skip_depth:
                skip_depth = None
        elif skip_depth is not None:
            continue
        elif word in _SKIPPED or symbol == b"*":
            skip_depth = len(stack)
        elif word is not None:
            n = int(num) if num is not None else None
            if word == b"b":
                bold = n != 0
            elif word == b"i":
                italic = n != 0
            elif word == b"plain":
                bold = italic = False
            elif word == b"uc":
                uc = n
            elif word in (b"par", b"line"):
                put("\n")
            elif word == b"tab":
                put("\t")
            elif word == b"u":
                put(chr(n % 65536))
                pending = uc
        elif symbol in (b"\\", b"{", b"}"):
            put(symbol.decode())
        elif hexa is not None:
            put(bytes([int(hexa, 16)]).decode("cp1252"))
        elif text is not None:
            put(text.decode("cp1252"))
    return chars
