"""A macro that opens and closes five tool windows over and over, for the journeys that stop it: its text, and
the windows it opens as the screen shows them."""
import time

from close_box import click_close_box

WINDOWS = {"bookmarks": "Bookmarks", "mediaqueue": "Media Queue", "textmerge": "Text Merge",
           "hypertext": "Hypertext", "macromonitor": "Macro Monitor"}
# The lines after its first (a label named top): the windows opened, then closed, then back to the label.
LOOP = ("".join(f"OpenWindow {name}\n" for name in WINDOWS)
        + "".join(f"SizeWindow 0 0 {name}\n" for name in WINDOWS) + "GoTo top\n")


def tool_windows(j):
    """The loop's windows on the screen, by title, with their X windows."""
    return frozenset((w.title, w.xid) for w in j.shown_windows() if w.title in WINDOWS.values())


# The loop's period as last measured while it ran: the time from a window's coming up to its coming up again.
_measured = {"period": 0.5}


def wait_coming_and_going(j, what):
    """Waits until the loop's windows have changed on the screen a few times and one of them has come up
    twice: the loop runs, and how long it takes to go round once is measured."""
    states, firsts = set(), {}

    def going_round():
        now, at = tool_windows(j), time.monotonic()
        states.add(now)
        for title, xid in now:
            seen = firsts.setdefault(title, {})
            seen.setdefault(xid, at)
        rounds = [b - a for seen in firsts.values() for a, b in zip(sorted(seen.values()), sorted(seen.values())[1:])]
        return len(states) >= 4 and rounds and max(rounds)
    _measured["period"] = j.wait_until(going_round, what)


def fresh_window(j):
    """A test for j.wait_until: true once a window of the loop comes up that was not up when it was made."""
    known = {xid for _, xid in tool_windows(j)}

    def test():
        return next((xid for _, xid in tool_windows(j) if xid not in known), None) \
            or known.update(xid for _, xid in tool_windows(j))
    return test


def expect_still(j, what):
    """Waits for the loop to have stopped, and proves it: the loop's windows stay as they are for several of
    its periods (at least a second and a half), then those shown but the Macro Monitor are closed by their
    close boxes and none comes up again over as long a stretch; a loop still running, however slowed, opens
    each within one period."""
    stretch = min(10.0, max(1.5, 5 * _measured["period"]))
    last = tool_windows(j)
    since = time.monotonic()

    def unchanged_long_enough():
        nonlocal last, since
        now = tool_windows(j)
        if now != last:
            last, since = now, time.monotonic()
        return time.monotonic() - since >= stretch

    j.wait_until(unchanged_long_enough, what, timeout=20 + stretch,
                 saw=lambda: f"the windows still come and go: {sorted(t for t, _ in tool_windows(j))}")
    for title, xid in sorted(tool_windows(j)):
        if title == WINDOWS["macromonitor"]:
            continue
        window = next(w for w in j.shown_windows() if w.xid == xid)
        click_close_box(j, window)
        j.wait_closed(window, f"{title} closed by its close box")
    left = tool_windows(j)
    end = time.monotonic() + stretch
    j.wait_until(lambda: time.monotonic() >= end or tool_windows(j) != left, "the closed windows to stay closed")
    j.expect(tool_windows(j) == left,
             f"the loop's windows closed by their close boxes staying closed {stretch:.1f} s (five of the loop's"
             f" periods of {_measured['period']:.2f} s): {what}",
             lambda: f"it shows {sorted(t for t, _ in tool_windows(j))}")


def escape_stops_the_loop(j):
    """Presses Escape the moment a window of the loop has come up, and waits for the loop to have stopped."""
    j.step("Escape the moment a window has come up")
    j.wait_until(fresh_window(j), "a window of the loop just come up")
    j.key("Escape")
    expect_still(j, "the windows to stay as they are after Escape")
    j.save_shot("stopped-by-escape")
