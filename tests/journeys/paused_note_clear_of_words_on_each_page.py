"""The paused note covers no word the talent reads, whatever the page: on a page of long lines that wrap from
margin to margin, on a page of short lines at the left and on a blank page (support/placement_pages.py), F2
prompts the page full screen waiting paused, and the note stands where the ring just outside it shows none of
the words' ink; on the short lines and the blank page it stands at the bottom right, where no word is."""
import time

from harness import SCREEN, Rect
from placement_pages import PAGES, amber_box, ink_round, show_page

NAME = "news.txt"


def background(picture):
    """The page's colour: the one most of the screen shows."""
    return max(picture.getcolors(1 << 20), key=lambda c: c[0])[1]


def check_page(j, page, where):
    """The note on the page shown, paused: clear of its words, and at the bottom right of `where` (the
    prompter's text on the screen) on a page whose words leave that corner clear."""
    picture = j.shot(where)
    origin = (where.x, where.y)
    if page == "long lines":
        # Its ragged ends may leave no room as wide as the note: then it shows nowhere.
        box = amber_box(picture, origin)
    else:
        box = j.wait_until(lambda: amber_box(j.shot(where), origin), f"the paused note on the page of {page}")
        picture = j.shot(where)
        j.expect(box.right > where.x + where.w * 3 // 4 and box.bottom > where.y + where.h * 3 // 4,
                 f"the note at the bottom right of the page of {page}", box)
    if box is not None:
        ink = ink_round(picture, box, background(picture), origin=origin)
        j.expect(not ink, f"the note at {box} clear of the words of the page of {page}",
                 f"the words' ink beside it at {ink[:8]} ({len(ink)} points)")


def full_screen(j):
    """F2: the page prompted waiting paused, full screen (Tab there when the prompter kept to its window)."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.settle()
    if not SCREEN.inside(j.prompter.frame):
        j.key("Tab")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.settle()


def run(j):
    j.start_script(NAME, PAGES["short lines"], shows="Short line 01")
    for page in ("long lines", "short lines", "blank"):
        shot = page.replace(" ", "-")
        j.step(f"{page}: F2, and the paused note stands clear of the words full screen")
        show_page(j, PAGES[page])
        full_screen(j)
        check_page(j, page, SCREEN)
        j.save_shot(f"{shot}-full-screen")

        j.step(f"{page}: Space runs the page a while, Space holds it again, and the note is clear of it")
        j.key("space")
        j.wait_window(lambda t: t == f"{NAME} - Scrolling")
        time.sleep(3)
        j.key("space")
        j.wait_window(f"{NAME} - Scrolling (paused)")
        j.settle()
        check_page(j, page, SCREEN)
        j.save_shot(f"{shot}-paused-again")

        j.step(f"{page}: Tab, and in the prompter's window too")
        j.key("Tab")
        j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, out of full screen")
        j.settle()
        bar = j.menu_bar()
        r = j.prompter.rect
        # The text's area: below the menu bar, short of the scroll bar.
        check_page(j, page, Rect(r.x, bar.bottom + 2, r.w - 30, r.bottom - bar.bottom - 2))
        j.save_shot(f"{shot}-in-a-window")
        j.key("Escape")
        j.wait_window(lambda t: "Scrolling" not in t and NAME in t, what="the prompter editing again")
        j.settle()
