"""How large the letters of a part of the display stand, to tell from the screen that text grew or shrank:
the height of the word "Line" that begins each line of a numbered script (a capital and small letters with
no tail below the line: the height of its capital), measured on its pixels where the reader of words finds
it. It is the letters' own size: more lines shown, thicker strokes or another spacing leave it as it was."""
from statistics import median

from PIL import ImageOps


def _ink_rows(picture, box):
    """The first and last rows of `box` in `picture` (greys) holding ink: pixels far from its commonest."""
    x0, y0, x1, y1 = box
    crop = picture.crop((max(0, x0), max(0, y0), min(picture.width, x1), min(picture.height, y1)))
    counts = crop.histogram()
    background = counts.index(max(counts))
    px = crop.load()
    rows = [y for y in range(crop.height) if any(abs(px[x, y] - background) > 80 for x in range(crop.width))]
    return (rows[0], rows[-1]) if rows else None


def letter_height(j, rect, mirrored=False):
    """The height in pixels of the word "Line" where `rect` of the display shows it (the middle of the
    heights of each one read), or None when none reads; `mirrored`, the picture turned round first, as a
    mirror shows it."""
    picture = j.display_shot(rect)
    if mirrored:
        picture = ImageOps.mirror(picture)
    grey = picture.convert("L")
    heights = []
    for text, r, _ in j.read_text(rect, picture, readings=1):
        if text != "Line":
            continue
        x, y = r.x - rect.x, r.y - rect.y
        # A few pixels round the word: the reader's box may cut the top of the capital.
        rows = _ink_rows(grey, (x, y - 4, x + r.w, y + r.h + 4))
        if rows:
            heights.append(rows[1] - rows[0] + 1)
    return median(heights) if heights else None


def letters_change(j, rect, act, what, larger):
    """`act` makes the letters in `rect` larger (or smaller) by a good part: the capital of "Line" a fifth
    taller, or shorter."""
    j.step(what)
    j.settle()
    before = j.wait_until(lambda: letter_height(j, rect), f'the word "Line" read before {what}')
    act()
    seen = {}

    def changed():
        seen["height"] = letter_height(j, rect)
        if seen["height"] is None:
            return False
        return seen["height"] > before * 1.2 if larger else seen["height"] < before / 1.2
    j.wait_until(changed, f"the letters {'larger' if larger else 'smaller'} after {what} (the capital of \"Line\" "
                 f"{before} px tall before)", saw=lambda: f"it stands {seen.get('height')} px tall")
    print(f"  {j.step_name}: the capital of \"Line\" {before} px tall, then {seen['height']} px")


def styled_script(count, size=24):
    """An RTF script of `count` numbered lines at `size` points: a script whose text keeps its own styles."""
    lines = [f"Line {n:02d} of the styled script." for n in range(1, count + 1)]
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs" + str(size * 2) + " " +
            "\\par\n".join(lines) + "}\n").encode()
