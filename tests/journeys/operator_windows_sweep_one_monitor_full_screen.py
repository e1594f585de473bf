"""On one monitor, a numbered script whose lines keep to the left part of the screen, prompted full screen
(F2), waiting paused: every line on the screen is still to be read, and no menu bar shows. The operator opens
in turn by their keys the windows the keys reach then: the find window (Ctrl+F) and
the scroll monitor (Ctrl+Shift+M). Each one's frame, read from the window manager, stands clear of the talent's
lines (the screen has room beside them) and in front of the prompter; each but the last closes by its close box
and the show goes on."""
from close_box import click_close_box
from operator_windows import SHOW_TITLE, show_full_screen

WINDOWS = [("Find and Replace", ("ctrl+f",)), ("Scroll Monitor", ("ctrl+shift+m",))]


def run(j):
    sweep = show_full_screen(j)
    for title, keys in WINDOWS:
        window = sweep.open(title, keys=keys)
        for fault in sweep.check(title, window):
            print(f"{title} at {window.frame}: {fault}")
        j.save_shot(title.replace(" ", "-").lower())
        if title != WINDOWS[-1][0]:
            click_close_box(j, window)
            j.wait_until(lambda: not window.viewable, f"{title} to close")
            j.wait_window(SHOW_TITLE)
    sweep.expect_clear()
