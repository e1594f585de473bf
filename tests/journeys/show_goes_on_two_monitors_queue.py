"""During a show full screen on the talent's monitor, the menus in their window on the operator's, of the first script
of a queue of three, each item of the Queue menu is chosen in turn: the script on air chosen again changes nothing,
and another comes on air from its top. After each, the show goes on from there: the keys are back in the prompter,
the text moves on by no more than its pace allows, and Space pauses it and starts it again. The sweep prints what it
tried."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import full_screen_on_two_monitors


def run(j):
    full_screen_on_two_monitors(j, queue=True).run(["Queue"])
