"""A show on two monitors, the operator's at the left and the talent's at the right, with "Use the scroll
monitor window" ticked in the Preferences, the script a blank page (support/placement_pages.py; the scroll
monitor's placement journeys take the page of long lines, of short lines and it in turn). The prompter,
dragged onto the talent's monitor, goes full screen there with F2: the scroll monitor opens by itself on
the operator's monitor, and it stands clear of the small window that holds the menus there, so that both
stay whole in sight. The format palette, opened from those menus, stands clear of them too."""
from placement_pages import PAGES
from two_monitors import MONITORS, OPERATOR, TALENT, drag_prompter_to_talent, menus_window, use_scroll_monitor



def run(j):
    j.start_script("news.txt", PAGES["blank"])

    j.step("Preferences: Use the scroll monitor window")
    use_scroll_monitor(j)

    j.step("the prompter dragged onto the talent's monitor")
    drag_prompter_to_talent(j)

    j.step("F2: full screen on the talent's monitor, the scroll monitor opened by itself")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}")
    menus = j.wait_until(lambda: menus_window(j), "the menus in their own window on the operator's monitor")
    monitor = j.wait_until(lambda: j.find_window("Scroll Monitor"), "the scroll monitor to open by itself")
    j.settle()
    menus, monitor = menus_window(j), j.find_window("Scroll Monitor")
    j.save_shot("scroll-monitor-opened")
    j.expect(monitor.frame.inside(OPERATOR), "the scroll monitor on the operator's monitor",
             f"it stands at {monitor.frame}")
    j.expect(not monitor.frame.intersects(menus.frame), "the scroll monitor clear of the menus' window",
             f"the monitor at {monitor.frame}, the menus at {menus.frame}")

    j.step("the format palette opened from the operator's menus")
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Format Palette", window=menus)
    palette = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                         if w.xid not in before and w.title == "Format"), None),
                           "the format palette to open")
    j.settle()
    menus = menus_window(j)
    j.save_shot("format-palette-opened")
    j.expect(palette.frame.inside(OPERATOR) and not palette.frame.intersects(menus.frame),
             "the format palette on the operator's monitor, clear of the menus' window",
             f"the palette at {palette.frame}, the menus at {menus.frame}")
