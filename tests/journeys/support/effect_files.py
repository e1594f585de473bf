"""The mandala and overlay files as the program writes them, read back for the journeys that save them: each
file is blocks of a header ("Mndl0001" for a mandala, "Over0001" for an overlay) followed by that record's
keywords and values, in the short keywords of the program's keyword tables."""
import re

MANDALA_HEADER = b"Mndl0001"
OVERLAY_HEADER = b"Over0001"

# An overlay's record: its layer, number and picture, its place (a point, or a place in the text), its
# alignment, size, whether it scrolls, how the text meets it, then its effects with their shares.
_OVERLAY = re.compile(r'(?P<layer>Undr|Ovr2) #(?P<number>\d+) "(?P<picture>[^"]*)" '
                      r'(?:AtXY -?\d+ -?\d+|Attc -?\d+) (?:ALft|ACnt|ARgt|APos) '
                      r'Wdth (?P<width>\d+) Hght (?P<height>\d+) (?:Stil|ScWT) (?:TOvr|TFlw) ?'
                      r'(?:(?:Plan|CKey -?\d+ -?\d+ -?\d+|KClr -?\d+ -?\d+ -?\d+) Pcnt \d+ ?)*')
# A mandala's record: "keyword value" lines ("\r " between them), from its number on.
_MANDALA_WORDS = {"CNum", "Selc", "Enab", "Anim", "Shap", "Even", "XCen", "YCen", "XRad", "YRad", "NPts", "Skip"}


def _blocks(data, header):
    """The texts after each header, or None when the bytes do not start with one."""
    if not data.startswith(header):
        return None
    return [b.decode("mac_roman") for b in data.split(header)[1:]]


def overlays_in(data):
    """The overlays an overlay file holds, each a dict of its layer, number, picture, width and height; or a
    text saying why the bytes are no overlay file."""
    blocks = _blocks(data, OVERLAY_HEADER)
    if blocks is None:
        return f"no overlay header: {data[:80]!r}"
    found = []
    for text in blocks:
        m = _OVERLAY.fullmatch(text)
        if not m:
            return f"an overlay block that is not an overlay's record: {text[:160]!r}"
        found.append({k: (int(v) if v.isdigit() else v) for k, v in m.groupdict().items()})
    return found


def mandalas_in(data):
    """How many mandalas a mandala file holds, or a text saying why the bytes are no mandala file: each block
    a mandala's record, from its number on, naming its shape and its points."""
    blocks = _blocks(data, MANDALA_HEADER)
    if blocks is None:
        return f"no mandala header: {data[:80]!r}"
    for text in blocks:
        words = {line.split(" ", 1)[0] for line in text.split("\r ")}
        if not text.startswith("CNum ") or not {"Shap", "NPts", "XRad"} <= words:
            return f"a mandala block that is not a mandala's record: {text[:160]!r}"
        if not words & _MANDALA_WORDS or "Wdth" in words:
            return f"a mandala block with another record's words: {text[:160]!r}"
    return len(blocks)


def mandala_records(data):
    """The records of a mandala file, each a dict of its keywords and their values (as text); or a text saying
    why the bytes are no mandala file."""
    count = mandalas_in(data)
    if not isinstance(count, int):
        return count
    records = []
    for text in _blocks(data, MANDALA_HEADER):
        record = {}
        for line in text.split("\r "):
            keyword, _, value = line.strip().partition(" ")
            record[keyword] = value.strip()
        records.append(record)
    return records
