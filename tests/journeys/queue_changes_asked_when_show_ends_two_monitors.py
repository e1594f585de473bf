"""A running queue never stops for a question, on two monitors: a queue of three, full screen on the talent's
monitor with the menus on the operator's, the first script given a bookmark before the show and smaller type on
air, the second smaller type on air, runs through to the third script with no question on the way, the
talent's screen never held by one; when Escape ends the show the save questions come on the operator's monitor,
each whole inside it, naming the first and the second script, and Return saves each (the show:
support/held_changes_show.py)."""
from held_changes_show import run_show
from two_monitors import MONITORS, OPERATOR, full_screen_on_talent  # noqa: F401 (MONITORS: the display)


def prompt(j):
    full_screen_on_talent(j, "One.txt")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")


def run(j):
    run_show(j, prompt, operator=OPERATOR)
