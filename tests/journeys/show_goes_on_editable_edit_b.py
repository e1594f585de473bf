"""The show goes on through the Edit menu on air, scrolling with editable text in the prompter's window, the sethirdond
of three slices (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "editable", "edit", part=(2, 3))
