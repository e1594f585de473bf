"""On one monitor, the script prompted in a window with the scroll monitor in use. The script is the page of
long lines that wrap from margin to margin (support/placement_pages.py; the scroll monitor's placement
journeys take it, the page of short lines and the blank page in turn): its lines reach across the prompter.
F2 and Tab prompt in a window, which the next show keeps, and Escape ends the show; in the Preferences the
operator shows the cue marker in the middle and ticks "Use the scroll monitor window", and presses F2,
prompting in the window again. The scroll monitor opens by itself and stands over none of the talent's
lines from the line at the cue down to the bottom of the prompter's text, where the last line stands once
the script has ended."""
from cue_marker import layout
from harness import SCREEN, Rect
from live_scroll import prompt_paused_in_window
from placement_pages import FIRST_WORDS, PAGES
from two_monitors import use_scroll_monitor


def monitor_window(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


def run(j):
    # Lines long enough to wrap: the talent's lines reach across the prompter.
    j.start_script("news.txt", PAGES["long lines"], shows=FIRST_WORDS["long lines"])
    bar = j.menu_bar()
    letters = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 20, j.prompter.rect.bottom - bar.bottom)
    # From the line at the cue, in the middle of the text, to the bottom of the prompter's text.
    middle = (bar.bottom + j.prompter.rect.bottom) // 2 - 20
    lines = Rect(letters.x, middle, letters.w, j.prompter.rect.bottom - middle)

    j.step("F2 and Tab: prompting in a window from now on; Escape ends it")
    prompt_paused_in_window(j, "news.txt")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")

    j.step("Preferences: the cue marker in the middle, the scroll monitor in use")
    use_scroll_monitor(j)
    layout(j, "Middle", show_cue=True)

    j.step("F2: the scroll monitor opens by itself, clear of the lines")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: monitor_window(j), "the scroll monitor to open by itself")
    j.settle()
    monitor = monitor_window(j)
    j.save_shot("monitor-opened")
    j.expect(not SCREEN.inside(j.prompter.frame), "the prompter in a window", j.prompter.frame)
    j.expect(not monitor.frame.intersects(lines), f"the scroll monitor clear of the lines at {lines}",
             f"it stands at {monitor.frame}")
    j.expect(monitor.frame.inside(SCREEN), "the scroll monitor on the screen", monitor.frame)
