"""The next script chosen mid-show, full screen on the talent's monitor at the left (the primary one, where
the prompter opens), the menus on the operator's at the right: the show is a queue of three, opened after
two of its scripts, each alone, so that Open Recent lists them. File > Open into Queue… takes a fourth
script in its dialog on the operator's monitor and the Queue menu lists it; File > Save Queue… writes a
queue file naming the four in order; each script of Open Recent comes on air as its row names it. After
each the show goes on (the sweep: support/show_sweep.py)."""
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import sweep


def run(j):
    sweep(j, "two monitors, talent at left", "next script")
