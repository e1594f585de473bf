"""The prompter's information strip as the screen shows it: the Preferences' Display pane set to show its
fields (and its Extras pane to start the text by itself), the strip's line of small type along the bottom of
the prompter read as one block for its words, and its numbers ("Start in 4 seconds", "Finish in 12 seconds" or,
going back, "Top in 12 seconds", "Scrolled 3 seconds") read digit by digit against the digits of the script's
name as the strip draws them."""
import time

from PIL import ImageChops

from harness import SCREEN, JourneyFailure, Rect

# Items of the Preferences dialog: top, left, bottom, right in its content area.
STRIP_LABEL = (118, 22, 134, 174)
STRIP_FIELDS = (136, 134, 154, 234)
SHOW_TIMES = (178, 34, 196, 284)
EXTRAS_TAB = (10, 330, 32, 434)
DELAYED_START = (46, 24, 64, 274)

# The strip is 16 pixels high along the bottom of the prompter; its fields and the script's name take its
# first 1100 pixels, the start field 150 of them after the 100 of the window's size.
STRIP_HEIGHT = 16
STRIP_WIDTH = 1100
START_FIELD_MIDDLE = 100 + 75

LABELS = {"start": "Start in", "finish": "Finish in", "scrolled": "Scrolled"}
TOP_LABEL = "Top in"


def label_of(item):
    """A check box's or a radio button's label, right of its box."""
    top, left, bottom, right = item
    return top, left + 18, bottom, right


def show_strip(j, delayed_start=False):
    """Opens the Preferences (Ctrl+,), chooses the strip's fields on the Display pane (its times are shown
    unless unticked), ticks "Delayed start" on the Extras pane when asked, and closes them with OK (Return)."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_item_text(dialog, STRIP_LABEL, "Information strip:")
    # The button itself, left of its label; the box for the times shows only once the fields are chosen.
    j.click(dialog.rect.x + STRIP_FIELDS[1] + 8, dialog.item_center(STRIP_FIELDS)[1])
    j.wait_item_text(dialog, label_of(SHOW_TIMES), "Show the start delay and times")
    if delayed_start:
        j.click(*dialog.item_center(EXTRAS_TAB))
        j.wait_item_text(dialog, label_of(DELAYED_START), "Delayed start")
        j.settle()
        tick(j, dialog, DELAYED_START, "Delayed start")
    j.settle()
    j.save_shot("preferences")
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


def _dark(picture):
    return sum(1 for v in picture.convert("L").getdata() if v < 100)


def tick(j, dialog, item, what):
    """Clicks a check box that is not ticked and waits for its tick to show; a click the dialog missed while
    it drew its pane is given again."""
    top, left, bottom, right = item
    box = Rect(dialog.rect.x + left, dialog.rect.y + top, 20, bottom - top)
    empty = _dark(j.shot(box))
    for _ in range(2):
        # The box itself: a click past the end of its label is not the box's.
        j.click(box.x + 8, box.y + box.h // 2)
        try:
            return j.wait_until(lambda: _dark(j.shot(box)) > empty + 10, f'"{what}" ticked', timeout=3)
        except JourneyFailure:
            pass
    j.expect(False, f'"{what}" ticked', "the box shows no tick")


def strip_rect(j):
    r = j.prompter.rect
    return Rect(r.x, r.bottom - STRIP_HEIGHT, min(STRIP_WIDTH, r.w), STRIP_HEIGHT)


def text_above_strip(j):
    """The prompter's text, the strip (whose times change every second) left out."""
    r = j.prompter.rect
    return Rect(r.x, r.y, min(r.w, SCREEN.w), r.h - STRIP_HEIGHT - 4)


# Where the fields start along the strip (the window's size, start, finish, time scrolled, mode, pause, the
# script's name), each written from 5 pixels in, in a fixed-width face whose letters stand 5.4 pixels apart.
FIELD_LEFT = {"size": 0, "start": 100, "finish": 250, "scrolled": 400, "mode": 550, "pause": 680, "name": 780}
PITCH = 5.4
# The script's name holds each digit five times over, so that the strip shows each digit at each of the five
# places between pixels the pitch gives: those pictures are what the numbers are read by. The reader of
# words takes the face's dotted zero for a six or an eight.
DIGITS_NAME = "".join(d * 5 for d in "0123456789") + ".txt"


def _cell(picture, x):
    """The picture of one letter whose pen stands at `x` in the strip: 6 columns, the frame left out."""
    return picture.crop((x, 1, x + 6, STRIP_HEIGHT - 1)).convert("L")


