"""The format palette as the journeys open it: a short script started and Windows > Format Palette chosen."""


def open_format_palette(j):
    """Starts the program with a two-line script, opens the format palette and answers its window once it has
    settled."""
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Format Palette")
    palette = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                         if w.xid not in before and w.title == "Format"), None),
                           "a new window titled 'Format'")
    j.settle()
    return palette
