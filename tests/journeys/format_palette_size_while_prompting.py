"""A size typed into the format palette reaches the talent's text while it is prompted: a script of numbered
lines prompted in a window (F2, then Tab out of full screen; paused, so that the screen comes to rest), the
format palette opened from the Windows menu and its Characters panel opened, 40 typed into its Size field
and Return: the prompter's letters are drawn at 40 points rather than 62 (their height in the same proportion),
and the field keeps the 40 typed rather than snapping back. Space then scrolls the script in its window, and 50
typed into the Size field while it scrolls draws the letters at 50 points, the text scrolling on."""
from format_palette import HEADER_HEIGHT, header_top, open_palette
from harness import Rect, numbered_script
from live_scroll import prompt_paused_in_window
from statistics import median

from PIL import ImageOps

CHARACTERS = 1                # the Characters panel's place in the column
FIRST_SIZE = 62
# How far the letters' height may stand from the size's share of the first (the reader's boxes are whole
# pixels, the letters' hinting rounds).
SLACK = 0.06


def letter_height(j):
    """The median height of the words the prompter shows at the left of its text."""
    r = j.prompter.rect
    bar = j.menu_bar()
    area = Rect(r.x, bar.bottom + 4, min(700, r.w - 40), min(500, r.bottom - bar.bottom - 60))
    # The prompter's large type reads as it is: one reading.
    heights = [box.h for text, box, *_ in j.read_text(area, readings=1) if text.startswith("Line")]
    return median(heights) if heights else None


def type_size(j, palette, field, size):
    j.click(field.x + field.w // 2, field.y + field.h // 2)
    j.wait_keys_in(palette, "the keys in the palette after a click into its Size field")
    j.key("ctrl+a")
    j.type(str(size))
    j.key("Return")


def expect_size(j, before, size):
    """The prompter's letters as high as `size` points make them, against `before` at the first size."""
    after = letter_height(j)
    want = size / FIRST_SIZE
    j.expect(after is not None and abs(after / before - want) <= SLACK,
             f"the talent's letters drawn at {size} points: {want:.2f} of their height at {FIRST_SIZE}",
             f"the words were {before} pixels high, now {after}")


def run(j):
    j.step("prompt a script of numbered lines in a window")
    j.start_script("evening.txt", numbered_script(200, "of the evening"), shows="Line 001 of the evening")
    prompt_paused_in_window(j, "evening.txt")
    before = letter_height(j)
    j.expect(before is not None, "the script's lines read in the prompter", "no line read")

    j.step("open the format palette and its Characters panel")
    palette = open_palette(j)
    panel_top = header_top(CHARACTERS)
    j.click(palette.rect.x + 6, palette.rect.y + panel_top + HEADER_HEIGHT // 2)
    j.settle()
    j.save_shot("palette")

    j.step("40 typed into the Size field")
    # The field stands just right of its label.
    label = j.wait_text("Size:", palette.rect)
    field = Rect(label.right + 4, label.y - 3, 36, label.h + 6)
    type_size(j, palette, field, 40)
    j.settle()
    j.save_shot("size-40")
    j.expect(j.find_window("evening.txt - Scrolling (paused)") is not None, "the script still prompted",
             lambda: [w.title for w in j.shown_windows()])
    expect_size(j, before, 40)
    # The field keeps its number selected after Return, white on black: it is read turned to black on white.
    area = Rect(field.x - 2, field.y - 2, field.w + 4, field.h + 4)
    turned = ImageOps.invert(j.shot().convert("RGB"))
    shown = " ".join(t for t, _ in j.lines_of_text(area) + j.lines_of_text(area, turned))
    j.expect("40" in shown.split(), "the Size field keeping the 40 typed", f"it shows {shown!r}")

    j.step("scrolling in the window, 50 typed into the Size field")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == "evening.txt - Scrolling", what="Space to scroll the script")
    type_size(j, palette, field, 50)
    j.wait_until(lambda: abs((letter_height(j) or 0) / before - 50 / FIRST_SIZE) <= SLACK,
                 "the letters drawn at 50 points while the text scrolls",
                 saw=lambda: f"the words were {before} pixels high, now {letter_height(j)}")
    j.save_shot("size-50-scrolling")
    j.expect(j.find_window(lambda t: t == "evening.txt - Scrolling") is not None, "the script still scrolling",
             lambda: [w.title for w in j.shown_windows()])
