"""A show on two monitors, the talent's at the left (the primary one, where the prompter opens) and the
operator's, smaller, at its right. The prompter's background made yellow, F2 puts it full screen on the talent's
monitor, the menus in their own window on the operator's, and the scroll monitor (Ctrl+Shift+M) beside them.
The talent's monitor is taken away mid-show (`xrandr --delmonitor`); the display then lists the operator's
monitor and one the X server makes over the whole display by itself. The prompter fills at once, by the X
server's clock, what that one shows beside the operator's monitor, where the talent's stood, its lines drawn
there: it does not run on under the menus and the scroll monitor, which stay on the operator's monitor, clear
of it, and that monitor shows none of the prompter. The monitor comes back (`xrandr --setmonitor`): the
prompter is full screen on it again, and the menus and the scroll monitor are where they stood."""
import subprocess

from harness import Rect, numbered_script
from prompter_background import is_yellow, set_background
from server_clock import ServerClock

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1280, 720)
MONITORS = [TALENT, OPERATOR]
DISPLAY = Rect(0, 0, 2880, 1000)


def menus_window(j):
    return next((w for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis"), None)


def monitor_window(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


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


# Longest the talent's monitor may go without the prompter's lines, by the X server's clock.
AT_ONCE = 1.0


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

    first = j.wait_text("Line 001 of the news", TALENT)

    def drawn(picture):
        """The prompter whole on the talent's part of the display: its yellow out to the far corner, and the
        first line's letters where they stood."""
        px = picture.load()
        ink = sum(max(px[x, y]) < 100 for x in range(first.x, first.right, 2) for y in range(first.y, first.bottom, 2))
        return is_yellow(px[TALENT.right - 30, TALENT.bottom - 30]) and ink > 20

    j.step("the talent's monitor taken away")
    clock = ServerClock(j)
    _, gone_at = clock.shot(Rect(0, 0, 1, 1))
    talent_monitor(j, False)
    # Pictures for two and a half seconds of the server's time: the last one without the prompter's lines
    # comes within AT_ONCE of the monitor going.
    last_blank, at = None, gone_at
    while at - gone_at < 2.5:
        picture, at = clock.shot(TALENT)
        if not drawn(picture):
            last_blank = at
            picture.save(j.out / "talent-part-blank.png")
    clock.close()
    j.expect(last_blank is None or last_blank - gone_at <= AT_ONCE,
             f"the prompter's lines on the talent's part of the display within {AT_ONCE} s",
             f"still without them {(last_blank or gone_at) - gone_at:.2f} s after; {places(j)}")

    def operator_side_clear():
        menus, monitor = menus_window(j), monitor_window(j)
        return (j.prompter.frame == TALENT and menus and monitor and menus.frame.inside(OPERATOR)
                and monitor.frame.inside(OPERATOR))
    j.wait_until(operator_side_clear, f"the prompter over {TALENT} alone, the menus and the scroll monitor on "
                 "the operator's monitor beside it", saw=lambda: places(j))
    j.settle()
    j.display_shot(DISPLAY).save(j.out / "talent-monitor-gone.png")
    j.expect(yellow_share(j, OPERATOR) == 0, "the operator's monitor showing none of the prompter",
             f"{yellow_share(j, OPERATOR):.0%} of it yellow")
    j.wait_text("Line 001 of the news", TALENT)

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
