"""A settings set chosen from the menus in the middle of a show. Two monitors: the operator's at the left and
the talent's at the right. With the cue marker in the middle and
the line at the cue highlighted, the operator sets type of 40 points, the mirror and 30 pixels a second from
the command window and saves them as the set "Studio" (Edit > Save Settings as a Set…), then goes back to type
of 24 points, no mirror and 90 pixels a second. The prompter is dragged onto the talent's monitor and the
script prompted full screen there (F2, Space), the menus in their own window on the operator's. Edit > My Settings Sets > Studio, chosen there
while the text runs, changes the talent's screen on air: its letters larger and mirrored, the line read still at
the cue (it, or the lines the pace has brought up since), and the text running at the set's 30 pixels a
second, which Space and Space again (a pause and its end) keep."""
import time

from PIL import ImageOps

from cue_marker import marker_and_highlight
from harness import Rect
from live_scroll import line_at_cue, preferences
from scrolling import holds_still, settled_pace, uneven_script
from two_monitors import MONITORS, TALENT, full_screen_on_talent  # noqa: F401 (MONITORS: the display)

NAME = "news.txt"
# The pace is read above the cue, in the middle of the talent's screen: the red line there stays put.
ABOVE_CUE = Rect(TALENT.x, TALENT.y, TALENT.w, TALENT.h * 2 // 5)
SET = "Studio"
# The fewest pixels a line of the script stands tall at the sizes it takes.
SHORTEST_LINE = 30


def command_lines(j, *lines):
    """Runs each line in the command window (Windows > Command Window), closed again with Escape."""
    j.menu("Windows", "Command Window")
    command = j.wait_window("Command")
    j.settle()
    for line in lines:
        j.type(line)
        j.key("Return")
    j.key("Escape")
    j.wait_closed(command)
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")


def cue(j, mirrored):
    """The number of the line at the cue and how tall its red letters stand, read from the talent's screen
    (turned round when it is mirrored), or (None, None)."""
    picture = j.display_shot(TALENT)
    if mirrored:
        picture = ImageOps.mirror(picture)
    _, bands = marker_and_highlight(picture)
    if len(bands) != 1:
        return None, None
    return line_at_cue(j, picture), bands[0][1] - bands[0][0]


def run(j):
    j.start_script(NAME, uneven_script(300), shows="Line 001")
    preferences(j, cue="Middle")

    j.step("type of 40 points, the mirror and 30 pixels a second saved as the set")
    command_lines(j, "PrompterSize 40", "MirrorVertically on", "PixelsPerSecond 30")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SET)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    j.focus_window(j.prompter)
    command_lines(j, "PrompterSize 24", "MirrorVertically off", "PixelsPerSecond 90")

    j.step("F2 and Space: full screen on the talent's monitor, 90 pixels a second")
    menus = full_screen_on_talent(j, NAME)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the text running")
    settled_pace(j, "the text running at about 90 pixels a second", lambda v: 70 <= v <= 110, rect=ABOVE_CUE)
    line, height = j.wait_until(lambda: (lambda c: c if c[0] else None)(cue(j, False)), "a line at the cue")
    seen = time.monotonic()
    j.save_shot("before")

    j.step("Edit > My Settings Sets > Studio from the menus' window, on air")
    j.menu("Edit", "My Settings Sets", SET, window=menus)
    read = {}

    def changed():
        read["cue"] = cue(j, True)
        now, tall = read["cue"]
        # The line read, or the next, and the lines the pace has brought up since it was seen.
        kept = range(line, line + 2 + int((time.monotonic() - seen) * 90 / SHORTEST_LINE))
        return now in kept and tall > height * 1.3
    j.wait_until(changed, f"the mirrored screen's letters taller than {height} px, line {line} still at the cue",
                 saw=lambda: f"in a mirror, line {read['cue'][0]} at the cue, its letters {read['cue'][1]} px tall")
    j.save_shot("set-chosen")
    j.expect(j.prompter.rect == TALENT and j.prompter.title == f"{NAME} - Scrolling",
             "the text still running full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")
    settled_pace(j, "the text running at the set's 30 pixels a second", lambda v: 20 <= v <= 40, rect=ABOVE_CUE)

    j.step("Space and Space again: the set's pace kept through a pause")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)", what="the text paused")
    j.wait_until(lambda: holds_still(j, TALENT, 0.6), "the talent's text to stand still")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the text running again")
    settled_pace(j, "the text running on at the set's 30 pixels a second", lambda v: 20 <= v <= 40,
                 rect=ABOVE_CUE)
