"""The show goes on through the Edit menu's submenus on air, in the prompter's window, the first of three slices
(the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "edit submenus", part=(1, 3))
