"""Lines run from the command window: Windows > Command Window, "FullScreen off" (so that the prompter scrolls
in its window and the operator's command window stays in sight on this one screen), "MirrorVertically on"
typed into its line and Return, then "ScrollMode on" and Return. The prompter scrolls with its text mirrored left to right: the
screen no longer reads the first line, a mirror image of it does. "EditMode on" and Return bring the
prompter back to editing with its text the right way round. Ctrl+W closes the command window, and the
script, quick-saved (Ctrl+Shift+S), is byte for byte what was opened: the typed lines went to the command
window only."""
import difflib

from PIL import ImageOps

from harness import Rect

SCRIPT = b"The weather today is mild.\nTomorrow the weather turns.\n"
FIRST_LINE = "The weather today is mild."


def mirrored_text(j, rect):
    """The words of a part of the screen read in a mirror (turned left to right), as lines."""
    return j.block_lines(rect, ImageOps.mirror(j.shot(rect)), scale=2)


def reads(lines, text):
    """Whether one of the lines read is the text, but for a letter or two the reading may get wrong."""
    return any(difflib.SequenceMatcher(None, line, text).ratio() >= 0.9 for line in lines)


def run_line(j, window, line):
    j.type(line)
    # Typed into a small field beside its caret: the reading may take a letter for another.
    j.wait_until(lambda: j.find_text(line, window.rect, cutoff=0.85), f"the field to read {line!r}")
    j.key("Return")


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows=FIRST_LINE)

    j.step("open the command window")
    j.menu("Windows", "Command Window")
    command = j.wait_window("Command")
    j.settle()

    j.step("mirror and scroll in the window")
    run_line(j, command, "FullScreen off")
    run_line(j, command, "MirrorVertically on")
    j.settle()
    j.expect(j.find_window("Scrolling") is None, "still editing after the mirror line", j.describe())
    run_line(j, command, "ScrollMode on")
    scrolling = j.wait_window("Scrolling")
    top = Rect(0, 0, scrolling.frame.right, command.frame.y)
    j.wait_until(lambda: reads(mirrored_text(j, top), FIRST_LINE), "the first line shown mirrored at the top",
                 saw=lambda: "in a mirror the top reads: " + " | ".join(mirrored_text(j, top)))
    j.expect(not j.shows_text(FIRST_LINE, top), "the first line not readable the right way round",
             lambda: "the top reads: " + j.screen_text(top))
    j.save_shot("mirrored")

    j.step("back to editing")
    run_line(j, command, "EditMode on")
    j.wait_until(lambda: j.find_window("news.txt") and not j.find_window("Scrolling"), "the prompter editing")
    j.wait_text(FIRST_LINE, j.prompter.rect)
    j.save_shot("editing")

    j.step("close the command window and save")
    j.key("ctrl+w")
    j.wait_until(lambda: not command.viewable, "Ctrl+W to close the command window")
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script as it was opened")
