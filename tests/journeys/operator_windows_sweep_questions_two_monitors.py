"""A show on two monitors, the operator's at the left and the talent's at the right: a numbered script with a
word typed at its end and not saved, full screen on the talent's and waiting paused, the menus in their window
on the operator's and the scroll monitor (Ctrl+Shift+M) beside them. The operator raises in turn the questions
of the sweep's table: the save question (Ctrl+Q) and, once another program changed the file, the
changed-on-disk question (the quick save, Ctrl+Shift+S). Each one's frame, read from the window manager, stands
whole on the operator's monitor, clear of the menus' window and of the scroll monitor, in front of every
window; Cancel (Escape) leaves the file as it was and the show on air, and Space then starts the lines
moving."""
from operator_windows import sweep_questions
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    sweep_questions(j, "two monitors")
