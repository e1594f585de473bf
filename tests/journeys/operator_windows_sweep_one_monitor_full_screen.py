"""On one monitor, a page of long lines that wrap from margin to margin, a page of short lines at the left and a
blank page (support/placement_pages.py) in turn, each prompted full screen (F2), waiting paused at its top: every
line on the screen is still to be read, and no menu bar shows. On the first the operator opens by their keys
the windows the keys reach then: the find window (Ctrl+F), then the scroll monitor (Ctrl+Shift+M), which from
then on opens by itself with each show; on each page after it the scroll monitor opens with the show and the
find window beside it. Each one's frame, read from the window manager, stands in front of the prompter, clear
of the talent's short lines (the screen has room beside them) and, over the long lines, which leave no room,
clear of the line read, and the find window clear of the scroll monitor; each closes by its close box and the
show goes on; Escape ends it before the next page."""
from close_box import click_close_box
from harness import SCREEN
from operator_windows import SHOW_TITLE, Sweep, full_screen_lines, show_full_screen
from placement_pages import PAGES, ROTATION, show_page

FIND = ("Find and Replace", ("ctrl+f",))
MONITOR = ("Scroll Monitor", ("ctrl+shift+m",))


def next_page(j, page):
    """Escape ends the show; the page `page` put in the script's place and F2 prompts it, the scroll monitor
    opening with it: a Sweep of the page, the monitor kept."""
    j.key("Escape")
    j.wait_window(lambda t: "Scrolling" not in t and "news.txt" in t, what="the prompter editing again")
    show_page(j, PAGES[page])
    j.key("F2")
    j.wait_window(SHOW_TITLE)
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    monitor = j.wait_until(lambda: j.find_window(lambda t: t.startswith("Scroll Monitor")),
                           "the scroll monitor to open by itself with the show")
    lines, _ = full_screen_lines(j, page)
    sweep = Sweep(j, "one monitor, full screen", lambda: lines, area=SCREEN)
    sweep.kept.append(monitor)
    return sweep


def close(j, title, window):
    click_close_box(j, window)
    j.wait_until(lambda: not window.viewable, f"{title} to close")
    j.wait_window(SHOW_TITLE)


def run(j):
    for page in ROTATION:
        if page == ROTATION[0]:
            sweep = show_full_screen(j, page=page)
            opened = [FIND, MONITOR]
        else:
            sweep = next_page(j, page)
            j.step(f"{page}: the scroll monitor opened with the show")
            for fault in sweep.check(MONITOR[0], sweep.kept[0]):
                print(f"{page}: {MONITOR[0]} at {sweep.kept[0].frame}: {fault}")
            j.save_shot(f"{page}-scroll-monitor".replace(" ", "-"))
            opened = [FIND]
        windows = []
        for title, keys in opened:
            window = sweep.open(title, keys=keys)
            windows.append((title, window))
            for fault in sweep.check(title, window):
                print(f"{page}: {title} at {window.frame}: {fault}")
            j.save_shot(f"{page}-{title}".replace(" ", "-").lower())
            if title == FIND[0]:
                close(j, title, window)
        if sweep.kept:
            close(j, MONITOR[0], sweep.kept[0])
        elif windows[-1][0] == MONITOR[0]:
            close(j, MONITOR[0], windows[-1][1])
        sweep.expect_clear()
