"""The show goes on through the Format menu's Size, Style, Colour and Justification on air, full screen on the
talent's monitor, the menus on the operator's, the fourth of four slices (the sweep:
support/show_sweep.py). The talent's monitor is the one at the left (the primary one, where the prompter
opens), the operator's at the right."""
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import sweep


def run(j):
    sweep(j, "two monitors, talent at left", "format", part=(4, 4))
