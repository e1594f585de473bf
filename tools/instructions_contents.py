#!/usr/bin/env python3
"""Writes the resource source of the instructions' companion file from the instructions text.

The companion holds a bookmark at each heading of the text, the headings as the bookmarks' names (the help
window lists them as its contents page) and the style runs (headings bold and larger, the rest plain).

What counts as a heading, so that a writer can follow it without counting anything:
  - the first line of the text (its title), or
  - a line that follows a blank line and is followed by a line that is not blank (the first line of its
    section),
  - not ending in a full stop, colon, comma, semicolon, question or exclamation mark,
  - not starting with a list mark ("-", "*" or "•"), and at most 60 characters long.
Every other line is body text.

Offsets count characters as the program reads the text: one byte a character, each line end one.

Usage: instructions_contents.py INSTRUCTIONS.txt OUTPUT.side
"""
import sys

MAX_HEADING = 60
SENTENCE_ENDS = ".:,;?!"
LIST_MARKS = ("-", "*", "\u2022")

# Style runs: line height, ascent, font (21, a sans serif), face, size and colour of headings and body.
HEADING_STYLE = "i16 18 i16 14 i16 21 u8 1 u8 0 i16 14 u16 0 u16 0 u16 24576"
BODY_STYLE = "i16 16 i16 12 i16 21 u8 0 u8 0 i16 12 u16 0 u16 0 u16 0"


def headings(text):
    """Answers [(offset, heading)] of the text, whose lines end in a line feed."""
    lines = text.split("\n")
    found, offset = [], 0
    for i, line in enumerate(lines):
        after = lines[i + 1] if i + 1 < len(lines) else ""
        opens_section = i == 0 or (lines[i - 1].strip() == "" and after.strip() != "")
        stripped = line.strip()
        if (opens_section and stripped and len(stripped) <= MAX_HEADING
                and stripped[-1] not in SENTENCE_ENDS and not stripped.startswith(LIST_MARKS)):
            found.append((offset, line))
        offset += len(line) + 1
    return found


def quoted(text):
    """The text as a resource source string: the compiler takes UTF-8 and writes it as the program's
    one-byte characters."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def source(text, name):
    try:
        text.encode("mac_roman")
    except UnicodeEncodeError as error:
        sys.exit(f"instructions_contents.py: {name} holds {text[error.start]!r}, which the program cannot show")
    found = headings(text)
    if not found:
        sys.exit(f"instructions_contents.py: {name} has no headings")
    for _, heading in found:
        if len(heading) > 255:
            sys.exit(f"instructions_contents.py: heading too long: {heading}")
    out = [
        "# Written from " + name + " by tools/instructions_contents.py: do not edit.",
        "resource 'BkMk' 128 \"Bookmarks\" {",
        "    type 'BkMk' u32 0x30303031",
    ]
    out += [f"    i32 {offset}" for offset, _ in found]
    out += ["}", "", "resource 'BmkN' 128 \"Bookmark Names\" {", "    type 'BkMk' u32 0x30303031",
            f"    i16 {len(found)}"]
    out += ["    pstring " + quoted(heading) for _, heading in found]
    out += ["}", "", "resource 'styl' 128 \"Styles\" {"]
    runs = []
    if found[0][0] > 0:
        runs.append(f"    i32 0 {BODY_STYLE}")
    for offset, heading in found:
        runs.append(f"    i32 {offset} {HEADING_STYLE}")
        runs.append(f"    i32 {offset + len(heading) + 1} {BODY_STYLE}")
    out.append(f"    u16 {len(runs)}")
    out += runs
    out.append("}")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as f:
        text = f.read().replace("\r\n", "\n").replace("\r", "\n")
    text = text.removeprefix("\ufeff")
    result = source(text, argv[1].rsplit("/", 1)[-1])
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write(result)


if __name__ == "__main__":
    main(sys.argv)
