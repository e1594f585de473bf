"""On one monitor, a numbered script with a word typed at its end and not saved, prompted in the prompter's
window (F2 and Tab), waiting paused, its lines at the left of the prompter and every one still to be read; the
scroll monitor (Ctrl+Shift+M) open beside them. The operator raises in turn each question of the sweep's table (support/operator_windows.py,
QUESTIONS) this show can raise, the questions of the program's resources left out named with their
reasons: the save question (Ctrl+Q), the changed-on-disk and removed-from-disk questions of the quick save
(Ctrl+Shift+S) once another program changed or removed the file, and the revert question (File > Revert to
Saved) where a menu bar shows. Each one's frame, read from the window manager, stands clear of the talent's lines and of
the scroll monitor, in front of every window; Cancel (Escape) leaves the file as it was (or gone) and the show on air, and
Space then starts the lines moving."""
from operator_windows import sweep_questions


def run(j):
    sweep_questions(j, "in a window", "long lines")
