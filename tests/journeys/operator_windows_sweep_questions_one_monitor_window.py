"""On one monitor, a numbered script with a word typed at its end and not saved, prompted in the prompter's
window (F2 and Tab), waiting paused, its lines at the left of the prompter and every one still to be read; the
scroll monitor (Ctrl+Shift+M) open beside them. The operator raises in turn the questions of the sweep's table:
the save question (Ctrl+Q) and, once another program changed the file, the changed-on-disk question (the quick
save, Ctrl+Shift+S). Each one's frame, read from the window manager, stands clear of the talent's lines and of
the scroll monitor, in front of every window; Cancel (Escape) leaves the file as it was and the show on air, and
Space then starts the lines moving."""
from operator_windows import sweep_questions


def run(j):
    sweep_questions(j, "in a window")
