"""Text of every colour over every background: a script whose lines are white, black and mid grey in turn,
scrolled full screen over a background with a text box back, and each colour's lines read on the screen as
a user reads them."""
import re

from PIL import Image, ImageChops, ImageFilter
from backgrounds import choose, start_with_files
from harness import SCREEN, Rect
from scrolling import scroll_full_screen

# The lines' colours in turn: line n has colour (n - 1) % 3.
COLOURS = ["white", "black", "grey"]


def coloured_script(count):
    """An RTF script of `count` lines "Line 001 of white", "Line 002 of black", "Line 003 of grey"…, each in
    the colour it names, bold and large."""
    lines = []
    for n in range(1, count + 1):
        colour = (n - 1) % 3
        lines.append(rf"\cf{colour + 1} Line {n:03d} of {COLOURS[colour]}\par")
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}"
            "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n"
            "\\f0\\fs96\\b " + "\n".join(lines) + "\n}")


def start(j):
    """The picture and the movie in the home folder and the program started with the coloured script;
    returns the files by background."""
    files, _ = start_with_files(j, "news.rtf", coloured_script(120), "Line 002 of black")
    return files


# The script's lines stand at the screen's left; the rest of it shows the background alone.
LINES = Rect(0, 0, SCREEN.w * 2 // 5, SCREEN.h)


# The lines' colours on the screen (a letter may be a step of blue off its colour, so as not to be taken for
# the back it was drawn on).
RGB = {"white": (255, 255, 255), "black": (0, 0, 0), "grey": (128, 128, 128)}


def in_colour(picture, colour):
    """The letters of the colour alone, black on white: the pixels near the colour, less the lines a few
    pixels thin (the outline another colour's letters have in this one). Letters of that colour that nothing
    round them sets apart (black letters on a black sky) join what is round them and read as nothing."""
    far = ImageChops.difference(picture, Image.new("RGB", picture.size, RGB[colour]))
    r, g, b = far.split()
    near = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 0 if v < 40 else 255)
    return near.filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.MinFilter(5)).convert("RGB")


def colours_read(j):
    """The colours whose lines read whole on the screen, each colour's letters read alone."""
    picture = j.shot(LINES).convert("RGB")
    found = set()
    for colour in COLOURS:
        for text, _ in j.lines_of_text(LINES, in_colour(picture, colour), readings=1):
            m = re.search(r"Line\s+(\d{3})\s+of", text)
            if m and COLOURS[(int(m.group(1)) - 1) % 3] == colour:
                found.add(colour)
    return found


def read_over(j, files, background, backs):
    """For each text box back, the background chosen with it, the script scrolled full screen over it and a
    line of each colour read; Escape ends each scroll."""
    for back in backs:
        j.step(f"white, black and grey text over the {background} with the text box back {back}")
        choose(j, background, back, files)
        scroll_full_screen(j, "news.rtf")
        seen = {}

        def all_read():
            seen["colours"] = colours_read(j)
            return len(seen["colours"]) == 3

        j.wait_until(all_read, f"lines of all three colours read over the {background} ({back})", timeout=25,
                     saw=lambda: f"the colours read: {sorted(seen.get('colours', []))}")
        j.save_shot(f"{background.lower().replace(' ', '-')}-{back.lower()}")
        j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
        j.key("Escape")
        j.wait_window(lambda t: t == "news.rtf")
