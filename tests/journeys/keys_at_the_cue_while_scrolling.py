"""The operator's keys while the script scrolls, each checked at the cue: with the cue marker in the middle and
the line at the cue highlighted, the script prompted (F2, Space) at a slow speed (1). Alt+Down brings the
next line to the cue; Alt+3 keeps a bookmark at the line being read, and after Alt+Down has gone on some
lines Ctrl+3 brings that line back to the cue. P pauses the text, the line at the cue held, and P runs it
on. Alt+Down again takes the text well down the script, and H brings its first lines back to the cue, the
text still running. Up turns the scroll back; F3 sets it forward from the top again: the first lines at
the cue, and then the text goes on down the script. The text keeps scrolling throughout but while paused."""
from harness import numbered_script
from live_scroll import line_at_cue, preferences, prompt, wait_line_at_cue

NAME = "evening.txt"
# The first lines of the script, at the cue when the text is at its top.
TOP_LINES = range(1, 8)


def now_at_cue(j):
    return wait_line_at_cue(j, range(1, 201), "a line of the script at the cue")


def run(j):
    j.start_script(NAME, numbered_script(200, "of the evening news"), shows="Line 001 of the evening news")
    preferences(j, cue="Middle")

    j.step("prompt slowly")
    prompt(j, NAME)
    j.key("1")  # a line takes seconds to pass the cue
    wait_line_at_cue(j, range(1, 20), "a line of the top of the script at the cue")

    j.step("Alt+Down: the next line at the cue")
    line = now_at_cue(j)
    j.key("alt+Down")
    wait_line_at_cue(j, (line + 1, line + 2), f"line {line + 1} at the cue after Alt+Down from line {line}")

    j.step("Alt+3 keeps the line being read; Ctrl+3 brings it back")
    kept = now_at_cue(j)
    j.key("alt+3")
    j.key(*["alt+Down"] * 6)
    wait_line_at_cue(j, range(kept + 5, kept + 10), f"Alt+Down six times to take the text on from line {kept}")
    j.key("ctrl+3")
    wait_line_at_cue(j, (kept, kept + 1), f"Ctrl+3 to bring line {kept} back to the cue")

    j.step("P pauses, the line at the cue held; P runs on")
    j.key("p")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.settle(quiet=0.5)
    held = now_at_cue(j)
    j.settle(quiet=1.0)
    j.expect(line_at_cue(j, j.shot()) == held, f"line {held} held at the cue while paused",
             lambda: f"line {line_at_cue(j, j.shot())} at the cue")
    j.key("p")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")

    j.step("H: back to the top, still running")
    j.key(*["alt+Down"] * 12)
    far = wait_line_at_cue(j, range(held + 10, 201), "Alt+Down to take the text well down the script")
    j.key("h")
    wait_line_at_cue(j, TOP_LINES, f"H to bring the first lines back to the cue from line {far}")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")

    j.step("Up turns the scroll back; F3 runs it forward from the top")
    j.key(*["alt+Down"] * 12)
    wait_line_at_cue(j, range(12, 201), "Alt+Down to take the text down the script again")
    j.key("Up")
    j.key("F3")
    first = wait_line_at_cue(j, TOP_LINES, "F3 to bring the first lines back to the cue")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    j.save_shot("after-f3")
    wait_line_at_cue(j, range(first + 1, first + 4), "the text to go on forward after F3")
