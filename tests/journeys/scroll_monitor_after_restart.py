"""A show on two monitors, the operator's at the left and the talent's at the right, with "Use the scroll
monitor window" ticked in the Preferences and the program quit (Ctrl+Q) and started again with the script. The
operator drags the prompter onto the talent's monitor at once and starts with F2: full screen there, the scroll
monitor opened by itself on the operator's monitor. Tab leaves full screen: the prompter is a window on the
talent's monitor, where it was dragged, not at the place it had before the restart. Tab again: full screen on
the talent's monitor, the menus in their small window on the operator's and the scroll monitor still open
there, clear of them."""
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, drag_prompter_to_talent, menus_window, stacking, use_scroll_monitor



def full_screen_with_monitor(j, what):
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT} ({what})",
                 saw=lambda: stacking(j))
    j.wait_until(lambda: menus_window(j), f"the menus in their own window on the operator's monitor ({what})",
                 saw=lambda: stacking(j))
    j.wait_until(lambda: j.find_window("Scroll Monitor"), f"the scroll monitor open ({what})",
                 saw=lambda: stacking(j))
    j.settle()
    menus, monitor = menus_window(j), j.find_window("Scroll Monitor")
    j.expect(monitor.frame.inside(OPERATOR) and not monitor.frame.intersects(menus.frame),
             f"the scroll monitor on the operator's monitor, clear of the menus ({what})", stacking(j))


def run(j):
    script = j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("Preferences: Use the scroll monitor window; quit and start again")
    use_scroll_monitor(j)
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title="news.txt")

    j.step("the prompter dragged onto the talent's monitor, F2")
    drag_prompter_to_talent(j)
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    full_screen_with_monitor(j, "after F2")
    j.save_shot("full-screen-after-f2")

    j.step("Tab: out of full screen, on the talent's monitor still")
    j.key("Tab")
    j.wait_until(lambda: j.prompter.rect != TALENT, "the prompter out of full screen", saw=lambda: stacking(j))
    j.settle()
    j.save_shot("window-after-tab")
    j.expect(j.prompter.frame.inside(TALENT), "the prompter's window on the talent's monitor, where it was dragged",
             stacking(j))

    j.step("Tab: full screen again on the talent's monitor")
    j.key("Tab")
    full_screen_with_monitor(j, "after Tab, Tab")
    j.save_shot("full-screen-after-tab-tab")