def _ink(cell):
    return 255 - min(cell.getdata())


def _distance(a, b):
    return sum(abs(p - q) for p, q in zip(a.getdata(), b.getdata()))


class Digits:
    """The digits as the strip draws them, taken from the script's name in the strip."""

    def __init__(self, picture):
        left = FIELD_LEFT["name"] + 5
        self.cells = [(str(k // 5), _cell(picture, int(left + PITCH * k))) for k in range(50)]

    def number(self, picture, field, skip):
        """The number written in `field` after `skip` letters, read letter by letter: each the digit whose
        picture it is nearest (a pixel either way), up to the first blank; None when no number stands there.
        A time of hours, minutes and seconds ("0:01:05") is read as its seconds."""
        left = FIELD_LEFT[field] + 5
        parts = [""]
        for k in range(skip, skip + 12):
            x = int(left + PITCH * (k))
            cell = _cell(picture, x)
            if _ink(cell) < 60:
                break
            distance, digit = min((_distance(_cell(picture, x + s), cell), d) for s in (-1, 0, 1)
                                  for d, cell in self.cells)
            # A digit matches its own picture within a few hundred levels over all its pixels (less where the
            # two stand at the same place between pixels); a letter stands further from every digit.
            if distance > 700:
                if parts[-1] and _is_colon(cell):
                    parts.append("")
                    continue
                return None
            parts[-1] += digit
        if not all(parts):
            return None
        seconds = 0
        for part in parts:
            seconds = seconds * 60 + int(part)
        return seconds


def _is_colon(cell):
    """Whether a letter's picture is a colon: two dots, one above the other, in a column or two."""
    dark = [(x, y) for y in range(cell.height) for x in range(cell.width) if cell.getpixel((x, y)) < 160]
    if not dark:
        return False
    columns = {x for x, _ in dark}
    rows = sorted({y for _, y in dark})
    gaps = sum(1 for a, b in zip(rows, rows[1:]) if b > a + 1)
    return max(columns) - min(columns) <= 2 and gaps == 1


class Reading:
    """One reading of the strip: the seconds of each timed field (None when it shows none), the monotonic time
    of the picture and, read only when asked for (the reader of words is slow on a busy machine), its words."""

    def __init__(self, j, picture, taken):
        self._j = j
        self._picture = picture
        self._text = None
        self.taken = taken
        digits = Digits(picture)
        for name, label in LABELS.items():
            setattr(self, name, digits.number(picture, name, len(label) + 1))
        # Going back, the finish field says when the text is at its top.
        self.top = digits.number(picture, "finish", len(TOP_LABEL) + 1)
        # The size field: "<width> x <height>".
        self.width = digits.number(picture, "size", 0)
        self.height = digits.number(picture, "size", len(str(self.width)) + 3) if self.width else None

    @property
    def text(self):
        if self._text is None:
            self._text = " ".join(self._j.block_lines(picture=self._picture))
        return self._text

    def shows(self, *words):
        return all(w in self.text for w in words)

    def numbers(self):
        return f"start {self.start}, finish {self.finish}, top {self.top}, scrolled {self.scrolled}"

    def __repr__(self):
        return f"{self.text!r} ({self.numbers()})"


def read_strip(j):
    taken = time.monotonic()
    return Reading(j, j.shot(strip_rect(j)), taken)


def wait_strip(j, ok, what):
    """The first reading of the strip that satisfies `ok`; the journey fails with `what` when none does."""
    seen = []

    def reading():
        r = read_strip(j)
        seen.append(r)
        return r if ok(r) else None

    found = j.wait_until(reading, what, saw=lambda: "the strip read " + "; ".join(repr(r) for r in seen[-4:]))
    print(f"  {j.step_name}: {found.numbers()}")
    return found


def timed(r):
    return r.start is not None and r.finish is not None and r.scrolled is not None


def moves(j, rect, seconds=0.3):
    """Whether the picture in `rect` changes within `seconds`."""
    first = j.shot(rect)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.03)
        if ImageChops.difference(first, j.shot(rect)).getbbox():
            return True
    return False


def still_picture(j, rect, what):
    """The picture in `rect` once a second picture, a moment later, repeats it."""

    def repeated():
        first = j.shot(rect)
        time.sleep(0.15)
        return first if not ImageChops.difference(first, j.shot(rect)).getbbox() else None

    return j.wait_until(repeated, what)
