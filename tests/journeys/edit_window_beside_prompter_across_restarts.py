""""Edit the script: In a separate edit window" kept across three restarts on two monitors. With news.txt open,
the Preferences' start-up settings "Reload the last file" and "In a separate edit window" are chosen and taken
with OK (Return). Quit and started again with no file named, three times over, the program reloads the script
in the prompter, which covers one monitor, and opens the Edit Window showing the script beside it, on the
other monitor with the menus (the operator's side), never over the talent's lines."""
from harness import Rect
from startup_settings import choose_reload_and_edit_window

LEFT = Rect(0, 0, 1600, 1000)
RIGHT = Rect(1600, 0, 1600, 1000)
MONITORS = [LEFT, RIGHT]

TEXT = "Tonight's headlines."


def monitor_of(frame):
    return LEFT if frame.inside(LEFT) else RIGHT if frame.inside(RIGHT) else None


def windows(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()]


def beside(j, round):
    """The Edit Window shown, with the script, on the monitor the prompter leaves to the menus."""
    editor = j.wait_window("Edit Window", what=f"the edit window opened at start-up ({round})")

    def apart():
        prompter, edit = j.prompter.frame, editor.frame
        menus = [w for w in j.shown_windows() if w.title == "Orvalis" and w.xid != j.prompter.xid]
        return (monitor_of(edit) is not None and not edit.intersects(prompter) and menus
                and monitor_of(menus[0].frame) == monitor_of(edit))
    j.wait_until(apart, f"the edit window beside the prompter, on the menus' monitor ({round})",
                 saw=lambda: f"bottom first: {windows(j)}")
    shown = {}

    def shows_script():
        # The script's line at the top left of the window.
        r = editor.rect
        if monitor_of(editor.frame) is None:
            shown["lines"] = f"the window off the monitors at {editor.frame}"
            return False
        head = Rect(r.x, r.y, min(r.w, 500), min(r.h, 60))
        shown["lines"] = [t for t, _ in j.lines_of_text(head, j.display_shot(head), variants=False)]
        return any(TEXT in t for t in shown["lines"])
    j.wait_until(shows_script, f"the script in the edit window ({round})", saw=lambda: f"it reads {shown.get('lines')}")


def run(j):
    j.step("open a script and choose the start-up settings")
    j.start_script("news.txt", (TEXT + "\n").encode(), shows=TEXT)
    choose_reload_and_edit_window(j)
    beside(j, "chosen")

    for round in (1, 2, 3):
        j.step(f"quit and start again ({round})")
        j.key("ctrl+q")
        j.wait_exit()
        # The prompter is known by the script's name: the last script reloaded.
        j.start(wait_title=lambda t: t == "news.txt")
        beside(j, f"restart {round}")
