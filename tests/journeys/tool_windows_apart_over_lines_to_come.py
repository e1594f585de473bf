"""On one monitor, the script prompted in a window that fills the screen, its long lines reaching across the
prompter, with the scroll monitor in use: F2 and Tab prompt in a window, Escape ends the show, the
Preferences tick "Use the scroll monitor window", and F2 prompts in the window again, the scroll monitor
opening by itself. The operator opens the Colour Chart, Text Merge, Bookmarks, Command and Hypertext windows
in that order from the Windows menu, and then the Edit Window. The screen has no room beside the lines: each
window stands over none of the line at the cue (the top line), and over no window opened before it but for
its own title bar over that window's edge; the Edit Window, a view of the whole script, opens at no more than
half the screen each way, over none of the line at the cue."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt_paused_in_window
from tool_windows import tool_window
from two_monitors import use_scroll_monitor

WORDS = "of the news read tonight by the presenter in the studio"
TITLES = ("Colour Chart", "Text Merge", "Bookmarks", "Command", "Hypertext")


def window_titled(j, start):
    return next((w for w in reversed(j.shown_windows()) if w.title.startswith(start)), None)


def open_from_menu(j, title):
    before = {w.xid for w in j.shown_windows()}
    j.menu(*tool_window(title).path)
    window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                        if w.xid not in before and w.title.startswith(title)), None),
                          f"a new window titled {title!r}")
    j.settle()
    return window


def over_beyond_title_bar(window, other):
    """Whether `window` covers part of `other` below its own title bar."""
    frame = window.frame
    body = Rect(frame.x, window.rect.y, frame.w, frame.bottom - window.rect.y)
    return body.intersects(other)


def run(j):
    j.start_script("news.txt", numbered_script(40, WORDS), shows="Line 001 of the news")
    bar = j.menu_bar()

    j.step("F2 and Tab: prompting in a window from now on; Escape ends it")
    prompt_paused_in_window(j, "news.txt")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")

    j.step("the scroll monitor in use; F2 prompts in the window and opens it")
    use_scroll_monitor(j)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: window_titled(j, "Scroll Monitor"), "the scroll monitor to open by itself")
    j.settle()
    # The line at the cue: the script's first line, wrapped over two rows at the top of the prompter.
    first = j.wait_text("Line 001", Rect(0, bar.bottom, SCREEN.w, 200))
    cue_line = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 20,
                    first.bottom + first.h * 2 - bar.bottom)

    faults = []
    opened = [("Scroll Monitor", window_titled(j, "Scroll Monitor"))]
    for title in TITLES:
        j.step(f"open the {title} window")
        window = open_from_menu(j, title)
        frame = window.frame
        if frame.intersects(cue_line):
            faults.append(f"{title} at {frame} over the line at the cue {cue_line}")
        if not frame.inside(SCREEN):
            faults.append(f"{title} at {frame} off the screen")
        for other_title, other in opened:
            if over_beyond_title_bar(window, other.frame):
                faults.append(f"{title} at {frame} over {other_title} at {other.frame}")
        opened.append((title, window))
    j.save_shot("tools-open")

    j.step("the Edit Window")
    edit = open_from_menu(j, "Edit Window").frame
    j.save_shot("edit-window")
    if edit.w > SCREEN.w // 2 + 10 or edit.h > SCREEN.h // 2 + 10:
        faults.append(f"the Edit Window at {edit}, larger than half the screen")
    if edit.intersects(cue_line):
        faults.append(f"the Edit Window at {edit} over the line at the cue {cue_line}")
    j.expect(not faults, "each window clear of the line at the cue and of the windows opened before it but for "
             "its title bar; the Edit Window no larger than half the screen", "; ".join(faults))
