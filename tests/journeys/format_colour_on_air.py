"""A colour chosen on air colours the talent's text and the show goes on: a script of numbered lines prompted
slowly in the prompter's window (F2, Tab, Space), Format > Colour > Blue while it scrolls draws its letters blue
(the whole script, as a size chosen then takes it whole), and Format > Colour > Red then draws them red. After
each the text still scrolls, unpaused, the lines at the top moved on no further than the pace takes them, and
Space then pauses it."""
from on_air import on_air_in_window

NAME = "colours.txt"
PACE = 15
COLOURS = {"Blue": (0, 0, 255), "Red": (255, 0, 0)}


def letters_in(j, rect, colour):
    """Whether most of the letters in `rect` are drawn in `colour`: of the pixels apart from the background,
    the share nearer to it than to any other colour of COLOURS or to grey."""
    picture = j.shot(rect).convert("RGB").resize((rect.w // 2, rect.h // 2))
    pixels = list(picture.getdata())
    background = max(set(pixels), key=pixels.count)
    ink = [p for p in pixels if sum(abs(a - b) for a, b in zip(p, background)) > 150]
    if len(ink) < 200:
        return False

    def hue(p):
        top = max(p)
        if top < 80 or top - min(p) < 80:
            return None
        return "Blue" if p[2] == top else "Red" if p[0] == top else "other"
    return sum(1 for p in ink if hue(p) == colour) > 0.6 * len(ink)


def run(j):
    show = on_air_in_window(j, NAME, PACE)
    for colour in COLOURS:
        j.step(f"Format > Colour > {colour} while the script scrolls")
        before = show.shown()
        j.menu("Format", "Colour", colour)
        j.wait_until(lambda: letters_in(j, show.area, colour), f"the talent's letters drawn {colour.lower()}")
        j.save_shot(colour.lower())
        show.expect_goes_on(before, f"Format > Colour > {colour}")
    show.expect_space_pauses()
