"""During a show in the prompter's window, of a script with two other scripts beside it in its folder, each item of the
Scripts menu is chosen in turn: the script on air chosen again changes nothing, and another comes on air from its
top; after each, the show goes on from there: the keys are back in the prompter, the text moves on by no more than
its pace allows, and Space pauses it and starts it again. The sweep prints what it tried."""
from show_sweep import in_window


def run(j):
    in_window(j, beside=True).run(["Scripts"])
