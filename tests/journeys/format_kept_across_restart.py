"""A script's look set from the Format menus comes back after a restart: news.txt (two lines, in a folder of its
own) opened, a line typed at its end, the whole text selected (Ctrl+A) and given Format > Font > DejaVu Serif,
Format > Size > 36 and Format > Colour > Blue; the prompter shows it smaller and blue. The quick save
(Ctrl+Shift+S) writes news.txt as it was plus the typed line, byte for byte, and beside it news.txt.rsrc, whose
style runs give every character of the text that font, size and colour. Ctrl+Q quits without a question, and
started again with news.txt the prompter shows the text as before the quit: each line of ink the same height,
width and distance from the next, in the same colour."""
from PIL import ImageChops

from beside_script import folder_names, open_script, script_in_own_folder, type_at_end
from harness import Rect
from side_resources import font_names, resources, style_runs

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"
TYPED = "Tonight: rain."
FONT = "DejaVu Serif"


def text_area(j):
    """The prompter's text area: below the menu bar, clear of the scroll bar on the right."""
    r = j.prompter.rect
    bar = j.menu_bar()
    return Rect(r.x, bar.bottom, r.w - 40, min(500, r.bottom - bar.bottom))


def look(j):
    """The ink of the text area: its colour (the commonest colour that is not the background) and each band of
    rows holding ink of that colour, as (top, height, left, width). The caret is drawn inverted, never in the
    ink's colour, so it is not counted."""
    img = j.shot(text_area(j))
    colours = sorted(img.getcolors(1 << 20), reverse=True)
    background = colours[0][1]
    ink = next((c for _, c in colours[1:] if sum(abs(a - b) for a, b in zip(c, background)) > 200), None)
    if ink is None:
        return None, []
    mask = None
    for channel, value in zip(img.split(), ink):
        part = channel.point(lambda v, value=value: 255 if v == value else 0)
        mask = part if mask is None else ImageChops.darker(mask, part)
    rows = []
    for y in range(img.height):
        box = mask.crop((0, y, img.width, y + 1)).getbbox()
        rows.append((box[0], box[2] - 1) if box else None)
    bands = []
    y = 0
    while y < img.height:
        if rows[y] is None:
            y += 1
            continue
        top, left, right = y, rows[y][0], rows[y][1]
        while y < img.height and rows[y] is not None:
            left, right = min(left, rows[y][0]), max(right, rows[y][1])
            y += 1
        bands.append((top, y - top, left, right - left + 1))
    return ink, bands


def same_bands(a, b):
    """Whether two looks' bands of ink match: as many, each as high and as wide (a pixel either way), at the
    same distances from the first band's top."""
    if len(a) != len(b) or not a:
        return False
    return all(abs(x[1] - y[1]) <= 1 and abs(x[3] - y[3]) <= 2 and abs((x[0] - a[0][0]) - (y[0] - b[0][0])) <= 1
               for x, y in zip(a, b))


def is_blue(rgb):
    r, g, b = rgb
    return b > 150 and r < 100 and g < 100


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    side = script.parent / "news.txt.rsrc"
    j.step("open the script and type a line")
    open_script(j, script, "Winds from the west.")
    type_at_end(j, TYPED)
    j.settle()
    plain_ink, plain_bands = look(j)

    j.step("font, size and colour from the Format menus")
    j.key("ctrl+a")
    for path in (("Font", FONT), ("Size", "36"), ("Colour", "Blue")):
        # The prompter draws itself anew, menu bar and all, after each change: the bar is read once it has.
        j.settle()
        j.menu("Format", *path)
    j.key("ctrl+End")
    j.settle()
    j.save_shot("formatted")
    ink, bands = look(j)
    j.expect(ink is not None and is_blue(ink), "the text drawn blue", f"its ink is {ink}")
    j.expect(len(bands) == 3, "three lines of ink", f"bands (top, height, left, width): {bands}")
    j.expect(max(b[1] for b in bands) < max(b[1] for b in plain_bands),
             "the lines smaller at 36 points than at first", f"before {plain_bands}, now {bands}")
    j.wait_text(TYPED, j.prompter.rect)

    j.step("quick save")
    j.key("ctrl+shift+s")
    saved = SCRIPT + TYPED.encode()
    j.wait_file(script, lambda b: b == saved, what="news.txt saved with the typed line")
    j.wait_file(side, lambda b: resources(b) and ("styl", 128) in resources(b), what="the styles beside news.txt")
    j.expect(folder_names(script.parent) == ["news.txt", "news.txt.rsrc"],
             "news.txt and its side file alone in the folder", lambda: folder_names(script.parent))
    stored = resources(side.read_bytes())
    runs = style_runs(stored[("styl", 128)])
    fonts = font_names(stored.get(("FISH", 128), b""))
    j.expect(runs and runs[0]["start"] == 0, "the style runs to start at the text's start", runs)
    j.expect(all(r["size"] == 36 for r in runs), "every run 36 points", runs)
    colour = tuple(c >> 8 for c in runs[0]["color"])
    j.expect(all(r["color"] == runs[0]["color"] for r in runs) and colour == ink,
             f"every run in the colour the screen shows, {ink}", runs)
    j.expect(all(fonts.get(r["font"]) == FONT for r in runs), f"every run in {FONT} by name",
             f"runs {runs}, font table {fonts}")

    j.step("quit and start again")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, saved, "news.txt as saved after the quit")
    open_script(j, script, TYPED)
    j.key("ctrl+End")
    j.settle()
    j.save_shot("started-again")
    again_ink, again_bands = look(j)
    j.expect(again_ink == ink, f"the text in the same colour, {ink}", f"it is {again_ink}")
    j.expect(same_bands(bands, again_bands), f"the lines as high and wide as before the quit: {bands}",
             f"they are {again_bands}")
