"""A cut and a paste made while the script scrolls editable, for the journeys that make them in the prompter
and in the Edit Window: the script (numbered lines, a stray word "uhm" to cut and the typo "wether" to paste
over), a word chosen where the moving text shows it, what the clipboard took and what a quick save writes."""
from harness import Rect
from server_clock import ServerClock

NAME = "news.txt"
SPEED = 10
LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 61)]
LINES[9] = "Line 010 the wether is mild tonight"
LINES[7] = "Line 008 the rain uhm stops by noon"
SCRIPT = "".join(line + "\n" for line in LINES)
CUT_WORD = "uhm"
TYPO, MENDED = "wether", "weather"


def choose_word(j, area, word, speed=0):
    """Finds `word` where `area` shows it and double-clicks it where it stands by the time of the click: text
    moving at `speed` pixels a second (the prompter's on air) moves on while the picture is read, measured by
    the X server's clock; text that stands still (the Edit Window's) is read anywhere on the display."""
    clock = ServerClock(j) if speed else None
    seen = {}

    def found():
        picture, taken = clock.shot(area) if clock else (j.display_shot(area), 0)
        seen["words"] = [(text, r) for text, r, _ in j.read_text(area, picture, readings=1 if clock else 2)]
        at = next((r for text, r in seen["words"] if text == word), None)
        return (at, taken) if at and at.y > area.y + 40 else None
    at, taken = j.wait_until(found, f"{word!r} on the screen",
                             saw=lambda: f"it reads {[t for t, _ in seen.get('words', [])]}")
    x, y = at.center
    if clock:
        y = round(y - speed * (clock.now() - taken))
        clock.close()
    j.click(x, y, count=2)


def cut_bytes(j, script_text):
    """After Ctrl+X: what the clipboard took (the word, and a space beside it when the choice took one), and
    the script's text without it."""
    taken = j.wait_until(lambda: (j.clipboard() or b"").strip() == CUT_WORD.encode() and j.clipboard(),
                         f"the cut word {CUT_WORD!r} on the clipboard", saw=lambda: repr(j.clipboard()))
    return taken, script_text.replace(taken.decode(), "", 1)


def quick_save(j, script, want, what):
    """Ctrl+Shift+S, and the script written again holding `want` (text)."""
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == want.encode(), what=what)


def word_area(rect, width=900):
    """The left of a text area, where the numbered lines' words stand."""
    return Rect(rect.x, rect.y, min(width, rect.w), rect.h)
