"""A show on two monitors side by side: the operator's at the left (the primary one), the talent's at the
right. With a line typed into news.txt, the prompter is dragged onto the talent's monitor and goes full screen
there with F2. Ctrl+Q then asks whether to save the changes: the question comes up on the operator's monitor,
where the menus' window stands, centred across it, and nothing covers the talent's display. Escape (Cancel)
closes it: the program keeps running, news.txt on disk as it was, and the talent's monitor still shows the
script alone, the prompter covering exactly that monitor."""
from harness import Rect
from operator_questions import asked_on_operator_monitor, full_screen_on, start_changed_script

OPERATOR = Rect(0, 0, 1600, 1000)
TALENT = Rect(1600, 0, 1600, 1000)
MONITORS = [OPERATOR, TALENT]


def run(j):
    script, content = start_changed_script(j)
    j.step("the prompter dragged onto the talent's monitor and full screen there")
    frame, rect = j.prompter.frame, j.prompter.rect
    x, y = frame.x + frame.w // 2, frame.y + max(2, (rect.y - frame.y) // 2)
    j.drag(x, y, x + TALENT.x, y)
    j.wait_until(lambda: j.prompter.frame.inside(TALENT), "the prompter on the talent's monitor",
                 saw=lambda: f"the prompter's frame at {j.prompter.frame}")
    full_screen_on(j, TALENT)
    asked_on_operator_monitor(j, OPERATOR, TALENT)
    j.expect_bytes(script, content, "news.txt on disk as it was")
