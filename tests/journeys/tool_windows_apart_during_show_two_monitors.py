"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's and the menus in their small window on the operator's. The operator opens from the menus, one
after another, the tool windows an operator reaches for during a show, leaving each open. Each window's frame,
read from the window manager, stands whole on the operator's monitor, clear of the talent's display, of the
menus' window and of every window opened before it: the operator's monitor has room for them all."""
from harness import numbered_script
from tool_windows import tool_window
from two_monitors import MONITORS, OPERATOR, full_screen_on_talent, menus_window, stacking

TITLES = ("Bookmarks", "Command", "Hypertext", "Colour Chart", "Format", "Functions")


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter full screen on the talent's monitor")
    full_screen_on_talent(j, "news.txt")

    faults = []
    opened = []
    for title in TITLES:
        j.step(f"the {title} window opened from the menus")
        menus = menus_window(j)
        before = {w.xid for w in j.shown_windows()}
        j.menu(*tool_window(title).path, window=menus)
        window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                            if w.xid not in before and w.title == title), None),
                              f"a new window titled {title!r}", saw=lambda: stacking(j))
        j.settle()
        frame = window.frame
        if not frame.inside(OPERATOR):
            faults.append(f"{title} at {frame}, not whole on the operator's monitor {OPERATOR}")
        menus = menus_window(j)
        if menus and frame.intersects(menus.frame):
            faults.append(f"{title} at {frame} over the menus' window at {menus.frame}")
        for other_title, other in opened:
            if frame.intersects(other):
                faults.append(f"{title} at {frame} over {other_title} at {other}")
        opened.append((title, frame))
    j.save_shot("tools-open")
    j.expect(not faults, "every tool window on the operator's monitor, apart from the others",
             "; ".join(faults))
    j.expect(j.prompter.rect == MONITORS[1], "the prompter still full screen on the talent's monitor",
             j.prompter.rect)
