"""Settings sets as the operator chooses them over a styled script: the sets' names read from the program's own
resources (the Built-in Settings menu's own item and the names of the settings records the program carries),
a script of numbered lines made bold and saved by the program, a set of the user's own saved beside the
built-in ones, and what the talent's screen must show after each: letters that stand out from their ground
(their ink measured against it) and read (OCR, the picture turned back when the set mirrors the text)."""
import re
from pathlib import Path

from PIL import ImageOps

from harness import Rect, numbered_script
from prompter_background import set_background

RESOURCES = Path(__file__).resolve().parents[3] / "resources"
SCRIPT = "show.txt"
# The user's own set: the program's black text over a black ground, saved from the Preferences.
SAVED = "Night Show"
# Letters read when their ink stands out from the ground at least this much (1: the same light; 21: black on
# white), and cover at least this share of the text's area.
LEAST_CONTRAST = 3.0
LEAST_INK = 0.01
# A line of the numbered script, read anywhere in a line of text.
NUMBERED = re.compile(r"Line\s+(\d{3})\s+of")


def built_in_sets():
    """The items of Edit > Built-in Settings as the program makes them: the menu's own items, then the name of
    every settings record ('pref') of its resources."""
    menus = (RESOURCES / "shell" / "menus.rdef").read_text()
    body = re.search(r"resource 'MENU' \d+ as kBuiltInSetsMenuID[^{]*\{(.*?)\n\}", menus, re.S).group(1)
    names = re.findall(r'item "([^"]*)"', body)
    records = []
    for path in sorted(RESOURCES.rglob("*.rdef")):
        records += re.findall(r"resource 'pref' (-?\d+)(?: as \w+)? \"([^\"]*)\"", path.read_text())
    return names + [name for _, name in sorted(records, key=lambda r: int(r[0]))]


def all_sets():
    """Every set the operator can choose: (the menu it is in, its name)."""
    return [("Built-in Settings", name) for name in built_in_sets()] + [("My Settings Sets", SAVED)]


def styled_script_saved(j, lines=300):
    """Starts with a script of numbered lines, gives the whole of it the program's black (Edit > Select All,
    Format > Colour > Black) and a size of its own (Format > Size > 48), quick-saves it (Ctrl+Shift+S: its
    styles in its side file) and starts the program again with it: a styled script saved by the program.
    Returns its path."""
    script = j.start_script(SCRIPT, numbered_script(lines, "of the show"), shows="Line 001")
    j.menu("Edit", "Select All")
    j.menu("Format", "Colour", "Black")
    j.menu("Format", "Size", "48")
    side = script.parent / (SCRIPT + ".rsrc")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    j.wait_file(side, what="the script's styles saved beside it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title=SCRIPT)
    j.wait_text("Line 001 of the show", j.prompter.rect)
    return script


def save_night_show(j):
    """The prompter's background made black in the Preferences (Use: the letters stay the program's black) and
    the settings saved as the set SAVED; then the settings at start-up chosen again."""
    set_background(j, "Black", button="Use")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SAVED)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    choose_set(j, ("Built-in Settings", built_in_sets()[0]))


def choose_set(j, chosen, window=None):
    """Edit > the set's menu > the set, from the menu bar of `window` (the prompter's by default)."""
    menu, name = chosen
    j.menu("Edit", menu, name, window=window)
    # Settings taken while editing make the prompter anew: it is found again by its title, and the screen
    # waited for until it is drawn (a scrolling text never stands still).
    j.prompter = j.wait_window(lambda t: t.split(" - ")[0] == SCRIPT, what=f"the prompter after {name}")
    if " - Scrolling" not in j.prompter.title:
        j.settle()


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def ink_on_ground(picture):
    """The ground of a picture of text (its commonest colour), the ink that stands out most from it among the
    colours covering a part of the picture worth counting, that ink's contrast with the ground, and the share
    of the picture in colours that stand out from the ground at all."""
    picture = picture.convert("RGB")
    total = picture.width * picture.height
    colours = sorted(picture.getcolors(total) or [], reverse=True)
    ground = colours[0][1]
    standing_out = sum(n for n, c in colours if contrast(c, ground) >= LEAST_CONTRAST)
    inks = [(contrast(c, ground), c) for n, c in colours[1:] if n >= total * 0.002]
    best = max(inks, default=(1.0, ground))
    return ground, best[1], best[0], standing_out / total


def expect_readable(j, area, what, picture=None):
    """The talent's text in `area` (a rectangle of the display) reads after `what`: ink that stands out from its
    ground over enough of it, and two numbered lines that follow one another read from it, as it is or turned
    back from a mirror."""
    def reading():
        shot = picture or j.display_shot(area)
        ground, ink, ratio, share = ink_on_ground(shot)
        if ratio < LEAST_CONTRAST or share < LEAST_INK:
            return None
        # The plain reading alone reads the prompter's large type.
        whole = Rect(0, 0, area.w, area.h)
        for seen in (shot, ImageOps.mirror(shot)):
            numbers = sorted({int(m.group(1)) for text, _ in j.lines_of_text(whole, seen, variants=False, readings=1)
                              for m in [NUMBERED.search(text)] if m})
            # Two lines that follow one another, not one line that happens to read.
            if any(b == a + 1 for a, b in zip(numbers, numbers[1:])):
                return ground, ink, ratio
        return None

    def saw():
        shot = j.display_shot(area)
        ground, ink, ratio, share = ink_on_ground(shot)
        return (f"the ground {ground}, the ink that stands out most {ink} (contrast {ratio:.1f}), "
                f"{share:.1%} of the text in ink; it reads: {j.screen_text(area) if area.x < 1600 else '?'}")

    j.wait_until(reading, f"the letters reading against their ground after {what}", saw=saw)


def text_area(j, window=None):
    """The prompter's text below its menu bar, clear of the scroll bar: where the letters are measured and
    read."""
    r = (window or j.prompter).rect
    bar = j.menu_bar(window).h
    return Rect(r.x, r.y + bar + 4, r.w - 16, min(r.h - bar - 8, 300))


def show_goes_on(j, area, what):
    """After `what` the script still scrolls: the title says so, unpaused, and the text in `area` (a rectangle
    of the display) moves."""
    j.wait_window(lambda t: t == f"{SCRIPT} - Scrolling", what=f"the title to say the script scrolls after {what}")
    first = j.display_shot(area).tobytes()
    j.wait_until(lambda: j.display_shot(area).tobytes() != first, f"the text moving on after {what}", timeout=10)
