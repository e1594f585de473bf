"""Every tool window of the Windows menu and of Scroll > Macros, opened over a script one after another:
each opens whole inside the screen, clear of the prompter's menu bar and in front of the prompter, and a
click into the script leaves a floating one in front; dragged 100 pixels by its title bar it shows the same content at
its new place, drawn whole (nothing blank, nothing left out); Ctrl+W closes it. Every window that fails is
named in the one failure, with what it did."""
from harness import SCREEN, Rect
from PIL import ImageChops
from tool_windows import TOOL_WINDOWS, open_tool_window

def ink(picture):
    """The share of a picture's pixels that stand out from its commonest colour (its background)."""
    grey = picture.convert("L")
    counts = grey.getcolors(1 << 16)
    background = max(counts)[1]
    return sum(n for n, v in counts if abs(v - background) > 40) / (grey.width * grey.height)


def same_share(a, b):
    """The share of pixels two pictures of one size have alike."""
    difference = ImageChops.difference(a.convert("L"), b.convert("L"))
    return sum(n for n, v in difference.getcolors(1 << 16) if v <= 24) / (a.width * a.height)


def above(j, window, other):
    """Whether `window` stands above `other` in the window manager's stacking."""
    order = [w.xid for w in j.windows()]
    return window.xid in order and other.xid in order and order.index(window.xid) > order.index(other.xid)


def run(j):
    j.step("open the script")
    j.start_script("news.txt", "".join(f"Line {i:02d}: good evening, here is the news.\n" for i in range(1, 40)),
                   shows="Line 01: good evening, here is the news.")
    j.settle()
    bar = j.menu_bar()
    # A point in the script's text, left of every tool window's first place.
    in_script = (bar.x + 120, bar.bottom + 60)

    faults = []
    for tool in TOOL_WINDOWS:
        title = tool.title
        j.step(f"open the {title} window")
        window = open_tool_window(j, tool)
        frame = window.frame
        if not frame.inside(SCREEN) or frame.intersects(bar):
            faults.append(f"{title} opened at {frame}, not inside the screen below the menu bar {bar}")
        if not above(j, window, j.prompter):
            faults.append(f"{title} opened behind the prompter")
        if tool.floats:
            j.step(f"click into the script below the {title} window")
            j.click(*in_script)
            j.settle(quiet=0.3)
            if not above(j, window, j.prompter):
                faults.append(f"{title} went behind the prompter when the script was clicked")

        j.step(f"drag the {title} window by its title bar")
        start = window.rect
        shown = j.shot(start)
        # Towards the middle of the screen, and down where there is room.
        dx = 100 if frame.center[0] < SCREEN.center[0] else -100
        dy = 100 if frame.bottom + 100 <= SCREEN.bottom else 0
        grab = (frame.x + frame.w // 2, frame.y + max(2, (start.y - frame.y) // 2))
        j.drag(*grab, grab[0] + dx, grab[1] + dy)
        j.wait_until(lambda: window.rect.x != start.x or window.rect.y != start.y,
                     f"the {title} window to follow the drag", saw=lambda: f"it is at {window.rect}")
        j.settle()
        moved = window.rect
        # The part of the window still on the screen, as the same part of the picture before the drag.
        left, top = max(moved.x, 0), max(moved.y, 0)
        right, bottom = min(moved.right, SCREEN.right), min(moved.bottom, SCREEN.bottom)
        after = j.shot(Rect(left, top, right - left, bottom - top))
        was = shown.crop((left - moved.x, top - moved.y, right - moved.x, bottom - moved.y))
        drawn, alike = ink(after), same_share(was, after)
        if ink(was) < 0.005:
            faults.append(f"{title} showed next to nothing before it was dragged")
        # A window drawn whole shows what it showed (a selection dimmed as the window lets the keys go aside).
        if drawn < 0.8 * ink(was) or alike < 0.9:
            j.save_shot(title.replace(" ", "-") + "-dragged")
            faults.append(f"{title} after the drag: {drawn:.1%} drawn where {ink(was):.1%} was, "
                          f"{alike:.0%} of it as before")

        j.step(f"close the {title} window")
        j.key("ctrl+w")
        j.wait_until(lambda: not window.viewable, f"Ctrl+W to close the {title} window")

    j.step("every window was placed, in front and drawn whole")
    j.expect(not faults, "every tool window inside the screen below the menu bar, in front of the prompter "
             "and drawn whole after a drag", "; ".join(faults))
