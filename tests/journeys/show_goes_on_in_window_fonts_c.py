"""The show goes on through the Font menu on air, in the prompter's window, the third of three slices (the sweep:
support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "fonts", part=(3, 3))
