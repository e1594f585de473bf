"""A show on two monitors side by side, the operator's at the left and the talent's at the right: the prompter
dragged onto the talent's and full screen there, the menus in their small window on the operator's."""
from harness import Rect

OPERATOR = Rect(0, 0, 1600, 1000)
TALENT = Rect(1600, 0, 1600, 1000)
MONITORS = [OPERATOR, TALENT]
# The other way round: the talent's monitor at the left (the primary one), the operator's at the right.
TALENT_AT_LEFT = Rect(0, 0, 1600, 1000)
OPERATOR_AT_RIGHT = Rect(1600, 0, 1600, 1000)
MONITORS_TALENT_AT_LEFT = [TALENT_AT_LEFT, OPERATOR_AT_RIGHT]
# The two layouts a journey on two monitors runs in: (operator's monitor, talent's monitor) each.
LAYOUTS = {"talent at right": (OPERATOR, TALENT), "talent at left": (OPERATOR_AT_RIGHT, TALENT_AT_LEFT)}


def menus_window(j, operator=OPERATOR):
    """The small window holding the menus on the operator's monitor; None while it is not shown there."""
    for w in j.shown_windows():
        if w.xid != j.prompter.xid and w.title == "Orvalis" and w.frame.inside(operator):
            return w
    return None


def stacking(j):
    """The shown windows, bottom first, with their frames: what a failure reports."""
    return [f"{w.title} {w.frame}" for w in j.shown_windows()]


def menus_say(j, words, operator=OPERATOR):
    """The menus' window on the operator's monitor when it reads all of `words`; None otherwise."""
    menus = menus_window(j, operator)
    if menus is None:
        return None
    said = " ".join(j.screen_text(menus.rect).split())
    return menus if all(w in said for w in words) else None


def menus_text(j, operator=OPERATOR):
    """The windows shown and what the menus' window on the operator's monitor reads: what a failure reports."""
    menus = menus_window(j, operator)
    return f"{stacking(j)}; the menus' window reads: " + (" ".join(j.screen_text(menus.rect).split())
                                                         if menus else "(none)")


def drag_prompter_to_talent(j, talent=TALENT):
    """Drags the prompter by its title bar onto the talent's monitor, unless it stands there already (the
    talent's being the primary one, where it opens), and waits for the keys to be in it."""
    frame, rect = j.prompter.frame, j.prompter.rect
    if not frame.inside(talent):
        x, y = frame.x + frame.w // 2, frame.y + max(2, (rect.y - frame.y) // 2)
        j.drag(x, y, x + talent.x, y)
        j.wait_until(lambda: j.prompter.frame.inside(talent), "the prompter on the talent's monitor")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")


def full_screen_on_talent(j, name, saw=None, layout="talent at right"):
    """The prompter dragged onto the talent's monitor (of the `layout` of LAYOUTS) and F2: the script `name`
    full screen there, paused, and the menus in their own window on the operator's monitor, which is
    returned."""
    operator, talent = LAYOUTS[layout]
    drag_prompter_to_talent(j, talent)
    j.key("F2")
    j.wait_window(f"{name} - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == talent, f"the prompter exactly on {talent}", saw=saw)
    return j.wait_until(lambda: menus_window(j, operator), "the menus in their own window on the operator's monitor",
                        saw=saw or (lambda: stacking(j)))


# The Preferences' "Use the scroll monitor window" box: top, left, bottom, right in its content area.
USE_SCROLL_MONITOR = (178, 290, 196, 540)


def use_scroll_monitor(j):
    """Ticks "Use the scroll monitor window" in the Preferences (Ctrl+,) and closes them with Return."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.wait_text("Use the scroll monitor window", dialog.rect)
    j.click(*dialog.item_center(USE_SCROLL_MONITOR))
    j.settle()
    j.key("Return")
    j.wait_no_window("Preferences")
