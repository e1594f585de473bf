"""On one monitor, a numbered script whose lines keep to the left part of the screen, prompted full screen
(F2), waiting paused: every line on the screen is still to be read, and no menu bar shows. The operator opens
in turn by their keys the windows the keys reach then: the find window (Ctrl+F) and
the scroll monitor (Ctrl+Shift+M). Each one's frame, read from the window manager, stands clear of the talent's
lines (the screen has room beside them) and in front of the prompter; each but the last closes by its close box
and the show goes on."""
from close_box import click_close_box
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt
from operator_windows import Sweep

WINDOWS = [("Find and Replace", ("ctrl+f",)), ("Scroll Monitor", ("ctrl+shift+m",))]


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    prompt(j, "news.txt", start=False)
    j.settle()
    first = j.wait_text("Line 001 of the news", Rect(0, 0, SCREEN.w - 30, 300))
    # The talent's lines: the whole height of the screen, as wide as the top line.
    lines = Rect(0, 0, first.right + 10, SCREEN.h)
    sweep = Sweep(j, "one monitor, full screen", lambda: lines, area=SCREEN)
    for title, keys in WINDOWS:
        window = sweep.open(title, keys=keys)
        for fault in sweep.check(title, window):
            print(f"{title} at {window.frame}: {fault}")
        j.save_shot(title.replace(" ", "-").lower())
        if title != WINDOWS[-1][0]:
            click_close_box(j, window)
            j.wait_until(lambda: not window.viewable, f"{title} to close")
            j.wait_window("news.txt - Scrolling (paused)")
    sweep.expect_clear()
