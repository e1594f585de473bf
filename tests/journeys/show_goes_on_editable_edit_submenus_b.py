"""During a show scrolling with editable text in the prompter's window, the second of three even slices of the items of
the Edit menu's submenus that are enabled then are chosen in turn (the sweep split so that each journey stays short),
and a dialog or window each opens is closed with Escape (Ctrl+W for a window that leaves the keys to the prompter,
where Escape ends the show). After each, the show goes on: the keys are back in the prompter, the text has moved on
from where it was by no more than its pace allows, and Ctrl+Shift+Space pauses it and Space starts it again. The
items whose work is to stop the show are left, each with its reason; the sweep prints what it tried."""
from show_sweep import editable_in_window


def run(j):
    editable_in_window(j).run([
        ("Edit", "Text Transforms"),
        ("Edit", "Find Tools"),
        ("Edit", "Spelling"),
        ("Edit", "Copy Special"),
        ("Edit", "Paste Special"),
        ("Edit", "Selection"),
        ("Edit", "Built-in Settings"),
        ("Edit", "My Settings Sets"),
    ], part=(2, 3))
