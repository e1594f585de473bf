"""While the script is prompted in a window (F2, then Tab out of full screen; paused, so that the screen
comes to rest for each look), the operator opens the text merge, command and hypertext windows from the
Windows menu. The talent reads the script's lines at the left of the prompter, and the screen has room to
their right: each window opens there, in front, clear of the lines' letters, inside the screen and below
the menu bar, and none covers the title bar of another but for a corner: every title bar stays in sight."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt_paused_in_window
from tool_windows import hidden_title_bars, open_tool_window, talent_letters, tool_window

TITLES = ("Text Merge", "Command", "Hypertext")


def run(j):
    j.step("open a script of short lines and prompt it in a window")
    j.start_script("evening.txt", numbered_script(300, "of the evening"), shows="Line 001 of the evening")
    prompt_paused_in_window(j, "evening.txt")
    bar = j.menu_bar()

    letters = talent_letters(j, bar)
    edge = letters.right - 1

    faults = []
    opened = []
    for title in TITLES:
        j.step(f"open the {title} window while prompting")
        window = open_tool_window(j, tool_window(title))
        frame = window.frame
        if frame.x <= edge:
            faults.append(f"{title} at {frame} over the letters, which end at column {edge}")
        if not frame.inside(SCREEN) or frame.intersects(bar):
            faults.append(f"{title} at {frame}, over the menu bar {bar} or off the screen")
        if j.shown_windows()[-1].xid != window.xid:
            faults.append(f"{title} opened behind {j.shown_windows()[-1].title!r}")
        opened.append(window.xid)
    j.save_shot("windows-open")
    faults += hidden_title_bars(j, opened)

    j.step("every window clear of the talent's text")
    j.expect(not faults, "each window in front, right of the script's letters, inside the screen, below the "
             "menu bar, at a place of its own", "; ".join(faults))
