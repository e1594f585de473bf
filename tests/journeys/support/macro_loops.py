"""A macro that opens and closes five tool windows over and over, for the journeys that stop it: its text, and
the windows it opens as the screen shows them."""
import time

WINDOWS = {"bookmarks": "Bookmarks", "mediaqueue": "Media Queue", "textmerge": "Text Merge",
           "hypertext": "Hypertext", "macromonitor": "Macro Monitor"}
# The lines after its first (a label named top): the windows opened, then closed, then back to the label.
LOOP = ("".join(f"OpenWindow {name}\n" for name in WINDOWS)
        + "".join(f"SizeWindow 0 0 {name}\n" for name in WINDOWS) + "GoTo top\n")


def tool_windows(j):
    """The loop's windows on the screen, by title, with their X windows."""
    return frozenset((w.title, w.xid) for w in j.shown_windows() if w.title in WINDOWS.values())


def wait_coming_and_going(j, what):
    """Waits until the loop's windows have changed on the screen a few times: the loop runs."""
    seen = {tool_windows(j)}
    j.wait_until(lambda: len(seen) >= 4 or seen.add(tool_windows(j)), what)


def fresh_window(j):
    """A test for j.wait_until: true once a window of the loop comes up that was not up when it was made."""
    known = {xid for _, xid in tool_windows(j)}

    def test():
        return next((xid for _, xid in tool_windows(j) if xid not in known), None) \
            or known.update(xid for _, xid in tool_windows(j))
    return test


def expect_still(j, what):
    """Waits for the loop to have stopped: the loop's windows then stay as they are for a second and a half
    (a loop still running opens or closes one within a few hundredths of a second)."""
    last = tool_windows(j)
    since = time.monotonic()

    def unchanged_long_enough():
        nonlocal last, since
        now = tool_windows(j)
        if now != last:
            last, since = now, time.monotonic()
        return time.monotonic() - since >= 1.5

    j.wait_until(unchanged_long_enough, what, timeout=20,
                 saw=lambda: f"the windows still come and go: {sorted(t for t, _ in tool_windows(j))}")


def escape_stops_the_loop(j):
    """Presses Escape the moment a window of the loop has come up, and waits for the loop to have stopped."""
    j.step("Escape the moment a window has come up")
    j.wait_until(fresh_window(j), "a window of the loop just come up")
    j.key("Escape")
    expect_still(j, "the windows to stay as they are after Escape")
    j.save_shot("stopped-by-escape")
