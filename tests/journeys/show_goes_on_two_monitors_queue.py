"""The show goes on through the Queue menu on air, in a queue of three, full screen on the talent's monitor, the
menus on the operator's (the sweep: support/show_sweep.py)."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import sweep


def run(j):
    sweep(j, "two monitors", "queue")
