"""The show goes on through the Scroll menu on air, scrolling with editable text in the prompter's window, the first
of two slices (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "editable", "scroll", part=(1, 2))
