"""A script whose name holds a character outside the script's own character set (an emoji) is named as the
desktop names it: its title reads the name whole, and after a restart File > Open Recent lists it and opens
it. The row reads as the name does where no font here draws the emoji: the box that stands for a character
the fonts lack, a space and "talk.txt", the row's one name; no question mark or other letter stands in for
the emoji."""
from harness import Rect
from letter_looks import ink_mask

NAME = "\U0001F3A4 talk.txt"
TEXT = "Thank you all for coming."


def first_glyph(picture):
    """The picture cut to its first mark from the left: the columns of ink up to the first blank one."""
    mask = ink_mask(picture)
    inked = [mask.crop((x, 0, x + 1, mask.height)).getbbox() is not None for x in range(mask.width)]
    if True not in inked:
        return picture
    start = inked.index(True)
    end = inked.index(False, start) if False in inked[start:] else mask.width
    return picture.crop((start, 0, end, picture.height))


def hollow_box(picture):
    """Whether the ink of `picture` is one hollow rectangle: the box drawn for a character no font has."""
    mask = ink_mask(picture)
    box = mask.getbbox()
    if not box or box[2] - box[0] < 5 or box[3] - box[1] < 8:
        return False
    left, top, right, bottom = box
    pixels = mask.load()
    edge = ([(x, top) for x in range(left, right)] + [(x, bottom - 1) for x in range(left, right)]
            + [(left, y) for y in range(top, bottom)] + [(right - 1, y) for y in range(top, bottom)])
    inside = [(x, y) for x in range(left + 2, right - 2) for y in range(top + 2, bottom - 2)]
    return (sum(1 for p in edge if pixels[p]) >= 0.85 * len(edge)
            and sum(1 for p in inside if pixels[p]) <= 0.1 * max(1, len(inside)))


def run(j):
    j.step("open the script")
    j.start_script(NAME, (TEXT + "\n").encode(), shows=TEXT)
    j.wait_window(NAME, what=f"the title to read {NAME!r}")

    j.step("quit, start again and look at Open Recent")
    j.key("ctrl+q")
    j.wait_exit()
    j.start()
    bar = j.menu_bar()
    spot = j.wait_until(lambda: j.find_text("File", bar, cutoff=0.7, apart=True), "the File menu's title")
    menu = j.open_popup(*spot.center, "the File menu to open")
    item = j.wait_until(lambda: j.find_text("Open Recent", menu, cutoff=0.72, apart=True), "Open Recent")
    before = j.popups()
    j.click(menu.x + 30, item.center[1])
    sub = j.wait_until(lambda: [p for p in j.popups() if p not in before], "the Open Recent submenu")[-1]
    j.settle(quiet=0.2)
    j.save_shot("open-recent")
    rows = j.lines_of_text(sub, variants=False)
    j.expect(len(rows) == 1, "one row in Open Recent", f"it reads {[t for t, _ in rows]}")
    name = j.wait_until(lambda: j.find_text("talk.txt", sub), "talk.txt in Open Recent",
                        saw=lambda: j.screen_text(sub))
    # The row's first mark, from the submenu's edge on.
    first = first_glyph(j.shot(Rect(sub.x + 4, name.y - 4, name.right - sub.x - 4, name.h + 8)))
    first.save(j.out / "first-mark.png")
    j.expect(hollow_box(first), "the box standing for the emoji first in the row",
             f"the row reads {[t for t, _ in rows]}; its first mark is in first-mark.png")

    j.step("the row opens the script")
    j.click(*name.center)
    j.wait_until(lambda: not j.popups(), "the menus to close")
    j.wait_window(NAME, what=f"the script reopened, its title {NAME!r}")
    j.wait_text(TEXT, j.prompter.rect)
