"""A script named in Chinese letters, 会议稿.txt, is named by its own letters in the save question: with a
"!" typed at its end, quitting (Ctrl+Q) asks about its changes, and the line naming the script draws the
three letters before ".txt" as letters, each its own shape, never the boxes drawn for characters no font
has, nor question marks standing in for them. Return saves the "!" into 会议稿.txt."""
from PIL import ImageOps

from harness import Rect
from questions import save_question

NAME = "会议稿.txt"
TEXT = b"Good evening.\n"
# The question's line naming the script: top, left, bottom, right in its content.
NAME_ITEM = (16, 72, 34, 422)
# Ink stronger than this (of 255) counts as a mark's.
INK = 60


def marks(picture):
    """The picture's marks from the left, each its ink (0 for the paper, up to 255) in a run of columns
    holding ink, cut to the rows that hold it."""
    gray = ImageOps.invert(picture.convert("L"))
    paper = max(gray.getcolors(1 << 16))[1]
    ink = gray.point(lambda v: max(0, v - paper) * 255 // max(1, 255 - paper))
    inked = [max(ink.crop((x, 0, x + 1, ink.height)).getdata()) > INK for x in range(ink.width)]
    found, start = [], None
    for x, dark in enumerate(inked + [False]):
        if dark and start is None:
            start = x
        elif not dark and start is not None:
            mark = ink.crop((start, 0, x, ink.height))
            found.append(mark.crop(mark.point(lambda v: 255 if v > INK else 0).getbbox()))
            start = None
    return found


def boxed(mark):
    """Whether the mark is framed by ink on all four sides: the box (empty or holding the character's code)
    drawn for a character the fonts lack. A letter's strokes never cover its whole outline."""
    if mark.width < 5 or mark.height < 8:
        return False
    pixels = mark.load()
    w, h = mark.size
    edge = ([(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)]
            + [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)])
    return sum(1 for p in edge if pixels[p] > INK) >= 0.85 * len(edge)


def rows(mark):
    """The share of the mark's ink in each of its rows. A letter is drawn at a fraction of a pixel across
    but on whole rows: one letter drawn twice has the same rows, whatever its columns."""
    data = list(mark.getdata())
    sums = [sum(data[y * mark.width:(y + 1) * mark.width]) for y in range(mark.height)]
    total = max(1, sum(sums))
    return [v / total for v in sums]


def same_shape(a, b):
    """Whether two marks are one shape drawn twice: as tall, within a pixel as wide, their ink spread over
    their rows alike."""
    if a.height != b.height or abs(a.width - b.width) > 1:
        return False
    return sum(abs(x - y) for x, y in zip(rows(a), rows(b))) <= 0.2


def shapes(found):
    """The marks' distinct shapes."""
    kinds = []
    for mark in found:
        if not any(same_shape(kind, mark) for kind in kinds):
            kinds.append(mark)
    return kinds


def run(j):
    j.step("open the script and change it")
    script = j.start_script(NAME, TEXT, shows="Good evening.")
    j.key("ctrl+End")
    j.type("!")

    j.step("quit: the save question names the script")
    j.key("ctrl+q")
    box = save_question(j)
    j.save_shot("question")
    top, left, bottom, right = NAME_ITEM
    line = j.shot(Rect(box.rect.x + left, box.rect.y + top, right - left, bottom - top))
    line.save(j.out / "name-line.png")
    found = marks(line)
    # The full stop of ".txt": the last mark no more than a few pixels each way. The name stands before it.
    dots = [i for i, m in enumerate(found) if m.width <= 3 and m.height <= 3]
    j.expect(dots, 'a full stop in the line naming the script, as in ".txt"', "none: see name-line.png")
    letters = found[:dots[-1]]
    j.expect(not any(boxed(m) for m in letters), "the letters of the name drawn, not boxes for letters no font "
             "has", f"{sum(boxed(m) for m in letters)} of its {len(letters)} marks are boxes: see name-line.png")
    kinds = shapes(letters)
    # Three letters, each a shape of its own (a letter of two parts may read as two marks); question marks
    # or boxes in their place are one shape over and over.
    j.expect(len(kinds) >= 3, "the name's three letters, each a shape of its own",
             f"{len(letters)} marks of {len(kinds)} shapes before the full stop: see name-line.png")

    j.step("Return saves the script under its name")
    j.key("Return")
    j.wait_exit()
    j.wait_file(script, lambda b: b == TEXT + b"!", what=f"{NAME} saved with the typed mark")
