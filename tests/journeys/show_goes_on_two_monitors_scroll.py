"""During a show full screen on the talent's monitor, the menus in their window on the operator's, each item of the
Scroll menu that is enabled then is chosen in turn, and a dialog or window it opens is closed with Escape (Ctrl+W for
a window that leaves the keys to the prompter, where Escape ends the show). After each, the show goes on: the keys
are back in the prompter, the text has moved on from where it was by no more than its pace allows, and Space pauses
it and starts it again. The items whose work is to stop the show are left, each with its reason; the sweep prints
what it tried."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import full_screen_on_two_monitors


def run(j):
    full_screen_on_two_monitors(j).run(["Scroll"])
