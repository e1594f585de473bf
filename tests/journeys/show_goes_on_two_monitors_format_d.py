"""During a show full screen on the talent's monitor, the menus in their window on the operator's, the fourth of four
even slices of the items of the Format menu's Size, Style, Colour and Justification submenus that are enabled then
are chosen in turn (the sweep split so that each journey stays short), and a dialog or window each opens is closed
with Escape (Ctrl+W for a window that leaves the keys to the prompter, where Escape ends the show). After each, the
show goes on: the keys are back in the prompter, the text has moved on from where it was by no more than its pace
allows, and Space pauses it and starts it again. The items whose work is to stop the show are left, each with its
reason; the sweep prints what it tried."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import full_screen_on_two_monitors


def run(j):
    full_screen_on_two_monitors(j).run(
        [("Format", "Size"), ("Format", "Style"), ("Format", "Colour"), ("Format", "Justification")], part=(4, 4))
