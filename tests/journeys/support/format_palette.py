"""The format palette as the journeys open it: Windows > Format Palette chosen over a started script, and
where its panels' headers stand in its column."""

HEADER_HEIGHT = 16   # a closed panel's header row in the palette's column
FIRST_HEADER = 16    # the first header's top, from the window's content top


def header_top(panel):
    """The top of the header of the panel at that place in the column (1 the first), from the window's content
    top, with every panel above it closed."""
    return FIRST_HEADER + (panel - 1) * HEADER_HEIGHT


def open_palette(j):
    """Opens the format palette over the script the program shows and answers its window once it has
    settled."""
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Format Palette")
    palette = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                         if w.xid not in before and w.title == "Format"), None),
                           "a new window titled 'Format'")
    j.settle()
    return palette


def open_format_palette(j):
    """Starts the program with a two-line script, opens the format palette and answers its window once it has
    settled."""
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    return open_palette(j)
