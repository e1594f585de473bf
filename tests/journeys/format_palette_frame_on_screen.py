"""The format palette opened from the Windows menu stands whole inside the screen, frame included, below the
prompter's menu bar. Its panels opened one after another from the last up, the window grows with its column
until the column is taller than the screen, and all along its frame stays whole inside the screen and clear
of the menu bar (the window neither sticks out below the screen nor is pushed up over the menu titles)."""
from format_palette import open_format_palette
from harness import SCREEN

HEADER_HEIGHT = 16      # a closed panel's header row in the palette's column
FIRST_HEADER = 24       # the middle of the first header, from the window's content top
PANELS = 15


def run(j):
    j.step("open the script and the format palette")
    palette = open_format_palette(j)
    bar = j.menu_bar()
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
