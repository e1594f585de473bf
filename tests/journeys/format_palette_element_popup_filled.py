"""The format palette opened for the first time makes the book being edited. Its Sections and Pages panel,
opened, has the element pop-up filled: opened, it lists the one element the current page was made with
("Page")."""
from format_palette import open_format_palette
from harness import Rect

HEADER_HEIGHT = 16       # a closed panel's header row in the palette's column
FIRST_HEADER = 24        # the middle of the first header, from the window's content top
SECTIONS_AND_PAGES = 11  # the panel's place in the column
ELEMENT_POPUP = (62, 814)  # the element pop-up's top left in the content, with that panel alone open


def run(j):
    j.step("open the script and the format palette")
    palette = open_format_palette(j)

    j.step("open the Sections and Pages panel")
    j.click(palette.rect.x + 6, palette.rect.y + FIRST_HEADER + (SECTIONS_AND_PAGES - 1) * HEADER_HEIGHT)
    field = Rect(palette.rect.x + ELEMENT_POPUP[0], palette.rect.y + ELEMENT_POPUP[1], 88, 17)
    j.wait_until(lambda: j.shot(field).convert("L").getextrema()[0] < 64, "the element pop-up's frame drawn")
    j.settle()
    j.save_shot("sections-and-pages")

    j.step("the element pop-up lists the page's element")
    popup = j.open_popup(*field.center, "the element pop-up's list")
    j.save_shot("element-list")
    listed = j.screen_text(popup)
    j.expect("page" in listed.lower(), "'Page' in the element pop-up's list", repr(listed))
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "the pop-up to close")
