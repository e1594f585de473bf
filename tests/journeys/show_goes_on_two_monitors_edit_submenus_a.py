"""The show goes on through the Edit menu's submenus on air, full screen on the talent's monitor, the menus on the
operator's, the first of three slices (the sweep: support/show_sweep.py)."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import sweep


def run(j):
    sweep(j, "two monitors", "edit submenus", part=(1, 3))
