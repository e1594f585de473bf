"""Tool windows opened one after another from the Windows menu, each left open: the text merge and media
queue windows, the command and hypertext windows, the overlay and mandala editors; then more by their keys:
Ctrl+Shift+F the functions, Ctrl+Shift+M the scroll monitor, F5 the nonverbal cues and Ctrl+Shift+E the
edit window. Each new one opens in front (the functions just behind the command window, which Ctrl+Shift+F
brings forward to use them), whole inside the screen and below the prompter's menu bar, and
never on top of one already open: a tool window stacked over another leaves its title bar in sight (but the
command window, raised over those opened after it to use the functions; the edit window is a view of the
script as large as the prompter, not a tool). Every window that does not is named in the one failure."""
from harness import SCREEN
from tool_windows import hidden_title_bars, open_tool_window, tool_window

TITLES = ("Text Merge", "Media Queue", "Command", "Hypertext", "Overlays", "Mandalas")
# The windows opened by a key: the key, the window's title and the title of the window then in front.
BY_KEY = (("ctrl+shift+f", "Functions", "Command"), ("ctrl+shift+m", "Scroll Monitor", None),
          ("F5", "Cues", None), ("ctrl+shift+e", "Edit Window", None))


def open_by_key(j, key, title):
    """Opens the window titled `title` by `key` and returns it once it is shown and the screen is still."""
    before = {w.xid for w in j.shown_windows()}
    j.key(key)
    window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                        if w.xid not in before and title in w.title), None),
                          f"{key} to open a new window titled {title!r}")
    j.settle()
    return window


def run(j):
    j.step("open the script")
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    bar = j.menu_bar()

    opened = []
    faults = []
    openings = [(f"open the {title} window", title, None,
                 lambda t=title: open_tool_window(j, tool_window(t))) for title in TITLES]
    openings += [(f"{key} opens the {title} window", title, front, lambda k=key, t=title: open_by_key(j, k, t))
                 for key, title, front in BY_KEY]
    for step, title, front, open_window in openings:
        j.step(step)
        window = open_window()
        frame = window.frame
        if not frame.inside(SCREEN) or frame.intersects(bar):
            faults.append(f"{title} at {frame}, over the menu bar {bar} or off the screen")
        top = j.shown_windows()[-1]
        if (front is None and top.xid != window.xid) or (front is not None and front not in top.title):
            faults.append(f"{title} opened with {top.title!r} in front")
        if title != "Edit Window":
            opened.append(window.xid)
    j.save_shot("all-open")
    faults += hidden_title_bars(j, opened, raised={"Command"})

    j.step("every window in a place of its own")
    j.expect(not faults, "each window in front, inside the screen, below the menu bar, at a place of its own",
             "; ".join(faults))
