"""Bookmarks while the script scrolls: with bookmarks on lines 40, 80 and 120, the cue marker in the middle
and the line at the cue highlighted, the operator prompts the script (F2, Space) and, as it scrolls,
Alt+Shift+Down jumps to the next bookmark each time (40, 80, 120), its line at the cue; once the text has
gone on past line 120, Alt+Shift+Up twice goes back to 120 and then 80. A temporary bookmark kept with
Ctrl+Alt+[ just after the jump to line 40 is gone back to with Ctrl+Alt+]. The text keeps scrolling
throughout: every line is checked at the cue as it moves (the line brought there, or one of the next two)."""
from harness import numbered_script
from live_scroll import free_alt_shift_arrows, preferences, prompt, wait_line_at_cue


def mark(j, lines):
    """Alt+1, Alt+2… with the caret on each of `lines` in turn."""
    j.key("ctrl+Home")
    at = 1
    for slot, line in enumerate(lines, start=1):
        j.key(*["Down"] * (line - at))
        at = line
        j.key(f"alt+{slot}")


def jump(j, keys, line, what):
    j.step(what)
    j.key(*keys)
    wait_line_at_cue(j, (line, line + 1, line + 2), f"line {line} at the cue after {what}")


def run(j):
    free_alt_shift_arrows(j)
    j.start_script("morning.txt", numbered_script(200, "of the morning show"), shows="Line 001 of the morning show")
    mark(j, (40, 80, 120))
    preferences(j, cue="Middle")

    j.step("prompt")
    prompt(j, "morning.txt")
    j.key("1")  # slowly: a line takes three seconds to pass the cue
    start = wait_line_at_cue(j, range(1, 20), "a line of the top of the script at the cue")

    jump(j, ("alt+shift+Down", "ctrl+alt+bracketleft"), 40, "Alt+Shift+Down, keeping a temporary bookmark")
    jump(j, ("alt+shift+Down",), 80, "Alt+Shift+Down again")
    jump(j, ("alt+shift+Down",), 120, "Alt+Shift+Down to the last")
    j.save_shot("line-120")

    j.step("the text goes on past line 120")
    wait_line_at_cue(j, range(121, 131), "the text to scroll on past line 120")
    jump(j, ("alt+shift+Up", "alt+shift+Up"), 80, "Alt+Shift+Up twice")

    jump(j, ("ctrl+alt+bracketright",), 40, "Ctrl+Alt+]: back to the temporary bookmark")
    j.save_shot("back-at-40")

    j.step("still scrolling")
    j.wait_window(lambda t: t == "morning.txt - Scrolling")
    wait_line_at_cue(j, range(41, 50), "the text to scroll on from line 40")
    j.expect(start < 40, "the scroll to have started above the first bookmark", f"it started at line {start}")
