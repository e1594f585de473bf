"""Looping a short script: with Scroll > Loop the Text chosen, the script is prompted (F2, Space) fast. Once
its last line has gone off the top and the screen stands empty, the script comes back up from the bottom of
the screen with its first line and goes on scrolling, line after line, without a key pressed: the operator
never has to start it again."""
from harness import SCREEN_HEIGHT, Rect, numbered_script
from live_scroll import prompt
from scrolling import settled_pace

LINES = 12
TEXT = Rect(0, 0, 800, SCREEN_HEIGHT)


def ink_rows(j):
    """The rows of the text area that hold dark letters."""
    picture = j.shot(TEXT).convert("L").resize((TEXT.w // 4, TEXT.h))
    px = picture.load()
    return [y for y in range(picture.height) if any(px[x, y] < 100 for x in range(picture.width))]


def run(j):
    j.start_script("promo.txt", numbered_script(LINES, "of the promotion"), shows="Line 001 of the promotion")
    j.menu("Scroll", "Loop the Text")

    j.step("prompt fast")
    prompt(j, "promo.txt")
    j.key("0")
    j.wait_until(lambda: not ink_rows(j), "the script to run off the top, leaving the screen empty", timeout=40)
    j.save_shot("empty")

    j.step("the script comes back from below")
    # Caught as soon as its first line stands whole above the bottom edge.
    rows = j.wait_until(lambda: (rows := ink_rows(j)) and rows[0] < SCREEN_HEIGHT - 150 and rows,
                        "the script to come back up from the bottom", timeout=40)
    picture = j.shot(TEXT)
    j.save_shot("back")
    shown = j.line_numbers(TEXT, picture)
    j.expect(rows[0] > SCREEN_HEIGHT // 4 and shown[:1] == [1], "line 1, with nothing above it, coming up from below",
             f"the screen shows the lines {shown}, the first letters at row {rows[0]}")

    j.step("it goes on scrolling")
    j.wait_window(lambda t: t == "promo.txt - Scrolling")
    settled_pace(j, "the text to go on moving up", lambda v: v > 100)
    j.wait_until(lambda: any(n >= 4 for n in j.line_numbers(TEXT)), "the lines after line 1 to come up",
                 saw=lambda: f"the screen shows the lines {j.line_numbers(TEXT)}")
