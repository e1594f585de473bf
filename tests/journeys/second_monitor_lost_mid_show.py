"""A show on two monitors: the operator's at the left, the talent's at the right. The prompter goes full screen
on the talent's monitor, the menus stand in their own window on the operator's and the scroll monitor
(Ctrl+Shift+M) beside them. The talent's monitor is taken away mid-show, as an unplugged cable does
(`xrandr --delmonitor`): the prompter now covers the operator's monitor, whole, its text drawn to the screen's
far corner; the menus and the scroll monitor stay on that screen, in front of the prompter, and the menus
still open. The monitor comes back: the prompter is full screen on it again, exactly, and the menus and the
scroll monitor are back where they stood on the operator's monitor, which shows none of the prompter."""
import subprocess

from harness import Rect, numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, menus_window



def menus_window(j):
    """The window holding the menus while the prompter is full screen, when they stand apart from it."""
    for w in j.shown_windows():
        if w.xid != j.prompter.xid and w.title == "Orvalis":
            return w
    return None


def monitor_window(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


def above_prompter(j, window):
    """Whether the window stands in front of the prompter in the window manager's stacking."""
    order = [w.xid for w in j.windows()]
    return window.xid in order and order.index(window.xid) > order.index(j.prompter.xid)


def prompter_colour(j, screen):
    """The colour at the far bottom right corner of a screen the prompter covers (its background there)."""
    return j.display_shot(Rect(screen.right - 30, screen.bottom - 30, 1, 1)).getpixel((0, 0))


def talent_monitor(j, present):
    """Takes the talent's monitor away, or declares it again as the journey first did."""
    m = TALENT
    args = (["--setmonitor", "monitor2", f"{m.w}/{m.w * 254 // 960}x{m.h}/{m.h * 254 // 960}+{m.x}+{m.y}", "none"]
            if present else ["--delmonitor", "monitor2"])
    subprocess.run(["xrandr", *args], env=j.env, stdout=subprocess.DEVNULL, check=True, timeout=20)
    j.wait_until(lambda: len(j.root.xrandr_get_monitors().monitors) == (2 if present else 1),
                 "the display to report its monitors", timeout=10)


def places(j):
    menus, monitor = menus_window(j), monitor_window(j)
    return (f"prompter {j.prompter.rect}, menus {menus and menus.frame}, monitor {monitor and monitor.frame}, "
            f"stacking {[w.title for w in j.shown_windows()]}")


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter dragged onto the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt", saw=lambda: places(j))
    j.wait_keys_in(j.prompter, "the full-screen prompter to have the keys")
    j.key("ctrl+shift+m")
    monitor = j.wait_until(lambda: monitor_window(j), "Ctrl+Shift+M to open the scroll monitor")
    j.settle()
    menus_frame, monitor_frame = menus_window(j).frame, monitor_window(j).frame
    j.expect(menus_frame.inside(OPERATOR) and monitor_frame.inside(OPERATOR),
             "the menus and the scroll monitor on the operator's monitor", places(j))
    back = prompter_colour(j, TALENT)
    j.save_shot("show-on-two-monitors")

    j.step("the talent's monitor taken away")
    talent_monitor(j, False)
    j.wait_until(lambda: j.prompter.frame == OPERATOR, f"the prompter to cover the remaining screen {OPERATOR}",
                 saw=lambda: places(j))
    j.settle()
    j.save_shot("talent-monitor-gone")
    j.expect(prompter_colour(j, OPERATOR) == back, "the prompter drawn out to the screen's far corner",
             f"the colour {prompter_colour(j, OPERATOR)} there, not the prompter's {back}")
    monitor = monitor_window(j)
    j.expect(monitor is not None and monitor.frame.inside(OPERATOR) and above_prompter(j, monitor),
             "the scroll monitor on the screen, in front of the prompter", places(j))
    menus = menus_window(j)
    if menus is not None:
        j.expect(menus.frame.inside(OPERATOR) and above_prompter(j, menus),
                 "the menus' window on the screen, in front of the prompter", places(j))
    rows = j.menu_items("Windows", window=menus)
    j.expect(any("Scroll Monitor" in row for row in rows), "the Windows menu to open and list its windows", rows)

    j.step("the talent's monitor back")
    talent_monitor(j, True)
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter full screen on {TALENT} again",
                 saw=lambda: places(j))
    j.wait_until(lambda: (m := menus_window(j)) and m.frame == menus_frame,
                 f"the menus' window back at {menus_frame}", saw=lambda: places(j))
    j.wait_until(lambda: (m := monitor_window(j)) and m.frame == monitor_frame,
                 f"the scroll monitor back at {monitor_frame}", saw=lambda: places(j))
    j.settle()
    j.save_shot("talent-monitor-back")
    j.expect(prompter_colour(j, TALENT) == back, "the talent's monitor showing the prompter whole",
             f"the colour {prompter_colour(j, TALENT)} at its far corner")
    strip = j.display_shot(Rect(OPERATOR.right - 24, OPERATOR.y + 60, 24, OPERATOR.h - 60))
    j.expect(not any(c == back for _, c in strip.getcolors(1 << 16)),
             "the operator's monitor to show none of the prompter", places(j))
