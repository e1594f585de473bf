"""The text size changed just before and while prompting, the line being read kept at the cue: with the cue
marker in the middle and the line at the cue highlighted, the whole script selected (Ctrl+A) and Ctrl++
before prompting makes its type larger. Prompted (F2, Space) slowly (10 pixels a second) and taken out of full screen by Tab (the menus at hand), Ctrl+- (eight
times, a point each) makes it smaller while it scrolls and Format > Size > 74 sets it while it scrolls: each
time the line being read stays at the cue (it or the next) and the type shows the change. Escape ends the
scroll and a quick save (Ctrl+Shift+S) keeps the size beside the script: every run of its text stored at 74
points, the script's own bytes as they were."""
import time

from cue_marker import marker_and_highlight
from harness import SCREEN, numbered_script
from live_correction import set_pace
from live_scroll import preferences, prompt, wait_line_at_cue
from side_resources import resources, style_runs

NAME = "sizes.txt"
# Pixels a second, and fewer pixels than any line of the script is tall at the sizes it takes.
PACE = 10
SHORTEST_LINE = 40
SCRIPT = numbered_script(150, "of the sizes")


def line_width(j):
    """How wide the second line of the script stands on the screen, read where it shows: a point more on
    its letters widens it by a dozen pixels, where its height read from the screen moves by one or none.
    The caret stands at the start of the first line, and read beside it that line's width takes it in
    or not as the reading goes."""
    return j.wait_text("Line 002 of the sizes", j.prompter.rect).w


def letters_height(j):
    """How tall the letters of the line at the cue stand: the red band the highlight gives them."""
    _, bands = marker_and_highlight(j.shot())
    return bands[0][1] - bands[0][0] if len(bands) == 1 else None


def resized_at_cue(j, keys_or_menu, what, larger):
    """Changes the size while the text scrolls and checks the line read stays at the cue and the letters
    grow (or shrink)."""
    j.step(what)
    line = wait_line_at_cue(j, range(1, 151), "a line at the cue")
    seen = time.monotonic()
    before = j.wait_until(lambda: letters_height(j), "the line at the cue highlighted")
    keys_or_menu()

    def lines_kept():
        # The line read, or the next, and the lines the pace itself has moved on since it was seen.
        return range(line, line + 2 + int((time.monotonic() - seen) * PACE / SHORTEST_LINE))
    wait_line_at_cue(j, lines_kept(), f"line {line} still at the cue after {what}")
    j.wait_until(lambda: (h := letters_height(j)) and ((h > before + 2) if larger else (h < before - 2)),
                 f"the letters at the cue {'taller' if larger else 'shorter'} than {before} px after {what}",
                 saw=lambda: f"they stand {letters_height(j)} px tall")


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 of the sizes")
    preferences(j, cue="Middle")

    j.step("Ctrl+A and Ctrl++ before prompting: larger type")
    first = line_width(j)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    # A styled script's caret alone takes a size for what is typed next: the whole text is chosen first.
    j.key("ctrl+a", "ctrl+plus", "Up")
    j.wait_until(lambda: line_width(j) > first + 6, f"the second line wider than {first} px after Ctrl++",
                 saw=lambda: f"it stands {line_width(j)} px wide")

    j.step("prompt slowly, in a window with the menus")
    # So slowly that a line stays at the cue for seconds: the menus are read from the screen, which on a
    # busy machine takes a while (the lines the pace moves meanwhile are allowed for).
    set_pace(j, PACE)
    prompt(j, NAME)
    # Tab takes the scrolling prompter out of full screen, to its window with the menu bar.
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, still scrolling")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    # Each Ctrl+- takes a point off.
    resized_at_cue(j, lambda: j.key(*["ctrl+minus"] * 8), "Ctrl+- eight times while prompting", larger=False)
    resized_at_cue(j, lambda: j.menu("Format", "Size", "74"), "Format > Size > 74 while prompting", larger=True)
    j.save_shot("size-74")

    j.step("Escape and a quick save keep the size beside the script")
    j.key("Escape")
    j.wait_window(lambda t: t == NAME)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    side = j.home / f"{NAME}.rsrc"

    def sizes():
        found = resources(side.read_bytes()) if side.is_file() else None
        styl = (found or {}).get(("styl", 128))
        return sorted({run["size"] for run in style_runs(styl)}) if styl else None
    j.wait_until(lambda: sizes() == [74], "the script's style runs stored at 74 points beside it",
                 saw=lambda: f"they are stored at {sizes()}")
    j.expect_bytes(script, SCRIPT.encode(), f"{NAME} itself as it was")
