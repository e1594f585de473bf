"""Pausing at bookmarks: with bookmarks on lines 12 and 25, the cue marker a third of the way down with the
line at the cue highlighted (positions measured from the top, as they come) and "Pause at bookmarks" ticked
in the Preferences' Extras, the operator prompts the script (F2, Space) fast. The text stops by itself with
line 12 at the cue, the arrow at its letters, and holds still there; Space starts it again, and it goes on
past line 12 to stop with line 25 at the cue."""
from harness import SCREEN, numbered_script
from live_scroll import describe_cue, line_at_cue, preferences, prompt
from scrolling import holds_still


def mark(j, lines):
    """Alt+1, Alt+2… with the caret on each of `lines` in turn."""
    j.key("ctrl+Home")
    at = 1
    for slot, line in enumerate(lines, start=1):
        j.key(*["Down"] * (line - at))
        at = line
        j.key(f"alt+{slot}")


def paused_at(j, line):
    j.step(f"paused at line {line}")
    j.wait_window("news.txt - Scrolling (paused)", timeout=40)
    j.settle()
    picture = j.shot()
    j.save_shot(f"paused-at-{line}")
    j.expect(line_at_cue(j, picture) == line, f"line {line}, the bookmark's, at the cue",
             describe_cue(j, picture))
    j.expect(holds_still(j, SCREEN, 1.0), "the text to hold still at the bookmark", "it moved on")


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the evening news"), shows="Line 001 of the evening news")
    mark(j, (12, 25))
    preferences(j, cue="Upper third", pause_at_bookmarks=True)

    j.step("prompt fast")
    prompt(j, "news.txt")
    j.key("9")
    paused_at(j, 12)

    j.step("Space: on to the next bookmark")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling")
    paused_at(j, 25)
