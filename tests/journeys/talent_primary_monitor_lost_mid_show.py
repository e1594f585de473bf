"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's, smaller, at its right. The prompter's background made yellow, F2 puts it full screen on the talent's
monitor, the menus in their own window on the operator's, and the scroll monitor (Ctrl+Shift+M) beside them.
The talent's monitor is taken away mid-show (`xrandr --delmonitor`); the display then lists the operator's
monitor and one the X server makes over the whole display by itself. The prompter covers what remains and is
drawn yellow out to its far corner; the menus and the scroll monitor stay on the operator's monitor, in front
of it. The monitor comes back (`xrandr --setmonitor`): the prompter is full screen on it again, and the menus
and the scroll monitor are back where they stood on the operator's."""
import subprocess

from harness import Rect, numbered_script
from prompter_background import is_yellow, set_background

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1280, 720)
MONITORS = [TALENT, OPERATOR]
DISPLAY = Rect(0, 0, 2880, 1000)


def menus_window(j):
    return next((w for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis"), None)


def monitor_window(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


def in_front_of_prompter(j, window):
    order = [w.xid for w in j.windows()]
    return window.xid in order and order.index(window.xid) > order.index(j.prompter.xid)


def places(j):
    menus, monitor = menus_window(j), monitor_window(j)
    return (f"prompter {j.prompter.frame}, menus {menus and menus.frame}, scroll monitor "
            f"{monitor and monitor.frame}, stacking {[w.title for w in j.shown_windows()]}")


def talent_monitor(j, present):
    """Takes the talent's monitor away, or declares it again as the journey first did."""
    m = TALENT
    args = (["--setmonitor", "*monitor1", f"{m.w}/{m.w * 254 // 960}x{m.h}/{m.h * 254 // 960}+{m.x}+{m.y}",
             "screen"] if present else ["--delmonitor", "monitor1"])
    subprocess.run(["xrandr", *args], env=j.env, stdout=subprocess.DEVNULL, check=True, timeout=20)
    j.wait_until(lambda: any((m.x, m.width_in_pixels) == (0, TALENT.w if present else DISPLAY.w)
                             for m in j.root.xrandr_get_monitors().monitors),
                 "the display to report its monitors", timeout=10)


# The display's lower right part, away from the script's lines and below the operator's windows.
BELOW_WINDOWS = Rect(1000, 760, DISPLAY.w - 1000, DISPLAY.h - 760)


def yellow_share(j, area):
    """The share of an area of the display in the prompter's yellow, from every fourth pixel each way."""
    picture = j.display_shot(area)
    px = picture.load()
    points = [(x, y) for x in range(0, area.w, 4) for y in range(0, area.h, 4)]
    return sum(is_yellow(px[x, y]) for x, y in points) / len(points)


def far_corner(j, area):
    """The colour a little inside the bottom right corner of an area of the display."""
    return j.display_shot(Rect(area.right - 30, area.bottom - 30, 1, 1)).getpixel((0, 0))


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")
    set_background(j, "Yellow", check=is_yellow)

    j.step("F2: full screen on the talent's monitor, the scroll monitor opened beside the menus")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}", saw=lambda: places(j))
    j.wait_until(lambda: (m := menus_window(j)) and m.frame.inside(OPERATOR),
                 "the menus in their own window on the operator's monitor", saw=lambda: places(j))
    j.key("ctrl+shift+m")
    j.wait_until(lambda: (m := monitor_window(j)) and m.frame.inside(OPERATOR),
                 "Ctrl+Shift+M to open the scroll monitor on the operator's monitor", saw=lambda: places(j))
    j.settle()
    menus_frame, monitor_frame = menus_window(j).frame, monitor_window(j).frame

    j.step("the talent's monitor taken away")
    talent_monitor(j, False)

    def operator_side_in_front():
        menus, monitor = menus_window(j), monitor_window(j)
        return (j.prompter.frame == DISPLAY and menus and monitor and menus.frame.inside(OPERATOR)
                and monitor.frame.inside(OPERATOR) and in_front_of_prompter(j, menus)
                and in_front_of_prompter(j, monitor))
    j.wait_until(operator_side_in_front, f"the prompter over the whole {DISPLAY}, the menus and the scroll "
                 "monitor on the operator's monitor in front of it", saw=lambda: places(j))
    j.settle()
    j.display_shot(DISPLAY).save(j.out / "talent-monitor-gone.png")
    # Below the menus and the scroll monitor and right of the lines, the prompter shows its yellow throughout.
    j.expect(yellow_share(j, BELOW_WINDOWS) > 0.99, "the prompter drawn yellow across the whole display",
             f"{yellow_share(j, BELOW_WINDOWS):.0%} of {BELOW_WINDOWS} yellow")

    j.step("the talent's monitor back")
    talent_monitor(j, True)
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter full screen on {TALENT} again",
                 saw=lambda: places(j))
    j.wait_until(lambda: (m := menus_window(j)) and m.frame == menus_frame,
                 f"the menus' window back at {menus_frame}", saw=lambda: places(j))
    j.wait_until(lambda: (m := monitor_window(j)) and m.frame == monitor_frame,
                 f"the scroll monitor back at {monitor_frame}", saw=lambda: places(j))
    j.settle()
    j.display_shot(DISPLAY).save(j.out / "talent-monitor-back.png")
    j.expect(is_yellow(far_corner(j, TALENT)), "the talent's monitor showing the prompter whole",
             f"the colour {far_corner(j, TALENT)} at its far corner")
