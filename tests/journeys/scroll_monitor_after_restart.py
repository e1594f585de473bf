"""A show on two monitors, the operator's at the left and the talent's at the right, the script the page of
short lines (support/placement_pages.py; the scroll monitor's placement journeys take the page of long
lines, it and the blank page in turn), with "Use the scroll monitor window" ticked in the Preferences and
the program quit (Ctrl+Q) and started again with the script. The operator drags the prompter onto the
talent's monitor at once and starts with F2: full screen there, the scroll monitor opened by itself on the
operator's monitor. Tab leaves full screen: the prompter is a window on the talent's monitor, where it was
dragged, not at the place it had before the restart. Tab again: full screen on the talent's monitor, the
menus in their small window on the operator's and the scroll monitor still open there, clear of them."""
from operator_side import scroll_monitor_after_restart
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    scroll_monitor_after_restart(j, "short lines")
