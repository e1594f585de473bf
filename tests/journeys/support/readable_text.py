"""Text of every colour over every background: a script whose lines are white, black and mid grey in turn,
scrolled full screen over a background with a text box back, and each colour's lines read on the screen as
a user reads them."""
import re
import subprocess

from PIL import Image, ImageChops, ImageDraw, ImageFilter
from backgrounds import MAKE_MOVIE, choose, write_picture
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


def start(j, background):
    """The file the background needs (a picture of four colours, a movie with bright bars) in the home folder
    and the program started with the coloured script; returns the files by background."""
    files = {}
    if background == "Picture":
        files[background] = j.home / "colours.jpg"
        write_picture(files[background])
    if background == "Movie":
        files[background] = j.home / "clip.mp4"
        subprocess.run([str(MAKE_MOVIE), str(files[background]), "60", "1280x720"], check=True)
    j.start_script("news.rtf", coloured_script(120), shows="Line 002 of black")
    return files


# The script's lines stand at the screen's left; the rest of it shows the background alone.
LINES = Rect(0, 0, SCREEN.w * 2 // 5, SCREEN.h)


# The lines' colours on the screen (a letter may be a step of blue off its colour, so as not to be taken for
# the back it was drawn on).
RGB = {"white": (255, 255, 255), "black": (0, 0, 0), "grey": (128, 128, 128)}


def near(picture, colour):
    """The pixels of the picture near the colour, black on white."""
    far = ImageChops.difference(picture, Image.new("RGB", picture.size, RGB[colour]))
    r, g, b = far.split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 0 if v < 40 else 255)


def in_colour(picture, colour):
    """The letters of the colour alone, black on white: the pixels near the colour, less the lines a few
    pixels thin (the outline another colour's letters have in this one)."""
    return near(picture, colour).filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.MinFilter(5))


def enclosed(letters):
    """What of `letters` (black on white) does not reach the picture's edge: letters that stand on a ground
    of their own colour, set apart from it by an outline, without that ground. Letters that nothing sets
    apart from the ground go with it."""
    letters = letters.copy()
    w, h = letters.size
    for xy in [(x, y) for x in range(0, w, 4) for y in (0, h - 1)] + [(x, y) for y in range(0, h, 4)
                                                                           for x in (0, w - 1)]:
        if letters.getpixel(xy) == 0:
            ImageDraw.floodfill(letters, xy, 255)
    # The ground's bits that other letters enclose (the inside of an "o") are far smaller than a letter.
    data = letters.load()
    for y in range(0, h, 2):
        for x in range(0, w, 2):
            if data[x, y] == 0:
                ImageDraw.floodfill(letters, (x, y), 1)
                part = letters.point(lambda v: 255 if v == 1 else 0).getbbox()
                small = part and part[3] - part[1] < h // 50
                ImageDraw.floodfill(letters, (x, y), 255 if small else 2)
    return letters.point(lambda v: 0 if v == 2 else 255)


def lines_in(j, letters, colour):
    """Whether a line of the colour reads from its letters."""
    for text, _ in j.lines_of_text(LINES, letters.convert("RGB"), readings=1):
        m = re.search(r"Line\s+(\d{3})\s+of", text)
        if m and COLOURS[(int(m.group(1)) - 1) % 3] == colour:
            return True
    return False


def colours_read(j):
    """The colours whose lines read whole on the screen, each colour's letters read alone: as they stand,
    and where they stand on a ground of their own colour, set apart from it by their outline, without it."""
    picture = j.shot(LINES).convert("RGB")
    found = set()
    for colour in COLOURS:
        letters = in_colour(picture, colour)
        if lines_in(j, letters, colour) or lines_in(j, enclosed(letters), colour):
            found.add(colour)
    return found


def read_over(j, background, backs):
    """The program started with the coloured script; for each text box back, the background chosen with it, the script scrolled full screen over it and a
    line of each colour read; Escape ends each scroll."""
    files = start(j, background)
    window = j.prompter.rect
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
        # Keys pressed while the window manager frames the window again would be lost.
        j.wait_until(lambda: j.prompter.rect == window, "the prompter back at its place for editing")
