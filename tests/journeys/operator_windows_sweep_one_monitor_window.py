"""On one monitor, a numbered script whose lines keep to the left part of the prompter, prompted in the
prompter's window (F2 and Tab), waiting paused: every line on the screen is still to be read. The scroll monitor
(Ctrl+Shift+M) is opened and kept; then the operator opens in turn the queue dialog (File > Edit Queue…) and
every tool window of the Windows menu and of Scroll > Macros. Each one's frame, read from the window manager,
stands clear of the talent's lines and of the scroll monitor (the screen has room beside them), and in front
of the prompter; each closes (Escape a dialog, its close box a window) and the show goes on."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt_paused_in_window
from operator_windows import Sweep
from tool_windows import TOOL_WINDOWS

PART = 0  # the first half of the windows; the sweep of the rest sets 1

WINDOWS = [(w.title, w.path) for w in TOOL_WINDOWS[:-1]] + [("Script Queue", ("File", "Edit Queue…"))]


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    bar = j.menu_bar()
    prompt_paused_in_window(j, "news.txt")
    top = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 30, 200)
    first = j.wait_text("of the news", top)
    # The talent's lines: from below the menu bar to the bottom of the prompter, as wide as its top line.
    lines = Rect(j.prompter.rect.x, bar.bottom, first.right - j.prompter.rect.x + 10,
                 j.prompter.rect.bottom - bar.bottom)
    sweep = Sweep(j, "one monitor, in a window", lambda: lines, area=SCREEN)
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.check("Scroll Monitor", sweep.kept[0])
    half = (len(WINDOWS) + 1) // 2
    sweep.open_each(WINDOWS[:half] if PART == 0 else WINDOWS[half:], "news.txt - Scrolling (paused)")
    sweep.expect_clear()
