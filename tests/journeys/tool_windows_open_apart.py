"""Tool windows opened one after another from the Windows menu, each left open: the text merge and media
queue windows, the command and hypertext windows, the overlay and mandala editors. Each new one opens in
front, whole inside the screen and below the prompter's menu bar, and never on top of one already open: no
two of them stand at the same place, so that every title bar stays in sight. Every window that does not is
named in the one failure."""
from harness import SCREEN
from tool_windows import open_tool_window, tool_window

TITLES = ("Text Merge", "Media Queue", "Command", "Hypertext", "Overlays", "Mandalas")


def run(j):
    j.step("open the script")
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    bar = j.menu_bar()

    opened = []
    faults = []
    for title in TITLES:
        j.step(f"open the {title} window")
        window = open_tool_window(j, tool_window(title))
        frame = window.frame
        if not frame.inside(SCREEN) or frame.intersects(bar):
            faults.append(f"{title} at {frame}, over the menu bar {bar} or off the screen")
        top = j.shown_windows()[-1]
        if top.xid != window.xid:
            faults.append(f"{title} opened behind {top.title!r}")
        for other_title, other in opened:
            if (frame.x, frame.y) == (other.x, other.y):
                faults.append(f"{title} at {frame} exactly over {other_title} at {other}")
        opened.append((title, frame))
    j.save_shot("all-open")

    j.step("every window in a place of its own")
    j.expect(not faults, "each window in front, inside the screen, below the menu bar, at a place of its own",
             "; ".join(faults))
