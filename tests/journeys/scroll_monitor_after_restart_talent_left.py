"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens and stays) and
the operator's at the right, the script a blank page (support/placement_pages.py; the scroll monitor's
placement journeys take the page of long lines, of short lines and it in turn), with "Use the scroll
monitor window" ticked in the Preferences and the program quit (Ctrl+Q) and started again with the script.
F2 at once: full screen on the talent's monitor, the scroll monitor opened by itself on the operator's
monitor, clear of the menus' small window there. Tab leaves full screen: the prompter is a window on the
talent's monitor. Tab again: full screen on the talent's monitor, the scroll monitor still open on the
operator's, clear of the menus."""
from operator_side import scroll_monitor_after_restart
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    scroll_monitor_after_restart(j, "blank", layout="talent at left")
