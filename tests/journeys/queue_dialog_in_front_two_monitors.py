"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's, smaller, at its right: F2 puts the prompter full screen on the talent's, the menus in their own
window on the operator's, and Ctrl+Shift+M opens the scroll monitor beside them. File > Edit Queue… (by its
keys, Alt+F and the arrows) opens the queue dialog: it comes up in front of every window, the scroll monitor
and the menus' window included, whole on the operator's monitor and clear of them; Escape closes it and the
show goes on."""
from harness import Rect, numbered_script
from operator_windows import Sweep

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1280, 720)
MONITORS = [TALENT, OPERATOR]


def stacking(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()]


def menus_window(j):
    return next((w for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis"), None)


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}", saw=lambda: stacking(j))
    sweep = Sweep(j, "talent's monitor primary", lambda: TALENT, menus=lambda: menus_window(j), area=OPERATOR)
    sweep.kept.append(sweep.open("Scroll Monitor", keys=("ctrl+shift+m",)))

    j.step("File > Edit Queue… by its keys: the queue dialog in front")
    # Alt+F opens the File menu at New; the arrows pass over the items greyed without a queue: Edit Queue…
    # is the eighth below.
    j.key("alt+f")
    j.wait_until(lambda: j.popups(), "the File menu to open")
    j.key(*["Down"] * 8, "Return")
    dialog = j.wait_window("Script Queue")
    j.settle()
    j.save_shot("queue-dialog")
    sweep.check("Script Queue", dialog)
    j.expect(j.shown_windows()[-1].xid == dialog.xid, "the queue dialog in front of every window", stacking(j))
    j.key("Escape")
    j.wait_closed(dialog)
    j.wait_window("news.txt - Scrolling (paused)")
    sweep.expect_clear()
