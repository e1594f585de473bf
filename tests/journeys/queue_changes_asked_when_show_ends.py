"""A running queue never stops for a question, on one monitor: a queue of three, the first script given a
bookmark before the show and smaller type on air, the second smaller type on air, runs full screen through to
the third script with no question on the way; when Escape ends the show the save questions name the first and
the second script, and Return saves each (the show: support/held_changes_show.py)."""
from harness import SCREEN
from held_changes_show import run_show
from queues import on_air


def prompt(j):
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")


def run(j):
    run_show(j, prompt)
