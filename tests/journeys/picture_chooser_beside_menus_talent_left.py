"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's at the right, the prompter full screen on the talent's and the menus in their small window on the
operator's. From those menus the operator opens the overlay editor, makes a new overlay and clicks Picture… to
pick its picture: the dialog that picks it comes up on the operator's monitor, clear of the menus' window (and
so of the talent's lines), with the keys. Escape leaves it with the editor still open."""
from operator_side import picture_chooser
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    picture_chooser(j, layout="talent at left")
