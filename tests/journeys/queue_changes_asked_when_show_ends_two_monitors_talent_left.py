"""A running queue never stops for a question, on two monitors, the talent's at the left (the primary one, where
the prompter opens) and the operator's at the right: a queue of three, full screen on the talent's monitor with
the menus on the operator's, the first script given a bookmark before the show and smaller type on air, the
second smaller type on air, runs through to the third script with no question on the way, the talent's screen
never held by one; when Escape ends the show the save questions come on the operator's monitor, each whole
inside it, naming the first and the second script, and Return saves each (the show:
support/held_changes_show.py)."""
from held_changes_show import run_show
from two_monitors import LAYOUTS, full_screen_on_talent
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def prompt(j):
    full_screen_on_talent(j, "One.txt", layout="talent at left")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")


def run(j):
    run_show(j, prompt, operator=LAYOUTS["talent at left"][0])
