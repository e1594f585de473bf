"""A queue that cannot go on says why at once on the operator's monitor, never on the talent's: on two
monitors, a queue of three whose first script has a bookmark set before the show (a change to it) runs full
screen on the talent's monitor, with the menus in their own window on the operator's and no Scroll Monitor. The
program's temporary folder cannot be made (TMPDIR names a folder that is not there), so the first script's
changes cannot be held for the show's end: at its end the first script stays on air, the next not coming, and
the menus' window says at once that the queue stops at One.txt and why, while the talent's screen shows no
question or message. No file is written."""
from operator_side import queue_stops_said
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    queue_stops_said(j)
