"""A show on two monitors side by side: the talent's at the left (the primary one, where the prompter opens
and stands), the operator's at the right. With "Use the scroll monitor window" ticked, F2 takes the
prompter full screen on the monitor it stands on, and the menus go to a window of their own on the
operator's. The scroll monitor opens by itself on the operator's monitor, clear of the menus' window,
rather than over the talent's first lines. The script is the page of long lines that wrap from margin to
margin (support/placement_pages.py; the scroll monitor's placement journeys take it, the page of short
lines and the blank page in turn)."""
from placement_pages import FIRST_WORDS, PAGES
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # read by the runner: the monitors laid out
from two_monitors import OPERATOR_AT_RIGHT as OPERATOR
from two_monitors import TALENT_AT_LEFT as TALENT
from two_monitors import menus_window as menus_on
from two_monitors import use_scroll_monitor


def menus_window(j):
    return menus_on(j, OPERATOR)


def places(j):
    return "; ".join(f"{w.title} {w.frame}" for w in j.shown_windows())


def beside_menus(j, window, what):
    menus = menus_window(j)
    j.expect(window.frame.inside(OPERATOR) and menus is not None and not window.frame.intersects(menus.frame),
             f"{what} on the operator's monitor, clear of the menus' window", places(j))


def run(j):
    j.start_script("news.txt", PAGES["long lines"], shows=FIRST_WORDS["long lines"])
    use_scroll_monitor(j)

    j.step("F2: full screen on the talent's monitor, the scroll monitor opened by itself")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}", saw=lambda: places(j))
    j.wait_until(lambda: menus_window(j), "the menus in their own window on the operator's monitor",
                 saw=lambda: places(j))
    j.wait_until(lambda: j.find_window(lambda t: t.startswith("Scroll Monitor")),
                           "the scroll monitor to open by itself")
    j.settle()
    beside_menus(j, j.find_window(lambda t: t.startswith("Scroll Monitor")), "the scroll monitor")
