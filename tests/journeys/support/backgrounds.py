"""Backgrounds behind the prompter's script, as the backgrounds journeys choose and check them: a background
and a text box back chosen in the Preferences, the prompter's output chosen from the Windows menu, and the
screen checked for the background in all four quarters with the script readable in order over it."""
import subprocess
from pathlib import Path

from PIL import Image, ImageChops, ImageOps
from harness import SCREEN, Rect, numbered_script
from scrolling import scroll_full_screen

# Items of the Preferences dialog: top, left, bottom, right in its content area.
FORMAT_TAB = (10, 118, 32, 222)
SPECIAL_TAB = (10, 436, 32, 540)
TEXT_BOX_BACK = (220, 430, 240, 536)
BACKGROUND = (70, 130, 90, 290)

MAKE_MOVIE = Path(__file__).resolve().parents[2] / "media" / "fixtures" / "make_movie.sh"

# The picture's four quarters, in its own colours: top left, top right, bottom left, bottom right.
QUARTER_COLOURS = [(230, 120, 30), (20, 150, 160), (120, 40, 170), (60, 170, 60)]

# How the prompter shows its output, chosen from the Windows menu (each item turns its way on for the cases
# after it), how a screenshot of that output is put back the way the script and the picture read, and the
# name of its screenshots.
UPRIGHT = ((), lambda shot: shot, "")
MIRRORED = (("Mirror Left to Right",), ImageOps.mirror, "")
# Turned right, the page's top runs down the screen's right edge: a quarter turn back puts it upright.
TURNED = (("Turn Right",), lambda shot: shot.transpose(Image.Transpose.ROTATE_90), "-turned")
# Flipped as well, the page upright reads from its bottom up.
TURNED_FLIPPED = (("Flip Top to Bottom",),
                  lambda shot: ImageOps.flip(shot.transpose(Image.Transpose.ROTATE_90)), "-turned-flipped")
# Turned left instead, the page's top runs up the screen's left edge.
TURNED_LEFT_FLIPPED = (("Turn Left",),
                       lambda shot: ImageOps.flip(shot.transpose(Image.Transpose.ROTATE_270)),
                       "-turned-left-flipped")

# Turned right alone.
TURNED_RIGHT = (("Turn Right",), lambda shot: shot.transpose(Image.Transpose.ROTATE_90), "-chosen-turned")

