"""The format palette opened from the Windows menu stands whole inside the screen, frame included, below the
prompter's menu bar. Its panels opened one after another from the last up, the window grows with its column
until the column is taller than the screen, and all along its frame stays whole inside the screen and clear
of the menu bar (the window neither sticks out below the screen nor is pushed up over the menu titles)."""
from harness import SCREEN

HEADER_HEIGHT = 16      # a closed panel's header row in the palette's column
FIRST_HEADER = 24       # the middle of the first header, from the window's content top
PANELS = 15


def run(j):
    j.step("open the script")
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    bar = j.menu_bar()

    j.step("open the format palette")
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Format Palette")
    palette = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                         if w.xid not in before and w.title == "Format"), None),
                           "a new window titled 'Format'")
    j.settle()
    opened = palette.rect
    misplaced = []

    def check(what):
        frame = palette.frame
        if not frame.inside(SCREEN) or frame.intersects(bar):
            misplaced.append(f"{what}: at {frame}")
            j.save_shot(what.replace(" ", "-"))

    check("opened")
    for panel in range(PANELS, PANELS - 4, -1):
        j.step(f"open panel {panel} of the palette")
        height = palette.rect.h
        j.click(opened.x + 6, opened.y + FIRST_HEADER + (panel - 1) * HEADER_HEIGHT)
        j.wait_until(lambda: palette.rect.h != height, f"the palette to fit its column with panel {panel} open",
                     saw=lambda: f"it is at {palette.rect}")
        j.settle()
        check(f"panel {panel} open")
        if palette.frame.bottom >= SCREEN.bottom - 8:
            break
    j.expect(palette.frame.bottom >= SCREEN.bottom - 8, "the palette grown to the screen's bottom",
             f"it is at {palette.frame}")

    j.step("the palette stayed on the screen below the menu bar")
    j.expect(not misplaced, f"the palette's frame whole inside the screen and clear of the menu bar {bar}",
             "; ".join(misplaced))
