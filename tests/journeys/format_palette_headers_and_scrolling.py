"""The format palette's panels as a writer works them: with the script in front, one click on a panel's
header title (not its small triangle) opens that panel at once; with the column taller than the window, six
clicks on the scroll bar's lower arrow move the column up by rows a reader can see, and the bar's thumb is a
thumb, not the whole bar painted. The translucent box's longer title, "Click Again to Hide", stays on its
row, clear of the header under it."""
from format_palette import open_format_palette
from harness import SCREEN, Rect

HEADER_HEIGHT = 16      # a closed panel's header row in the palette's column
FIRST_HEADER = 24       # the middle of the first header, from the window's content top
PANELS = 15
HEADER_GREY = (195, 195, 195)  # a closed header's band


def header_rows(j, palette):
    """The rows of the palette where a closed header's grey band starts, right of the titles."""
    column = j.shot(palette.rect)

    def grey(y):
        return all(column.getpixel((x, y))[:3] == HEADER_GREY for x in (160, 175, 190))
    return [y for y in range(1, column.height) if grey(y) and not grey(y - 1)]


def closed_run(rows):
    """The longest run of closed headers one under the other."""
    best, run = [], []
    for y in rows:
        run = run + [y] if run and y - run[-1] == HEADER_HEIGHT else [y]
        best = max(best, run, key=len)
    return best


def run(j):
    j.step("open the script and the format palette")
    palette = open_format_palette(j)
    opened = palette.rect

    j.step("the script in front again")
    script = j.find_window("news.txt")
    j.click(script.rect.x + 300, script.rect.y + 400)
    j.wait_active(script, "the script window active")
    j.settle()

    j.step("one click on a header's title opens its panel")
    rows = header_rows(j, palette)
    j.click(opened.x + 60, opened.y + FIRST_HEADER + (PANELS - 1) * HEADER_HEIGHT)
    j.wait_until(lambda: header_rows(j, palette) != rows, "the Effects panel open after one click",
                 saw=lambda: f"header bands at {header_rows(j, palette)}, as before")
    j.settle()
    j.save_shot("effects-open")

    j.step("more panels opened until the column is taller than the window")
    for panel in range(PANELS - 1, 0, -1):
        if palette.frame.bottom >= SCREEN.bottom - 8:
            break
        rows = header_rows(j, palette)
        j.click(opened.x + 60, opened.y + FIRST_HEADER + (panel - 1) * HEADER_HEIGHT)
        j.wait_until(lambda: header_rows(j, palette) != rows, f"panel {panel} open after one click")
        j.settle()
    j.expect(palette.frame.bottom >= SCREEN.bottom - 8, "the palette grown to the screen's bottom",
             f"it is at {palette.frame}")
    bar = palette.rect
    thumb_column = j.shot(bar).crop((bar.w - 5, 20, bar.w - 4, bar.h - 20))
    red = sum(1 for p in thumb_column.getdata() if p[0] > 200 and p[1] < 80 and p[2] < 80)
    j.expect(red == 0, "a grey thumb in the column's scroll bar", f"{red} red pixels down the bar")

    j.step("six clicks on the lower arrow scroll the column")
    rows = header_rows(j, palette)
    for _ in range(6):
        j.click(bar.right - 5, bar.bottom - 5)
    j.settle()
    j.save_shot("scrolled")
    after = header_rows(j, palette)
    j.expect(len(closed_run(rows)) - len(closed_run(after)) >= 3,
             "three or more of the closed headers at the top scrolled out of sight",
             f"header bands before at {rows}, after at {after}")

    j.step("the translucent box's longer title stays on its row")
    # The first header band under the top row, right of its triangle, before and after the click that
    # makes the palette translucent and retitles the box; half transparent over the white script, each
    # pixel may turn halfway to white, but the box's title must not be drawn over the band.
    band = Rect(opened.x + 14, opened.y + 18, 180, 12)
    plain = j.shot(band).convert("L")
    j.click(opened.x + 8, opened.y + 8)
    j.settle()
    j.save_shot("click-again-to-hide")
    now = j.shot(band).convert("L")
    spilt = [(x, y) for y in range(band.h) for x in range(band.w)
             if min(abs(now.getpixel((x, y)) - v) for v in (plain.getpixel((x, y)),
                                                              (plain.getpixel((x, y)) + 255) // 2)) > 24]
    j.expect(not spilt, "the header under the translucent box as it was",
             f"{len(spilt)} pixels changed, first at {spilt[:5]}")
