"""A settings set chosen from the menus in the middle of a show. Two monitors: the operator's at the left and
the talent's at the right. With the cue marker in the middle and the line at the cue highlighted, the
operator sets type of 96 points, the mirror and 90 pixels a second from the command window and saves them as
the set "Studio" (Edit > Save Settings as a Set…), then goes back to no mirror and 30 pixels a second (the
script's own text stays at its 62 points: a size from the command window is for texts put in the prompter
later, and the set's is put to the text when the set is chosen). The prompter is dragged onto the talent's
monitor and the script prompted full screen there (F2, Space), the menus in their own window on the
operator's. Edit > My Settings Sets > Studio, chosen there while the text runs, changes the talent's screen
on air: the capitals of its letters half as tall again and mirrored, the line read still at the cue (it, or
the lines the pace has brought up since, by the X server's clock), and the text running at the set's 90
pixels a second, which Space and Space again (a pause and its end) keep."""
import math

from PIL import ImageOps

from cue_marker import marker_and_highlight
from harness import Rect
from letter_ink import letter_height
from live_scroll import line_at_cue, preferences
from scrolling import holds_still, settled_pace, uneven_script
from server_clock import ServerClock
from two_monitors import MONITORS, TALENT, full_screen_on_talent  # noqa: F401 (MONITORS: the display)

NAME = "news.txt"
# The pace is read above the cue, in the middle of the talent's screen: the red line there stays put.
ABOVE_CUE = Rect(TALENT.x, TALENT.y, TALENT.w, TALENT.h * 2 // 5)
SET = "Studio"
# Where the talent's screen shows the word "Line" that begins each line: at its left, or at its right in a
# mirror.
LEFT = Rect(TALENT.x, TALENT.y, 500, TALENT.h)
RIGHT = Rect(TALENT.right - 500, TALENT.y, 500, TALENT.h)
# The fewest pixels a line of the script stands tall at the sizes it takes (62 and 96 points).
SHORTEST_LINE = 80
# The fastest the text runs in the journey, in pixels a second.
FASTEST = 90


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
    """The number of the line at the cue, read from the talent's screen (turned round when it is mirrored),
    or None."""
    picture = j.display_shot(TALENT)
    if mirrored:
        picture = ImageOps.mirror(picture)
    _, bands = marker_and_highlight(picture)
    return line_at_cue(j, picture) if len(bands) == 1 else None


def run(j):
    j.start_script(NAME, uneven_script(300), shows="Line 001")
    preferences(j, cue="Middle")

    j.step("type of 96 points, the mirror and 90 pixels a second saved as the set")
    command_lines(j, "PrompterSize 96", "MirrorVertically on", "PixelsPerSecond 90")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SET)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    j.focus_window(j.prompter)
    command_lines(j, "MirrorVertically off", "PixelsPerSecond 30")

    j.step("F2 and Space: full screen on the talent's monitor, 30 pixels a second")
    menus = full_screen_on_talent(j, NAME)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the text running")
    settled_pace(j, "the text running at about 30 pixels a second", lambda v: 20 <= v <= 40, rect=ABOVE_CUE)
    height = j.wait_until(lambda: letter_height(j, LEFT), 'the capital of "Line" on the talent\'s screen')
    clock = ServerClock(j)
    read = {"cue": None}

    def line_seen():
        read["seen"] = clock.now()
        return cue(j, False)
    line = j.wait_until(line_seen, "a line at the cue")
    seen = read["seen"]
    j.display_shot(TALENT).save(j.out / "talent-before.png")

    j.step("Edit > My Settings Sets > Studio from the menus' window, on air")
    j.menu("Edit", "My Settings Sets", SET, window=menus)

    def changed():
        read["tall"] = letter_height(j, RIGHT, mirrored=True)
        if read["tall"] is None or read["tall"] <= height * 1.3:
            return False
        read["cue"] = cue(j, True)
        # The line read, or the next, and the lines the pace can have brought up since it was seen, by the
        # X server's clock: never one before it.
        read["kept"] = range(line, line + 2 + math.ceil((clock.now() - seen) * FASTEST / SHORTEST_LINE))
        return read["cue"] is not None
    j.wait_until(changed, f'the mirrored screen\'s capitals taller than {height} px',
                 saw=lambda: f"in a mirror, line {read['cue']} at the cue, the capitals {read['tall']} px tall")
    j.display_shot(TALENT).save(j.out / "talent-set-chosen.png")
    j.expect(read["cue"] in read["kept"], f"line {line} still at the cue, or one the pace has brought up since",
             lambda: f"line {read['cue']} is at the cue; lines {read['kept'].start} to {read['kept'].stop - 1} "
                     "could be")
    clock.close()
    j.expect(j.prompter.rect == TALENT and j.prompter.title == f"{NAME} - Scrolling",
             "the text still running full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")
    settled_pace(j, "the text running at the set's 90 pixels a second", lambda v: 70 <= v <= 110, rect=ABOVE_CUE)

    j.step("Space and Space again: the set's pace kept through a pause")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)", what="the text paused")
    j.wait_until(lambda: holds_still(j, TALENT, 0.6), "the talent's text to stand still")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling", what="the text running again")
    settled_pace(j, "the text running on at the set's 90 pixels a second", lambda v: 70 <= v <= 110,
                 rect=ABOVE_CUE)
