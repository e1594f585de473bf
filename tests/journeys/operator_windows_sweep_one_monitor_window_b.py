"""On one monitor, a page of short lines at the left (support/placement_pages.py; the sweep's slices take the
page of long lines, of short lines and the blank page in turn, so that the sweep as a whole runs over all
three), prompted in the prompter's window (F2 and Tab), waiting paused at its top: every line on the screen
is still to be read. The scroll monitor (Ctrl+Shift+M) is opened and kept; then the operator opens in turn
the windows and dialogs of the program's own tables, the second of five even slices of them
(support/operator_windows.py, `window_entries`: the window table's menu items, the menus' items that open a
dialog, every window of the resources; those left out are printed with their reasons). Each one's frame,
read from the window manager, stands clear of the talent's lines (the screen has room beside them) and
clear of the scroll monitor, a dialog in front of every window; each closes (Escape a dialog, its close box
a window) and the show goes on."""
from operator_windows import sweep_in_window


def run(j):
    sweep_in_window(j, part=(2, 5))
