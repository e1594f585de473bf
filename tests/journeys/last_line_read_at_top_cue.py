"""Reading to the very end at a top cue: with the cue marker at the Top, "Scroll the last line up to the cue"
ticked and the line at the cue highlighted, a script whose last line ends in a line break is prompted (F2)
and sent to its end (End). Its last line then stands at the cue, red, whole and readable, where the window
used to go blank. A jump from line to line (Alt+Up) then brings each line to the arrow with the red on it,
and a bookmark (Ctrl+1) with the cue in the middle brings its line across the arrow, the letters at it."""
from harness import SCREEN, SCREEN_HEIGHT, numbered_script
from cue_marker import layout, marker_and_highlight, red_line_numbers

GAP = 20


def black_rows(picture):
    """The rows of the text area that hold black letters."""
    px = picture.load()
    return [y for y in range(picture.height)
            if any(max(px[x, y]) < 60 for x in range(24, min(900, picture.width), 2))]


def at_arrow(j, what, line, near=GAP):
    """Checks that one line is red, that it is `line`, and that the arrow's middle lies within `near` rows of
    its letters."""
    j.settle()
    picture = j.shot()
    j.save_shot(what)
    arrow, bands = marker_and_highlight(picture)
    j.expect(arrow is not None and len(bands) == 1, f"{what}: the arrow and one red line",
             f"the arrow at {arrow}, red letters in the rows {bands}")
    top, bottom = bands[0]
    j.expect(top - near <= arrow <= bottom + near, f"{what}: the red line at the arrow (row {arrow:.0f})",
             f"its letters fill the rows {top} to {bottom}")
    read = red_line_numbers(j, picture, bands[0])
    j.expect(read == [line], f"{what}: line {line} in red", f"it reads {read}")
    return arrow, top, bottom


def run(j):
    text = numbered_script(30, "of the evening news")
    j.start_script("news.txt", text, shows="Line 001 of the evening news")
    j.key("ctrl+End")
    j.key(*["Up"] * 11)
    j.wait_text("Line 020 of the evening news", j.prompter.rect)
    j.key("alt+1")
    j.key("ctrl+Home")
    layout(j, "Top", highlight="Line at the cue", show_cue=True, to_the_cue=True)

    j.step("prompt and go to the end")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("End")
    arrow, top, bottom = at_arrow(j, "the end", 30)
    j.expect(arrow < 20, "the arrow at the top", f"it is at row {arrow}")
    black = black_rows(j.shot())
    j.expect(not black, "nothing on the screen but the last line, in red",
             f"black letters in the rows {black[0]} to {black[-1]}" if black else "")

    j.step("a line back")
    j.key("alt+Up")
    at_arrow(j, "a line back", 29)

    j.step("the bookmark with the cue in the middle")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.settle()
    layout(j, "Middle")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("ctrl+1")
    # Brought to the cue, the line stands across it: the arrow points at its letters, not at the gap above.
    arrow, top, bottom = at_arrow(j, "the bookmark", 20, near=0)
    j.expect(abs(arrow - SCREEN_HEIGHT / 2) <= 12, "the arrow in the middle", f"it is at row {arrow}")
