"""The cue where the Preferences put it: with the cue marker shown and the line at the cue highlighted, each
cue position of the Layout pane, from Top to Bottom, puts the arrow at that height of the screen when the
script is prompted (F2), and the line coloured red is the one the arrow points at, whole and readable.
Measured from the top, "Scroll the last line up to the cue" left as it comes."""
from harness import SCREEN, SCREEN_HEIGHT, numbered_script
from cue_marker import POSITIONS, layout, marker_and_highlight, red_line_numbers

# Half the arrow: at the ends of the screen its middle stands this far in.
HALF_ARROW = 8
# The letters of a line fill about 60 of its 92 rows: the arrow may point at the gap above or below them.
GAP = 20


def run(j):
    j.start_script("news.txt", numbered_script(40, "of the evening news"), shows="Line 001 of the evening news")
    first = True
    for position, share in POSITIONS.items():
        j.step(f"the cue at {position}")
        layout(j, position, highlight="Line at the cue" if first else None, show_cue=first)
        first = False
        j.key("F2")
        j.wait_window("news.txt - Scrolling (paused)")
        j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
        j.settle()
        picture = j.shot()
        j.save_shot(position.lower().replace(" ", "-"))
        arrow, bands = marker_and_highlight(picture)
        want = min(max(share * SCREEN_HEIGHT, HALF_ARROW), SCREEN_HEIGHT - HALF_ARROW)
        j.expect(arrow is not None and abs(arrow - want) <= 12, f"the arrow's middle at row {want:.0f}",
                 f"it is at row {arrow}")
        j.expect(len(bands) == 1, "one line highlighted", f"red letters in the rows {bands}")
        top, bottom = bands[0]
        j.expect(top - GAP <= arrow <= bottom + GAP, f"the red line at the arrow (row {arrow:.0f})",
                 f"its letters fill the rows {top} to {bottom}")
        read = red_line_numbers(j, picture, bands[0])
        j.expect(len(read) == 1, "the red line readable", f"it reads {read}")
        j.key("Escape")
        j.wait_window(lambda t: t == "news.txt")
        j.settle()
