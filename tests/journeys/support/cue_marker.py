"""The cue marker and the highlight at the cue as the screen shows them: the Layout pane of the Preferences
set up for them, and the rows of the marker (the orange arrow in the cue column at the left edge) and of
the highlighted line (red letters) measured in a screenshot."""

from PIL import Image

# Items of the Preferences dialog's Layout pane: top, left, bottom, right in its content area.
LAYOUT_TAB = (10, 224, 32, 328)
TO_THE_CUE = (66, 24, 84, 300)
HIGHLIGHT = (154, 110, 174, 290)
CUE_SHOWN = (210, 24, 228, 184)
CUE_POSITION = (236, 120, 256, 290)

# Where each cue position puts the marker, as a share of the text's height.
POSITIONS = {"Top": 0, "Upper quarter": 1 / 4, "Upper third": 1 / 3, "Middle": 1 / 2, "Lower third": 2 / 3,
             "Lower quarter": 3 / 4, "Bottom": 1}


def layout(j, position, highlight=None, show_cue=False, to_the_cue=False):
    """Opens the Preferences on their Layout pane, ticks what is asked, chooses the cue position (and the
    highlight) and closes them with OK."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(LAYOUT_TAB))
    j.wait_text("Show the cue marker", dialog.rect)
    if show_cue:
        j.click(*dialog.item_center(CUE_SHOWN))
    if to_the_cue:
        j.click(*dialog.item_center(TO_THE_CUE))
    if highlight:
        popup = j.open_popup(*dialog.item_center(HIGHLIGHT), "the highlight pop-up")
        j.choose(highlight, popup)
    popup = j.open_popup(*dialog.item_center(CUE_POSITION), "the cue position pop-up")
    j.choose(position, popup)
    j.wait_until(lambda: not j.popups(), "the pop-up to close")
    j.settle()
    # OK is the dialog's default: Return takes the settings.
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


def _bands(rows):
    """Runs of consecutive rows, as (first, last)."""
    bands = []
    for y in rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1] = (bands[-1][0], y)
        else:
            bands.append((y, y))
    return bands


ARROW_REACH = 48


def _red(p):
    return p[0] > 200 and p[1] < 60 and p[2] < 60


def marker_and_highlight(picture, cue_column=24, text_width=900):
    """The middle row of the cue marker and the rows (first, last) of each band of red letters, top first;
    None for the marker when there is none."""
    px = picture.load()
    w, h = picture.size

    def orange(p):
        return p[0] > 200 and 100 < p[1] < 200 and p[2] < 80

    def red(p):
        return p[0] > 200 and p[1] < 60 and p[2] < 60

    # The marker stands in the margin left of the text, which is wider in full screen: orange is looked for
    # a little into the text's own columns too, where no letter is orange.
    arrow = [y for y in range(h) if any(orange(px[x, y]) for x in range(min(cue_column + ARROW_REACH, w)))]
    highlight = [y for y in range(h) if any(red(px[x, y]) for x in range(cue_column, min(text_width, w), 2))]
    middle = (arrow[0] + arrow[-1]) / 2 if arrow else None
    return middle, _bands(highlight)


def red_line_numbers(j, picture, band, cue_column=24):
    """The numbers of the numbered lines read in the rows (first, last) of a band of red letters, right of
    the cue column; the rows are read on a white margin, as a line at the screen's edge reads badly."""
    top, bottom = max(band[0] - 12, 0), min(band[1] + 12, picture.height)
    right = min(picture.width, 1200)
    # The crop starts at the first red letter: the cue marker before it (in full screen's wider margin it
    # stands right of the cue column, its tip a few pixels from the letters) is not read as a letter.
    px = picture.load()

    def red_column(x):
        return any(_red(px[x, y]) for y in range(band[0], band[1] + 1, 2))

    first = next((x for x in range(cue_column, right) if red_column(x)), cue_column)
    # It ends just right of the last red letter: a window's edge further on (the scroll monitor's, turned
    # round with the screen) is read as letters too, and the line's words then read as nothing.
    last = next((x for x in range(right - 1, first, -1) if red_column(x)), right - 9)
    rows = picture.crop((max(cue_column, first - 2), top, min(right, last + 9), bottom))
    sheet = Image.new("RGB", (rows.width + 40, rows.height + 40), "white")
    sheet.paste(rows, (20, 20))
    return j.line_numbers(None, sheet)
