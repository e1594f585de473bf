"""An RTF script stays RTF with its styles: an RTF document named on the command line, its first word
selected with Shift+Right and made bold from Format > Style > Bold, then Ctrl+Shift+S; the file is still
RTF, holds the same text in the same font and size, and exactly the first word is bold."""
import re

SOURCE = (rb"{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Helvetica;}}"
          b"\r\n"
          rb"\f0\fs48 Tonight the weather.\par" b"\r\n"
          rb"Tomorrow the sport.\par" b"\r\n}")
TEXT = "Tonight the weather.\nTomorrow the sport.\n"

# Groups that hold no body text: tables, document information, pictures, headers and footers.
DESTINATIONS = {b"fonttbl", b"colortbl", b"stylesheet", b"info", b"pict", b"header", b"footer", b"listtable",
                b"listoverridetable", b"generator"}
TOKEN = re.compile(rb"\\([a-zA-Z]+)(-?\d+)? ?|\\'([0-9a-fA-F]{2})|\\(.)|([{}])|([^\\{}\r\n]+)|[\r\n]+", re.S)


def group_at(data, start):
    """The group that opens at `start`, braces and all."""
    depth = 0
    i = start
    while i < len(data):
        c = data[i:i + 1]
        if c == b"\\":
            i += 2
            continue
        depth += {b"{": 1, b"}": -1}.get(c, 0)
        i += 1
        if depth == 0:
            break
    return data[start:i]


def font_names(data):
    start = data.find(rb"{\fonttbl")
    if start < 0:
        return {}
    table = group_at(data, start)
    return {int(n): name.strip().decode("cp1252")
            for n, name in re.findall(rb"\\f(\d+)(?:\\[a-z]+-?\d* ?)*([^;\\{}]*);", table)}


def read_rtf(data):
    """The characters of an RTF document's body, each with the bold face, the size in half points and the
    font name in force where it stands."""
    fonts = font_names(data)
    default_font = re.search(rb"\\deff(\d+)", data)
    default_font = int(default_font.group(1)) if default_font else None
    state = {"b": False, "fs": 24, "f": default_font, "uc": 1}
    stack = []
    chars = []
    skip_depth = None
    pending = 0

    def put(text):
        nonlocal pending
        for c in text:
            if pending:
                pending -= 1
            else:
                chars.append((c, state["b"], state["fs"], fonts.get(state["f"], state["f"])))

    for t in TOKEN.finditer(data):
        word, num, hexa, symbol, brace, text = t.groups()
        if brace == b"{":
            stack.append(dict(state))
        elif brace == b"}":
            state = stack.pop() if stack else state
            if skip_depth is not None and len(stack) < skip_depth:
                skip_depth = None
        elif skip_depth is not None:
            continue
        elif word in DESTINATIONS or symbol == b"*":
            skip_depth = len(stack)
        elif word is not None:
            n = int(num) if num is not None else None
            if word == b"b":
                state["b"] = n != 0
            elif word == b"fs":
                state["fs"] = n
            elif word == b"f":
                state["f"] = n
            elif word == b"plain":
                state.update(b=False, fs=24, f=default_font)
            elif word == b"uc":
                state["uc"] = n
            elif word in (b"par", b"line"):
                put("\n")
            elif word == b"tab":
                put("\t")
            elif word == b"u":
                put(chr(n % 65536))
                pending = state["uc"]
        elif symbol in (b"\\", b"{", b"}"):
            put(symbol.decode())
        elif symbol == b"~":
            put("\u00a0")
        elif hexa is not None:
            put(bytes([int(hexa, 16)]).decode("cp1252"))
        elif text is not None:
            put(text.decode("cp1252"))
    return chars


def run(j):
    j.step("start with the RTF script")
    script = j.start_script("story.rtf", SOURCE, shows="Tomorrow the sport.")

    j.step("make the first word bold")
    j.key("ctrl+Home")
    j.key(*["shift+Right"] * len("Tonight"))
    j.menu("Format", "Style", "Bold")

    j.step("quick save")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b != SOURCE, what="the script saved again")
    j.wait_until(lambda: script.read_bytes().rstrip().endswith(b"}"), "the RTF document written to its end",
                 saw=lambda: repr(script.read_bytes()[-200:]))
    data = script.read_bytes()
    j.expect(data.startswith(rb"{\rtf1"), "the script saved as RTF", repr(data[:200]))
    chars = read_rtf(data)
    text = "".join(c for c, *_ in chars)
    # A last paragraph mark may or may not be written for the empty line after the last paragraph.
    j.expect(text.rstrip("\n") == TEXT.rstrip("\n"), f"the saved RTF to read {TEXT!r}", repr(text))
    bold = "".join(c if b else "_" for c, b, _, _ in chars).rstrip("\n_")
    j.expect(bold == "Tonight", "exactly 'Tonight' bold", f"bold: {bold!r} in {data!r}")
    sizes = {fs for c, _, fs, _ in chars if c != "\n"}
    j.expect(sizes == {48}, "the text still 24 points (\\fs48)", f"sizes in half points: {sizes}")
    faces = {f for c, _, _, f in chars if c != "\n"}
    j.expect(faces == {"Helvetica"}, "the text still in Helvetica", f"fonts: {faces} in {data!r}")
    j.wait_window("story.rtf")
