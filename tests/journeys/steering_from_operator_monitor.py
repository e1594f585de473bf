"""A show steered from the operator's monitor: two monitors, the operator's at the left and the talent's at the
right. The prompter is dragged onto the talent's and the script prompted full screen there (F2, Space), the
menus in their own window on the operator's, and the scroll monitor opened there (Ctrl+Shift+M).
After each thing an operator does on the operator's monitor (a click on the menus' window, the Scroll menu
opened there and closed with Escape, a click on the scroll monitor), the keys still pace the talent's prompter:
Space pauses it and Space runs it on, the digits 1 and 4 set a slow and a faster pace, Up runs the text back,
Down forward again, and Right eight times makes it faster still. The pace is read from pictures of the talent's screen
timed by the X server's clock."""
from scrolling import holds_still, screen_speed, uneven_script
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, menus_window  # noqa: F401

from harness import Rect

NAME = "news.txt"


def places(j):
    return "; ".join(f"{w.title} {w.frame}" for w in j.shown_windows())


def pace_on_talent(j, what, ok):
    """The talent's text's pace once it passes `ok` (a change of pace may take a moment): the middle of the
    paces between pictures over three seconds of the X server's clock."""
    seen = []

    def paced():
        seen.append(screen_speed(j, seconds=3, rect=TALENT))
        return [seen[-1]] if ok(seen[-1]) else None
    return j.wait_until(paced, what, saw=lambda: "paces " + ", ".join(f"{v:.0f}" for v in seen))[0]


def drawn(j, rect, what, quiet=0.3):
    """Waits until `rect` shows the same picture for `quiet` seconds on end. The talent's text and the scroll
    monitor never rest while the show runs, so a wait for the whole screen to rest would only run out."""
    j.wait_until(lambda: holds_still(j, rect, quiet), what)


def title_says(j, paused):
    want = f"{NAME} - Scrolling (paused)" if paused else f"{NAME} - Scrolling"
    j.wait_window(lambda t: t == want, what=f"the title {want!r}")


def keys_pace_the_prompter(j, after):
    """Space, the digits and the arrows, pressed after `after`, pace the talent's prompter."""
    j.step(f"after {after}: Space pauses the talent's prompter and Space runs it on")
    j.key("space")
    title_says(j, paused=True)
    j.wait_until(lambda: holds_still(j, TALENT, 0.6), "the talent's text to stand still")
    j.key("space")
    title_says(j, paused=False)
    j.step(f"after {after}: 1 and 4 set a slow and a faster pace")
    j.key("1")
    slow = pace_on_talent(j, "a slow pace after 1", lambda v: 5 < v < 80)
    j.key("4")
    fast = pace_on_talent(j, f"a pace faster than {slow:.0f} after 4", lambda v: v > slow * 2)
    j.step(f"after {after}: Up runs the text back, Down forward again, Right faster still")
    j.key("Up")
    pace_on_talent(j, "the text running back after Up", lambda v: v < -5)
    j.key("Down", *["Right"] * 8)
    pace_on_talent(j, f"the text running forward faster than {fast:.0f} after Down and Right",
                 lambda v: v > fast * 1.2)


def run(j):
    j.start_script(NAME, uneven_script(1000), shows="Line 001")

    j.step("F2 and Space: full screen on the talent's monitor, the menus on the operator's")
    full_screen_on_talent(j, NAME, saw=lambda: places(j))
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("ctrl+shift+m")
    monitor = j.wait_until(lambda: j.find_window(lambda t: t.startswith("Scroll Monitor")),
                           "Ctrl+Shift+M to open the scroll monitor", saw=lambda: places(j))
    j.settle()
    j.expect(monitor.frame.inside(OPERATOR), "the scroll monitor on the operator's monitor", places(j))
    # Wherever the window manager put the keys, Space starts the show.
    j.key("space")
    title_says(j, paused=False)

    j.step("a click on the menus' window")
    menus = menus_window(j)
    # The bar's right end, where no title stands.
    j.click(menus.rect.right - 30, menus.rect.y + menus.rect.h // 2)
    drawn(j, menus.frame, "the menus' window drawn after the click")
    keys_pace_the_prompter(j, "a click on the menus' window")

    j.step("the Scroll menu opened in the menus' window and closed with Escape")
    menus = menus_window(j)
    before = j.popups()
    j.click(*j._menu_title("Scroll", menus)[1].center)
    popup = j.wait_until(lambda: [p for p in j.popups() if p not in before], "the Scroll menu to open")[-1]
    drawn(j, popup, "the Scroll menu drawn", quiet=0.2)
    j.save_shot("scroll-menu")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "the menu to close")
    keys_pace_the_prompter(j, "a menu opened and closed in the menus' window")

    j.step("a click on the scroll monitor")
    monitor = j.find_window(lambda t: t.startswith("Scroll Monitor"))
    j.click(*monitor.rect.center)
    # Its frame, not the text it shows, which moves with the show.
    frame = monitor.frame
    drawn(j, Rect(frame.x, frame.y, frame.w, max(1, monitor.rect.y - frame.y)), "the scroll monitor's frame drawn "
          "after the click")
    keys_pace_the_prompter(j, "a click on the scroll monitor")
    j.save_shot("the-end")
