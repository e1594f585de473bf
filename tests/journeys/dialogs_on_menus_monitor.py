"""Two monitors side by side, the primary one at the left: the operator drags the script's prompter, with its
menus, onto the monitor at the right and works there. Ctrl+, opens the Preferences, and File > Edit Queue…
the queue dialog: each on the monitor the menus stand on, never on the other one, and each closes with
Escape."""
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, drag_prompter_to_talent, stacking  # noqa: F401

# The prompter, with its menu bar, is dragged onto the monitor at the right: the menus' monitor.
MENUS = TALENT


def on_menus_monitor(j, dialog, what):
    j.expect(dialog.frame.inside(MENUS), f"{what} on the menus' monitor {MENUS}", "; ".join(stacking(j)))


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")

    j.step("the prompter and its menus dragged onto the monitor at the right")
    drag_prompter_to_talent(j)
    j.settle()

    j.step("Ctrl+, opens the Preferences on the menus' monitor")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    on_menus_monitor(j, dialog, "the Preferences")
    j.wait_keys_in(dialog, "the keys in the Preferences")
    j.key("Escape")
    j.wait_no_window("Preferences")

    j.step("File > Edit Queue… opens the queue dialog on the menus' monitor")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    # By keys, as the screen readers keep to the primary monitor: Alt+F opens the File menu at New, and the
    # arrow keys pass over the items greyed without a queue (Open into Queue…, Save Queue…): Edit Queue… is
    # the eighth below.
    j.key("alt+f")
    j.wait_until(lambda: j.popups(), "the File menu to open")
    j.key(*["Down"] * 8, "Return")
    dialog = j.wait_window("Script Queue")
    j.settle()
    on_menus_monitor(j, dialog, "the queue dialog")
    j.wait_keys_in(dialog, "the keys in the queue dialog")
    j.key("Escape")
    j.wait_no_window("Script Queue")
