"""A show on two monitors, the operator's at the left and the talent's at the right: the prompter dragged onto
the talent's and full screen there (F2), the menus in their small window on the operator's. File > Edit Queue…
from those menus opens the queue dialog on the operator's monitor, never over the talent's lines, with the
keys; Escape closes it and the talent's screen is as it was."""
from operator_side import queue_dialog
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    queue_dialog(j)
