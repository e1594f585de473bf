"""The rows of a tool window's list as the screen shows them, for the journeys that read a list in its
rectangle: the chosen row (light words on a dark band) turned dark on light like the others, the bands that
hold writing, and which of some wanted rows are shown, top to bottom."""
import re


def readable(picture):
    """The list's picture with the chosen row's light words on a dark band turned dark on light, as the
    other rows are, so that every row reads alike."""
    gray = picture.convert("L")
    out = gray.copy()
    for y in range(gray.height):
        line = [gray.getpixel((x, y)) for x in range(gray.width)]
        if sum(line) / len(line) < 110:
            for x, v in enumerate(line):
                out.putpixel((x, y), 255 - v)
    return out.convert("RGB")


def text_rows(picture):
    """The bands of a list's picture that hold dark writing, (top, bottom), one per listed row."""
    gray = readable(picture).convert("L")
    inked = [any(gray.getpixel((x, y)) < 100 for x in range(4, gray.width - 4)) for y in range(gray.height)]
    bands, start = [], None
    for y, ink in enumerate(inked + [False]):
        if ink and start is None:
            start = y
        elif not ink and start is not None:
            bands.append((start, y))
            start = None
    return bands


def _words(text):
    return re.sub(r"[^a-z0-9]+", " ", text.lower()).strip()


def shown_rows(j, rect, wanted):
    """Which of the `wanted` rows the list in `rect` shows, each as (text, rectangle on the screen), top to
    bottom; a row counts when a line reads it exactly, case, spacing and punctuation aside."""
    lines = j.lines_of_text(rect, picture=readable(j.shot(rect)))
    found = []
    for want in wanted:
        place = next((r for text, r in lines if _words(text) == _words(want)), None)
        if place:
            found.append((want, place))
    return sorted(found, key=lambda row: row[1].y)


def reads_rows(j, rect, wanted, want):
    """Whether the list shows exactly the rows `want` of the `wanted` ones, in that order top to bottom."""
    return [text for text, _ in shown_rows(j, rect, wanted)] == list(want)
