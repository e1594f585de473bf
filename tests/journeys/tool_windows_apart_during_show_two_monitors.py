"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's and the menus in their small window on the operator's. The operator opens from the menus, one
after another, the tool windows an operator reaches for during a show, leaving each open. Each window's frame,
read from the window manager, stands whole on the operator's monitor, clear of the talent's display, of the
menus' window and of every window opened before it: the operator's monitor has room for them all."""
from operator_side import tools_apart
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    tools_apart(j)
