"""While the script is prompted in a window (F2, then Tab out of full screen; paused, so that the screen
comes to rest for each look), the operator opens the text merge, command and hypertext windows from the
Windows menu. The talent reads the script's lines at the left of the prompter, and the screen has room to
their right: each window opens there, in front, clear of the lines' letters, inside the screen and below
the menu bar, and none covers the title bar of another but for a corner: every title bar stays in sight."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt_paused_in_window
from tool_windows import hidden_title_bars, open_tool_window, tool_window

TITLES = ("Text Merge", "Command", "Hypertext")


def letters_right_edge(j, area):
    """The screen column of the rightmost dark pixel (the letters) in the area, or None without any."""
    picture = j.shot(area).convert("L")
    px = picture.load()
    columns = [x for x in range(picture.width) if sum(px[x, y] < 100 for y in range(0, picture.height, 2)) >= 2]
    return area.x + max(columns) if columns else None


def run(j):
    j.step("open a script of short lines and prompt it in a window")
    j.start_script("evening.txt", numbered_script(300, "of the evening"), shows="Line 001 of the evening")
    prompt_paused_in_window(j, "evening.txt")
    bar = j.menu_bar()

    j.step("where the talent's letters stand")
    rect = j.prompter.rect
    # The text below the menu bar, left of the scroll bar.
    text = Rect(rect.x, bar.bottom + 4, rect.w - 30, rect.bottom - bar.bottom - 60)
    edge = letters_right_edge(j, text)
    j.expect(edge is not None and edge < rect.x + rect.w // 2, "the script's lines in the left half of the prompter",
             f"their letters end at column {edge}")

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
