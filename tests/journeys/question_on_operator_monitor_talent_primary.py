"""A show on two monitors side by side: the talent's at the left (the primary one, where the prompter
opens), the operator's at the right. With a line typed into news.txt, F2 takes the prompter full screen on the
talent's monitor and the menus go to a window of their own on the operator's. Ctrl+Q then asks whether to save
the changes: the question comes up on the operator's monitor, beside the menus, centred across it, not over
the talent's display though that is the primary monitor. Escape (Cancel) closes it: the program keeps running,
news.txt on disk as it was, and the talent's monitor still shows the script alone."""
from harness import Rect
from operator_questions import asked_on_operator_monitor, full_screen_on, start_changed_script

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]


def run(j):
    script, content = start_changed_script(j)
    j.step("F2: full screen on the talent's monitor")
    full_screen_on(j, TALENT)
    asked_on_operator_monitor(j, OPERATOR, TALENT)
    j.expect_bytes(script, content, "news.txt on disk as it was")
