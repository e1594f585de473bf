"""A show on two monitors, the operator's at the left and the talent's at the right: the prompter dragged onto
the talent's and full screen there (F2), the menus in their small window on the operator's. File > Edit Queue…
from those menus opens the queue dialog on the operator's monitor, never over the talent's lines, with the
keys; Escape closes it and the talent's screen is as it was."""
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, stacking  # noqa: F401


def run(j):
    j.start_script("news.txt", numbered_script(120, "of the news"), shows="Line 001 of the news")

    j.step("the prompter dragged onto the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt")
    j.settle()

    j.step("File > Edit Queue… from the menus' window opens the queue dialog on the operator's monitor")
    j.menu("File", "Edit Queue", window=menus)
    dialog = j.wait_window("Script Queue")
    j.wait_keys_in(dialog, "the keys in the queue dialog")
    j.settle()
    dialog = j.find_window("Script Queue")
    j.save_shot("queue-dialog")
    j.expect(dialog.frame.inside(OPERATOR), "the queue dialog on the operator's monitor",
             f"it stands at {dialog.frame}; {stacking(j)}")
    j.expect(not dialog.frame.intersects(TALENT), "the queue dialog off the talent's monitor",
             f"it stands at {dialog.frame}")

    j.step("Escape closes it; the prompter still full screen on the talent's")
    j.key("Escape")
    j.wait_no_window("Script Queue")
    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor",
             f"it stands at {j.prompter.rect}")
