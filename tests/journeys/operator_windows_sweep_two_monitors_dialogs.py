"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's, the menus in their small window on the operator's and the scroll monitor (Ctrl+Shift+M) beside
them. The operator opens in turn the queue dialog (File > Edit Queue…) and the editors and
monitors of the Windows menu and of Scroll > Macros. Each one's frame, read from the window manager, stands
whole on the operator's monitor, clear of the talent's display, of the menus' window and of the scroll monitor,
and in front of them; each closes (Escape a dialog, its close box a window) and the show goes on."""
from harness import numbered_script
from operator_windows import Sweep
from tool_windows import TOOL_WINDOWS
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, menus_window  # noqa: F401

# The first half of the tool windows here, the rest in the sweep of the tool windows.
WINDOWS = [("Script Queue", ("File", "Edit Queue…"))] + [
    (w.title, w.path) for w in TOOL_WINDOWS[12:-1]]


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")
    full_screen_on_talent(j, "news.txt")
    sweep = Sweep(j, "two monitors", lambda: TALENT, menus=lambda: menus_window(j), area=OPERATOR)
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.open_each(WINDOWS, "news.txt - Scrolling (paused)")
    sweep.expect_clear()
    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor", j.prompter.rect)
