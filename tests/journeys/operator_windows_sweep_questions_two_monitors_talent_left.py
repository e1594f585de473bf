"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's at the right: a page of long lines that wrap from margin to margin (support/placement_pages.py;
the sweep's shows take the page of long lines, of short lines and the blank page in turn, so that the sweep
as a whole runs over all three), a word typed at its end and not saved, full screen on the talent's and
waiting paused, the menus in their window on the operator's and the scroll monitor (Ctrl+Shift+M) beside
them. The operator raises in turn each question of the sweep's table (support/operator_windows.py,
QUESTIONS) this show can raise, the questions of the program's resources left out named with their reasons:
the save question (Ctrl+Q), the changed-on-disk and removed-from-disk questions of the quick save
(Ctrl+Shift+S) once another program changed or removed the file, and the revert question (File > Revert to
Saved) where a menu bar shows. Each one's frame, read from the window manager, stands whole on the
operator's monitor, clear of the menus' window and of the scroll monitor, in front of every window; Cancel
(Escape) leaves the file as it was (or gone) and the show on air, and Space then starts the show again, the
lines seen moving where the page has any."""
from operator_windows import sweep_questions
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    sweep_questions(j, "two monitors", "long lines", layout="talent at left")
