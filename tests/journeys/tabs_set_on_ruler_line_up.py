"""Tab stops set on the tab ruler line the tabbed text up, and are kept: news.txt holds three lines of three
columns parted by tabs. Windows > Tab Ruler shows the ruler over the prompter's text; its pop-up (a secondary
click) removes all tabs, a click 400 pixels along it adds a left tab there, and with Right Tab chosen from
the pop-up a click at 900 adds a right tab. The prompter's second column then starts at 400 and its third
ends at 900, in every line; Windows > Edit Window shows its own ruler and the same columns at the same stops
from its own left edge; prompted full screen (F2) the columns stand as they stood. The quick save
(Ctrl+Shift+S) leaves news.txt as it was and writes beside it news.txt.rsrc with the two stops (a left tab at
400, a right one at 900); quit and started again on news.txt, the columns stand at the same stops."""
import struct

from PIL import ImageOps

from harness import SCREEN, Rect
from side_resources import resources

ROWS = [("A", "ONE", "12"), ("BB", "TWO", "345"), ("CCC", "SIX", "6789")]
SCRIPT = "".join(f"{a}\t{b}\t{c}\n" for a, b, c in ROWS).encode()
LEFT_STOP, RIGHT_STOP = 400, 900
LEFT_TAB, RIGHT_TAB = 0, 2  # the stored kinds of a left and a right tab
# How far the ink of a word may stand from its stop: the letters' own side bearings.
SLACK = 8


def ruler(j, area):
    """The tab ruler within `area`: its left edge (where its scale's 0 stands) and the row of its bottom line,
    found from its pixels: the bottom line is the first long dark row, and the 0 mark the first column
    dark the ruler's whole height. None when no ruler is shown there."""
    grey = ImageOps.grayscale(j.shot(area))
    w, h = grey.size
    px = grey.load()
    for y in range(13, h):
        if sum(px[x, y] < 100 for x in range(w)) > w * 0.6:
            for x in range(w):
                if all(px[x, y - k] < 100 for k in range(1, 14)):
                    return area.x + x, area.y + y
            return None
    return None


def wait_ruler(j, area, what):
    return j.wait_until(lambda: ruler(j, area), what, saw=lambda: j.save_shot("no-ruler"))


def secondary_click_choose(j, x, y, item):
    """A secondary click on the ruler and `item` chosen from its pop-up."""
    before = j.popups()
    j.click(x, y, button=3)
    popup = j.wait_until(lambda: [p for p in j.popups() if p not in before], "the tab pop-up")[-1]
    j.settle(quiet=0.2)
    j.choose(item, popup)


def expect_columns(j, area, left, label):
    """Each line's second column starts at the left stop and its third ends at the right stop, measured from
    the text's left edge `left`."""
    j.settle()
    for _, second, third in ROWS:
        word = j.find_text(second, area)
        number = j.find_text(third, area)
        j.expect(word and abs(word.x - (left + LEFT_STOP)) <= SLACK,
                 f"{second!r} starting at the left stop, {left + LEFT_STOP} ({label})",
                 f"it stands at {word}" if word else f"no {second!r} read: {j.screen_text(area)}")
        j.expect(number and abs(number.right - (left + RIGHT_STOP)) <= SLACK,
                 f"{third!r} ending at the right stop, {left + RIGHT_STOP} ({label})",
                 f"it stands at {number}" if number else f"no {third!r} read: {j.screen_text(area)}")
    j.save_shot(label.replace(" ", "-"))


def stored_stops(side):
    """The stops a side file holds: (kind, position) each; None without a stop list."""
    block = (resources(side) or {}).get(("OVTb", 128))
    if block is None or block[:4] != b"Tabs" or len(block) != 8 + 208:
        return None
    _, count = struct.unpack_from(">ii", block, 8)
    if not 0 <= count <= 50:
        return None
    kinds = struct.unpack_from(">50h", block, 16)
    places = struct.unpack_from(">50h", block, 116)
    return [(kinds[i], places[i]) for i in range(count)]


def prompter_area(j):
    r = j.prompter.rect
    return Rect(r.x, j.menu_bar().bottom, r.w - 24, 400)


def run(j):
    script = j.start_script("news.txt", SCRIPT, shows="ONE")

    j.step("Windows > Tab Ruler, all tabs removed, a left tab at 400 and a right one at 900")
    j.menu("Windows", "Tab Ruler")
    area = prompter_area(j)
    left, bottom = wait_ruler(j, Rect(area.x, area.y, area.w, 60), "the tab ruler over the prompter's text")
    middle = bottom - 6
    secondary_click_choose(j, left + 700, middle, "Remove All Tabs")
    j.click(left + LEFT_STOP, middle)
    secondary_click_choose(j, left + 1100, middle, "Right Tab")
    j.click(left + RIGHT_STOP, middle)
    expect_columns(j, area, left, "prompter")

    j.step("the Edit Window's ruler and columns at the same stops")
    j.menu("Windows", "Edit Window")
    edit = j.wait_window("Edit Window")
    # Beside the prompter on one screen it is narrower than the right stop: the operator widens it by the
    # grip at its frame's bottom left corner.
    f = edit.frame
    j.drag(f.x + 4, f.bottom - 3, f.x - 500, f.bottom - 3)
    j.wait_until(lambda: edit.rect.w > RIGHT_STOP + 60, "the Edit Window widened past the right stop",
                 saw=lambda: f"it is at {edit.rect}")
    j.settle()
    e = edit.rect
    edit_left, _ = wait_ruler(j, Rect(e.x, e.y, e.w - 20, 40), "the tab ruler over the Edit Window's text")
    expect_columns(j, Rect(e.x, e.y, e.w - 20, 120), edit_left, "edit window")
    j.key("ctrl+w")
    j.wait_no_window("Edit Window")

    j.step("prompted full screen, the columns where they stood")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter over the whole screen")
    j.settle()
    full = Rect(0, 0, SCREEN.w, 400)
    # The text's left edge, from the first column of a line standing clear of the screen's top.
    first = j.wait_text(ROWS[1][0], Rect(0, 0, 300, 400))
    expect_columns(j, full, first.x, "prompting")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")

    j.step("quick save: the stops beside the script")
    side = script.parent / "news.txt.rsrc"
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+shift+s")
    j.wait_file(side, lambda b: stored_stops(b) is not None, what="news.txt.rsrc with a stop list")
    stops = stored_stops(side.read_bytes())
    j.expect(len(stops) == 2 and stops[0][0] == LEFT_TAB and stops[1][0] == RIGHT_TAB
             and abs(stops[0][1] - LEFT_STOP) <= 2 and abs(stops[1][1] - RIGHT_STOP) <= 2,
             f"a left tab at {LEFT_STOP} and a right tab at {RIGHT_STOP} stored", f"it holds {stops}")
    j.expect_bytes(script, SCRIPT, "news.txt as it was")

    j.step("quit and start again: the columns at the same stops")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title="news.txt")
    j.wait_text("ONE", j.prompter.rect)
    area = prompter_area(j)
    found = ruler(j, Rect(area.x, area.y, area.w, 60))
    if found is None:
        j.menu("Windows", "Tab Ruler")
        found = wait_ruler(j, Rect(area.x, area.y, area.w, 60), "the tab ruler over the prompter's text")
    expect_columns(j, area, found[0], "reopened")
