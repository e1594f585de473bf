"""During a show in the prompter's window, the first of three even slices of the items of the Format menu's Font submenu
that are enabled then are chosen in turn (the sweep split so that each journey stays short), and a dialog or window
each opens is closed with Escape (Ctrl+W for a window that leaves the keys to the prompter, where Escape ends the
show). After each, the show goes on: the keys are back in the prompter, the text has moved on from where it was by no
more than its pace allows, and Space pauses it and starts it again. The items whose work is to stop the show are
left, each with its reason; the sweep prints what it tried."""
from show_sweep import in_window


def run(j):
    in_window(j).run([("Format", "Font")], part=(1, 3))
