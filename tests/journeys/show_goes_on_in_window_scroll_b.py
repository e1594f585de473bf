"""The show goes on through the Scroll menu on air, in the prompter's window, the second of two slices (the sweep:
support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "scroll", part=(2, 2))
