"""A show on two monitors, the operator's at the left and the talent's at the right: a page of short lines at
the left (support/placement_pages.py; the sweep's slices take the page of long lines, of short lines and
the blank page in turn, so that the sweep as a whole runs over all three) full screen on the talent's,
waiting paused, the menus in their small window on the operator's and the scroll monitor (Ctrl+Shift+M)
beside them. The operator opens in turn the windows and dialogs of the program's own tables, the fifth of
five even slices of them (support/operator_windows.py, `window_entries`: the window table's menu items, the
menus' items that open a dialog, every window of the resources; those left out are printed with their
reasons). Each one's frame, read from the window manager, stands whole on the operator's monitor, clear of
the talent's display, of the menus' window and of the scroll monitor, a dialog in front of every window;
each closes (Escape a dialog, its close box a window) and the show goes on."""
from operator_windows import sweep_two_monitors
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    sweep_two_monitors(j, part=(5, 5))
