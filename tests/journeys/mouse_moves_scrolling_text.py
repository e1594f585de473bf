"""The mouse while the script scrolls: with "Keep the scroll bar when scrolling" ticked, the script is
prompted (F2, Space) slowly. Turning the wheel towards the operator (down) carries the text on up by a few
lines at once, turning it away (up) brings it back down, and the text goes on scrolling at its pace after
each. Dragging the scroll bar's thumb down carries the reading far on into the script, and a click in the
bar above the thumb brings it back; the scroll goes on all the while."""
import time

from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Rect
from live_scroll import preferences, prompt
from scrolling import moved_up, settled_pace, uneven_script

# The prompter's scroll bar: the column at the screen's right edge, above the size corner.
BAR = Rect(SCREEN_WIDTH - 15, 0, 15, SCREEN_HEIGHT - 15)
# The top of the text, where the first lines shown are read.
TEXT = Rect(0, 0, 800, 260)


def wheel(j, button, clicks):
    """Turns the wheel by `clicks` over the middle of the text (button 4 away from the operator, 5 towards)
    and returns how far the text moved up meanwhile, and in how long."""
    before, start = j.shot(), time.monotonic()
    j.click(SCREEN_WIDTH // 3, SCREEN_HEIGHT // 2, button=button, count=clicks)
    after, end = j.shot(), time.monotonic()
    return moved_up(before, after), end - start


def thumb_top(j):
    """The top row of the scroll bar's thumb (drawn red), or None."""
    px = j.shot(BAR).load()
    rows = [y for y in range(BAR.h) if px[7, y][0] > 200 and px[7, y][1] < 80 and px[7, y][2] < 80]
    return BAR.y + rows[0] if rows else None


def first_line(j):
    shown = j.line_numbers(TEXT)
    return shown[0] if shown else None


def run(j):
    j.start_script("lecture.txt", uneven_script(300), shows="Line 001")
    preferences(j, keep_scroll_bar=True)

    j.step("prompt slowly")
    prompt(j, "lecture.txt")
    j.key("1")
    pace = settled_pace(j, "the text to move up slowly", lambda v: 10 < v < 60)
    j.save_shot("scrolling")

    j.step("the wheel towards the operator")
    moved, seconds = wheel(j, 5, 10)
    j.expect(moved > pace * seconds + 80, "the text carried on up by a few lines",
             f"it moved {moved} pixels in {seconds:.1f} s, at a pace of {pace:.0f} pixels a second")
    settled_pace(j, "the text to go on at its pace", lambda v: 10 < v < 60)

    j.step("the wheel away from the operator")
    moved, seconds = wheel(j, 4, 10)
    j.expect(moved < pace * seconds - 80, "the text brought back down by a few lines",
             f"it moved {moved} pixels in {seconds:.1f} s, at a pace of {pace:.0f} pixels a second")
    settled_pace(j, "the text to go on at its pace", lambda v: 10 < v < 60)

    j.step("drag the thumb down")
    here = j.wait_until(lambda: first_line(j), "a numbered line at the top of the screen")
    # Taken by its top end, where the thumb is whatever its length.
    thumb_y = j.wait_until(lambda: thumb_top(j), "the scroll bar's thumb") + 4
    j.drag(BAR.x + 7, thumb_y, BAR.x + 7, thumb_y + SCREEN_HEIGHT // 2)
    far = j.wait_until(lambda: (n := first_line(j)) and n > here + 60 and n,
                       "the reading carried far on into the script",
                       saw=lambda: f"the screen shows the lines {j.line_numbers(TEXT)}, from line {here}")
    j.save_shot("dragged")

    j.step("click above the thumb")
    j.click(BAR.x + 7, BAR.y + 40)
    j.wait_until(lambda: (n := first_line(j)) and n <= far - 5, "the reading brought back",
                 saw=lambda: f"the screen shows the lines {j.line_numbers(TEXT)}, from line {far}")
    j.save_shot("page-back")
    j.wait_window(lambda t: t == "lecture.txt - Scrolling")
    settled_pace(j, "the text to go on at its pace", lambda v: 10 < v < 60)
