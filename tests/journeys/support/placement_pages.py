"""Pages of words to put under what a journey places over the talent's page: a page of long lines that wrap from
margin to margin, a page of short lines at the left and a blank page (`PAGES`). Something placed clear of the
words on one of them can still stand over them on another, so a journey that checks where a note, a window or a
question stands tries it on each (`show_page`). `amber_box` finds the paused note's box in a picture and
`ink_round` the ink of words that reaches the ring just outside a box: words under a box show there, since a
line running under it comes out at one of its sides."""
from harness import Rect

# Long lines: paragraphs that wrap across the whole page, each ending in a short line, so that the only room
# clear of the words is at the right of those ends and below the last.
_LONG = ("The talent reads the long line of this page from the left margin across to the right margin without "
         "a break anywhere, and then the next one after it, every word of them in plain sight. ")
# Short lines: a few words each at the left, the rest of the page clear.
_SHORT = "".join(f"Short line {n:02d}\n" for n in range(1, 41))

PAGES = {
    "long lines": "\n".join(_LONG * 3 for _ in range(12)) + "\n",
    "short lines": _SHORT,
    "blank": "\n" * 40,
}

# The words each page's first line begins with; none on the blank page.
FIRST_WORDS = {"long lines": "The talent reads the", "short lines": "Short line 01", "blank": None}

# The pages in the order a sweep split in slices gives them out, one to each slice in turn (`page_of`), so that
# the sweep as a whole runs over all three.
ROTATION = ("long lines", "short lines", "blank")


def page_of(part):
    """The page of the slice `part` (k, n) of a sweep: the k-th of ROTATION in turn; the long lines for a sweep
    not split."""
    return ROTATION[(part[0] - 1) % len(ROTATION)] if part else ROTATION[0]


# The paused note's box colour, and how far a pixel may lie from it.
AMBER = (255, 208, 64)


def show_page(j, text):
    """Puts `text` in place of the prompter's script, as another program's copy pasted over it all, the caret
    back at its top. The prompter must be editing, with the keys."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.copy_from_another_program(text.encode())
    j.key("ctrl+a")
    j.key("ctrl+v")
    j.settle()
    j.key("ctrl+Home")
    j.settle()


def _near(pixel, colour, within):
    return all(abs(a - b) <= within for a, b in zip(pixel, colour))


def amber_box(picture, origin=(0, 0)):
    """The bounding box of the paused note's amber in `picture` (taken at `origin` on the screen), as a Rect on
    the screen; None when no amber shows."""
    width, height = picture.size
    data = picture.load()
    xs, ys = [], []
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            if _near(data[x, y], AMBER, 24):
                xs.append(x)
                ys.append(y)
    if len(xs) < 20:
        return None
    left, top = min(xs), min(ys)
    return Rect(origin[0] + left, origin[1] + top, max(xs) - left + 2, max(ys) - top + 2)


def ink_round(picture, box, background, gap=3, ring=4, origin=(0, 0)):
    """The points of the ring `gap` to `gap` + `ring` pixels outside `box` (a Rect on the screen) where
    `picture` (taken at `origin`) shows something other than the page's `background`: the words' ink."""
    data = picture.load()
    width, height = picture.size
    x0, y0 = box.x - origin[0], box.y - origin[1]
    inner = (x0 - gap, y0 - gap, x0 + box.w + gap, y0 + box.h + gap)
    outer = (inner[0] - ring, inner[1] - ring, inner[2] + ring, inner[3] + ring)
    found = []
    for y in range(max(outer[1], 0), min(outer[3], height)):
        for x in range(max(outer[0], 0), min(outer[2], width)):
            if inner[0] <= x < inner[2] and inner[1] <= y < inner[3]:
                continue
            if not _near(data[x, y], background, 60):
                found.append((origin[0] + x, origin[1] + y))
    return found
