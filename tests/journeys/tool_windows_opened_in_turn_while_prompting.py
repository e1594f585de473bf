"""While the script is prompted in a window (F2, then Tab out of full screen; paused, so that the screen
comes to rest for each look), the operator opens one tool window after another from the Windows menu, in the
order a user reaches for them: the colour chart, the text merge, the bookmark list, the command window, the
hypertext window and last the edit window. The talent reads the script's short lines at the left of the
prompter, and the screen has room for all the windows to their right: each window opens in front, clear of the lines' letters, inside the screen and below the menu bar, and it
covers no part of a window opened before it. The edit window, opened last, stays in front of the prompter
when one more window (the media queue) opens from the menu bar."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt_paused_in_window
from tool_windows import talent_letters, tool_window

TITLES = ("Colour Chart", "Text Merge", "Bookmarks", "Command", "Hypertext", "Edit Window")


def open_tool_window(j, tool):
    """Opens `tool` from its menu and returns its window once shown and the screen is still (the edit
    window's title goes on with the prompter's mode)."""
    before = {w.xid for w in j.shown_windows()}
    j.menu(*tool.path)
    window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                        if w.xid not in before and w.title.startswith(tool.title)), None),
                          f"a new window titled {tool.title!r}")
    j.settle()
    return window


def run(j):
    j.step("open a script of short lines and prompt it in a window")
    j.start_script("evening.txt", numbered_script(300, "now"), shows="Line 001 now")
    prompt_paused_in_window(j, "evening.txt")
    bar = j.menu_bar()

    letters = talent_letters(j, bar)

    faults = []
    opened = []
    for title in TITLES:
        j.step(f"open the {title} window while prompting")
        window = open_tool_window(j, tool_window(title))
        frame = window.frame
        if frame.intersects(letters):
            faults.append(f"{title} at {frame} over the letters at {letters}")
        if not frame.inside(SCREEN) or frame.intersects(bar):
            faults.append(f"{title} at {frame}, over the menu bar {bar} or off the screen")
        if j.shown_windows()[-1].xid != window.xid:
            faults.append(f"{title} opened behind {j.shown_windows()[-1].title!r}")
        for other_title, other in opened:
            if frame.intersects(other):
                faults.append(f"{title} at {frame} over {other_title} at {other}")
        opened.append((title, frame))
    j.save_shot("windows-open")

    j.step("one more window from the menu bar: the edit window stays in front of the prompter")
    edit = next(w for w in j.shown_windows() if w.title.startswith("Edit Window"))
    open_tool_window(j, tool_window("Media Queue"))
    order = [w.xid for w in j.shown_windows()]
    if order.index(edit.xid) < order.index(j.prompter.xid):
        faults.append("the Edit Window behind the prompter once the Media Queue opened")
    j.save_shot("media-queue-open")

    j.expect(not faults, "each window in front, clear of the script's letters and of the windows opened before "
             "it, inside the screen, below the menu bar; the edit window in front of the prompter",
             "; ".join(faults))
