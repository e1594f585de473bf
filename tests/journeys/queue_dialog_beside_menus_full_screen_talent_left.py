"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's at the right: the prompter full screen on the talent's (F2), the menus in their small window on the
operator's. File > Edit Queue… from those menus opens the queue dialog on the operator's monitor, never over
the talent's lines, with the keys; Escape closes it and the prompter is still full screen on the talent's."""
from operator_side import queue_dialog
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    queue_dialog(j, layout="talent at left")
