"""Full-screen text keeps clear of the screen's edges: a script whose lines are long enough to wrap scrolls
full screen (F2, Space), and no letter stands in a strip at the screen's left or right edge, while the
lines do reach close to both strips; the same with Windows > Mirror Left to Right, where the lines start at
the right."""
from harness import SCREEN, Rect
from scrolling import scroll_full_screen

LONG = "Wide words fill each line from one side of the screen to the other side again and again. "
# The strip at each edge that stays clear of letters, and the band beside it that the lines reach into.
STRIP = 20
BAND = 100


def dark_columns(shot, x0, x1):
    """The columns from x0 to x1 that hold a dark pixel (a letter's)."""
    return {x for x in range(x0, x1) for y in range(0, shot.height, 2) if max(shot.getpixel((x, y))) < 100}


def check_edges(j, label):
    seen = {}

    def clear_and_reached():
        shot = j.shot(SCREEN).convert("RGB")
        seen["left"] = dark_columns(shot, 0, STRIP + BAND)
        seen["right"] = dark_columns(shot, SCREEN.w - STRIP - BAND, SCREEN.w)
        edges = {x for x in seen["left"] | seen["right"] if x < STRIP or x >= SCREEN.w - STRIP}
        return not edges and seen["left"] and seen["right"]

    j.wait_until(clear_and_reached, f"no letter within {STRIP} pixels of either edge, lines reaching near both "
                                    f"({label})",
                 saw=lambda: f"letters in the columns {min(seen.get('left') or [-1])} at the left and "
                             f"{max(seen.get('right') or [-1])} at the right of a screen {SCREEN.w} wide")
    j.save_shot(label)


def run(j):
    j.start_script("news.txt", (LONG * 3 + "\n") * 40, shows="Wide words fill each line")
    j.step("full screen, upright")
    scroll_full_screen(j, "news.txt")
    check_edges(j, "upright")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")

    j.step("full screen, mirrored")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("Windows", "Mirror Left to Right")
    scroll_full_screen(j, "news.txt")
    check_edges(j, "mirrored")
