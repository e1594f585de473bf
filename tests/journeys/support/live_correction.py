"""A live correction from the operator's screen: two monitors, the talent's at the left (the primary one, where
the prompter opens) and the operator's at the right; a slow pace set in the Scroll Control dialog, the Edit
Window beside the script dragged onto the operator's monitor, and the prompter scrolling editable full screen on
the talent's. The talent's screen and the Edit Window are read from pictures of the display."""
import time
from statistics import median

from harness import Rect

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]
# The top of the talent's screen, where the first lines shown are read.
TOP = Rect(0, 0, 1400, 600)
# The Scroll Control dialog's pixels-per-second field: top, left, bottom, right in its content area.
SPEED_FIELD = (158, 175, 174, 235)


def set_pace(j, speed):
    """The pace set in the Scroll Control dialog (Ctrl+K) to `speed` pixels a second."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+k")
    dialog = j.wait_window("Scroll Control")
    j.wait_keys_in(dialog, "the keys in the Scroll Control dialog")
    top, left, bottom, right = SPEED_FIELD
    field = Rect(dialog.rect.x + left - 4, dialog.rect.y + top - 4, right - left + 8, bottom - top + 8)
    # A double click in the field selects the number it holds, which the typing replaces.
    j.click(*field.center, count=2)
    j.type(str(speed))
    j.wait_text(str(speed), field)
    j.key("Return")
    j.wait_closed(dialog)


def edit_window_on_operator(j):
    """Windows > Edit Window, dragged by its title bar onto the operator's monitor; returns it."""
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    j.settle()
    frame, rect = editor.frame, editor.rect
    x, y = frame.x + frame.w // 3, frame.y + max(2, (rect.y - frame.y) // 2)
    j.drag(x, y, x + OPERATOR.x, y)
    j.wait_until(lambda: editor.frame.inside(OPERATOR), "the Edit Window on the operator's monitor",
                 saw=lambda: f"its frame at {editor.frame}")
    return editor


def scroll_editable(j, name):
    """Scroll > Scroll with Editable Text from the prompter: full screen on the talent's monitor; Space starts
    it."""
    j.focus_window(j.prompter)
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(f"{name} - Scrolling, editable (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on the talent's monitor {TALENT}",
                 saw=lambda: f"it is at {j.prompter.rect}")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t.startswith(f"{name} - Scrolling, editable") and "paused" not in t)


def talent_lines(j, area=TOP, readings=1):
    """The lines `area` of the talent's screen (its top by default) shows, read from a picture of it as its
    large type is read: once, as it stands."""
    return [text for text, _ in talent_shown(j, area, readings).lines]


class Shown:
    """What a picture of an area of the talent's screen showed: its lines (text, rectangle) top to bottom and
    when the picture was taken."""

    def __init__(self, area, lines, taken):
        self.area, self.lines, self.taken = area, lines, taken

    def texts(self):
        return [text for text, _ in self.lines]

    def numbered(self):
        """(number, top) of each line read with its number ("Line 012 …")."""
        found = []
        for text, r in self.lines:
            words = text.split()
            if len(words) > 1 and words[0] == "Line" and words[1].isdigit():
                found.append((int(words[1]), r.y))
        return found

    def pitch(self):
        """The pixels from one line of the script to the next, as the lines read show them, or None."""
        numbered = self.numbered()
        steps = [(y1 - y0) / (n1 - n0) for (n0, y0), (n1, y1) in zip(numbered, numbered[1:]) if n1 > n0]
        return median(steps) if steps else None

    def place(self, pitch):
        """Which line of the script stands at the top of the area, in lines and parts of a line (12.5: line
        012 half gone past the top), or None. Each line read with its number says it from where it stands;
        the middle of what they say is taken, so that a number misread ("0O3") or a line read in two pieces
        does not move it."""
        said = [number + (self.area.y - top) / pitch for number, top in self.numbered()]
        return median(said) if said else None


def talent_shown(j, area=TOP, readings=1):
    """The lines `area` of the talent's screen shows, read from a picture of it (as `talent_lines`), with
    when it was taken."""
    taken = time.monotonic()
    picture = j.display_shot(area)
    return Shown(area, j.lines_of_text(area, picture, variants=False, readings=readings), taken)


def expect_place_kept(j, before, after, speed):
    """Expects the talent's screen to have scrolled on from `before` to `after` (two `Shown`) at `speed`
    pixels a second: no further on than the seconds between the pictures take, give or take half a line, and
    never back. A busy machine makes those seconds many; a jump (to the top, or to where the correction was
    typed) stands out either way."""
    pitch = after.pitch() or before.pitch()
    first = before.place(pitch) if pitch else None
    last = after.place(pitch) if pitch else None
    seconds = after.taken - before.taken
    most = None if first is None else first + seconds * speed / pitch + 0.5
    shown = "nothing read" if last is None else f"line {last:.1f} at the top"
    j.expect(first is not None and last is not None and first - 0.5 <= last <= most,
             f"the text scrolling on from line {first and round(first, 1)} at the top, {seconds:.1f} s later at"
             f" most line {most and round(most, 1)} ({pitch} pixels a line)", shown)


def editor_lines(j, editor):
    """The lines the Edit Window shows, read from a picture of the operator's monitor."""
    return [text for text, _ in j.lines_of_text(editor.rect, j.display_shot(editor.rect))]


def word_in_editor(j, editor, word):
    """Where the Edit Window shows `word`, or None."""
    shot = j.display_shot(editor.rect)
    found = [r for text, r, _ in j.read_text(editor.rect, shot) if text == word]
    return found[0] if found else None


def retype_word_in_editor(j, editor, area, word, replacement, what):
    """Finds `word` where the Edit Window shows `area` (read from the screen), chooses it with a double
    click and types `replacement` over it."""
    shown = {}

    def found():
        shown["words"] = [(text, r) for text, r, _ in j.read_text(area, j.display_shot(area), readings=2)]
        return next((r for text, r in shown["words"] if text == word), None)
    at = j.wait_until(found, what, saw=lambda: f"it reads {[t for t, _ in shown.get('words', [])]}")
    j.click(*at.center, count=2)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.type(replacement)
