"""On one monitor, the page of short lines (support/placement_pages.py; the scroll monitor's placement
journeys take the page of long lines, it and the blank page in turn) prompted in the prompter's window with
the scroll monitor in use and the cue marker in the middle. The lines keep to the left half of the
prompter. F2 and Tab prompt in a window, which the next show keeps; Escape ends it. With "Use the scroll
monitor window" ticked, F3 starts the script from the top: the scroll monitor opens by itself and stands
over none of the talent's lines, from the first (above the cue, not read yet as the text has not moved) to
the bottom of the prompter's text. Escape ends the show and closes the monitor; F2 prompts again, waiting
paused, and the monitor, opened again, stands clear of the lines too."""
from cue_marker import layout
from harness import SCREEN, Rect
from live_scroll import prompt_paused_in_window
from placement_pages import FIRST_WORDS, PAGES
from tool_windows import talent_letters
from two_monitors import use_scroll_monitor

def monitor_window(j):
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor")), None)


def expect_monitor_clear(j, letters, what):
    j.wait_until(lambda: monitor_window(j), f"the scroll monitor to open by itself at {what}")
    j.settle()
    monitor = monitor_window(j)
    j.save_shot(f"monitor-{what}")
    j.expect(not SCREEN.inside(j.prompter.frame), "the prompter in a window", j.prompter.frame)
    j.expect(not monitor.frame.intersects(letters),
             f"at {what}, the scroll monitor clear of the talent's lines at {letters}",
             f"it stands at {monitor.frame}")
    j.expect(monitor.frame.inside(SCREEN), "the scroll monitor on the screen", monitor.frame)


def run(j):
    j.start_script("news.txt", PAGES["short lines"], shows=FIRST_WORDS["short lines"])
    bar = j.menu_bar()
    # The talent's letters, from below the menu bar to the bottom of the prompter's text.
    letters = talent_letters(j, bar)
    letters = Rect(letters.x, letters.y, letters.w, j.prompter.rect.bottom - letters.y)

    j.step("F2 and Tab: prompting in a window from now on; Escape ends it")
    prompt_paused_in_window(j, "news.txt")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")

    j.step("Preferences: the scroll monitor in use, the cue marker in the middle")
    use_scroll_monitor(j)
    layout(j, "Middle", show_cue=True)

    j.step("F3 starts the script from the top: the scroll monitor opens clear of every line not read yet")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F3")
    j.wait_window(lambda t: t.startswith("news.txt - Scrolling"))
    expect_monitor_clear(j, letters, "F3")

    j.step("Escape ends the show; F2 prompts again, paused")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: monitor_window(j) is None, "the scroll monitor closed with the show")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    expect_monitor_clear(j, letters, "F2")