def write_picture(path):
    """A JPEG of four flat colours, one to a quarter."""
    w, h = 800, 500
    picture = Image.new("RGB", (w, h))
    for i, colour in enumerate(QUARTER_COLOURS):
        x, y = (i % 2) * w // 2, (i // 2) * h // 2
        picture.paste(colour, (x, y, x + w // 2, y + h // 2))
    picture.save(path, quality=95)


def choose(j, background, back, files):
    """Preferences: the text box back on the Format pane, the background on the Special pane (with its file
    for a picture or a movie), OK."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB))
    j.wait_text("Text box back:", dialog.rect)
    j.choose(back, j.open_popup(*dialog.item_center(TEXT_BOX_BACK), "the text box back pop-up"))
    j.wait_until(lambda: not j.popups(), "the pop-up to close")
    j.click(*dialog.item_center(SPECIAL_TAB))
    j.wait_text("Scrolling shape:", dialog.rect)
    j.choose(background, j.open_popup(*dialog.item_center(BACKGROUND), "the background pop-up"))
    if background in files:
        j.file_dialog(files[background])
    j.wait_until(lambda: not j.popups(), "the pop-up to close")
    j.settle()
    # OK is the dialog's default: Return takes the settings.
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


def quarters_covered(shot, area):
    """For each quarter of the area, the share of it that is not the white page (the script's letters take
    far less than half of it), and the share in colour (a mandala's lines on the white page)."""
    covered = []
    for qy in range(2):
        for qx in range(2):
            x0, y0 = area.x + qx * area.w // 2, area.y + qy * area.h // 2
            samples = [shot.getpixel((x, y)) for y in range(y0 + 4, y0 + area.h // 2 - 4, 5)
                       for x in range(x0 + 4, x0 + area.w // 2 - 4, 5)]
            not_white = sum(min(p) <= 225 for p in samples) / len(samples)
            colour = sum(max(p) - min(p) > 60 for p in samples) / len(samples)
            covered.append((round(not_white, 3), round(colour, 4)))
    return covered


def background_shows(share):
    """Background in a quarter: most of it off the white page, or a few hundredths of it in colour."""
    return all(not_white > 0.5 or colour > 0.004 for not_white, colour in share)


def quarter_colours(shot, area):
    """The middle colour of a patch in each quarter of the area, clear of the text at the left, of the pixels
    in strong colours there."""
    colours = []
    for qy in range(2):
        for qx in range(2):
            x = area.x + area.w * (0.45 if qx == 0 else 0.8)
            y = area.y + area.h * (0.25 + 0.5 * qy)
            patch = list(shot.crop((int(x) - 6, int(y) - 40, int(x) + 6, int(y) + 40)).getdata())
            # The picture's colours are strong: the letters' black, white and grey, and their outlines, which
            # may reach into the patch, are left out of it; the patch is tall enough to cross a gap between
            # two lines.
            patch = [c for c in patch if max(c[:3]) - min(c[:3]) > 40] or patch
            colours.append(tuple(sorted(c[i] for c in patch)[len(patch) // 2] for i in range(3)))
    return colours


def ink(shot):
    """The dark text alone, black on white: what stands out of the background as letters."""
    r, g, b = shot.convert("RGB").split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 0 if v < 80 else 255)


def check_over_background(j, area, background, back, upright, label):
    """Waits for the background in all four quarters of the area and the script readable in order over it
    once the screenshot is put upright; a picture's quarters in the file's colours."""
    seen = {}

    def shown():
        seen["shot"] = shot = upright(j.shot(area))
        seen["share"] = quarters_covered(shot, Rect(0, 0, shot.width, shot.height))
        if not background_shows(seen["share"]):
            return False
        letters = ink(shot)
        seen["lines"] = lines = j.line_numbers(None, letters, anywhere=True)
        return len(lines) >= 4 and lines == sorted(lines)

    j.wait_until(shown, f"the {background} in all four quarters ({back}) and the script read in order over it",
                 timeout=40, saw=lambda: f"the share of background in each quarter: {seen.get('share')}, "
                                         f"the lines read: {seen.get('lines')}")
    j.save_shot(label)
    if background == "Movie":
        # The right half of the screen, clear of the script's lines, changes again and again as the movie
        # plays: not only while its first pictures come in.
        def right_half():
            shot = upright(j.shot(area))
            return shot.crop((shot.width // 2, 0, shot.width, shot.height)).convert("RGB")
        for _ in range(5):
            before = right_half()
            j.wait_until(lambda: ImageChops.difference(right_half(), before).getbbox(),
                         "the movie's pictures to move on behind the text", timeout=10)
    if background == "Picture":
        shot = seen["shot"]
        colours = quarter_colours(shot, Rect(0, 0, shot.width, shot.height))
        far = [(want, got) for want, got in zip(QUARTER_COLOURS, colours)
               if max(abs(a - b) for a, b in zip(want, got)) > 24]
        j.expect(not far, "the picture in its own colours in each quarter", f"wanted and seen: {far}")


def leave_full_screen(j, window):
    """Escape ends the scroll and the prompter goes back to its place for editing."""
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: j.prompter.rect == window, "the prompter back at its place for editing")


def chosen_while_turned(j, window):
    """The first background is chosen with the prompter already turned right: the place it is given then
    covers the whole screen when the scroll shows it turned. The turn goes off again afterwards."""
    items, upright, named = TURNED_RIGHT
    j.step("Star field chosen first, with the prompter turned right")
    for item in items:
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.menu("Windows", item)
    choose(j, "Star field", "Glass", {})
    scroll_full_screen(j, "news.txt")
    check_over_background(j, SCREEN, "Star field", "Glass", upright, f"star-field{named}-full-screen")
    leave_full_screen(j, window)
    for item in items:
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.menu("Windows", item)


def start_with_files(j):
    """A picture of four colours and a short movie in the home folder, and the program started with a long
    numbered script; returns the files by background and the prompter's window for editing."""
    picture, movie = j.home / "colours.jpg", j.home / "clip.mp4"
    write_picture(picture)
    subprocess.run([str(MAKE_MOVIE), str(movie), "60", "1280x720"], check=True)
    j.start_script("news.txt", numbered_script(200, "of news"), shows="Line 001 of news")
    return {"Picture": picture, "Movie": movie}, j.prompter.rect


def scroll_over(j, cases, files, window):
    """Each case in turn: (background, text box back, output, also looked at in the prompter's window)."""
    for background, back, (output, upright, named), windowed in cases:
        j.step(f"{background} with the text box back {back}" + (f", {', '.join(output)}" if output else ""))
        choose(j, background, back, files)
        for item in output:
            j.wait_keys_in(j.prompter, "the keys in the prompter")
            j.menu("Windows", item)
        scroll_full_screen(j, "news.txt")
        label = background.lower().replace(" ", "-") + named
        check_over_background(j, SCREEN, background, back, upright, f"{label}-full-screen")

        if windowed:
            j.step(f"{background} in the prompter's window")
            j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
            j.key("Tab")
            j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter back in its window")
            j.wait_keys_in(j.prompter, "the keys in the prompter's window")
            inside = Rect(window.x, window.y + 30, window.w - 20, window.h - 40)
            check_over_background(j, inside, background, back, upright, f"{label}-window")
            j.key("Tab")
            j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen again")
        leave_full_screen(j, window)
