"""The show goes on through the Windows menu on air, in the prompter's window, the second of three slices (the
sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "windows", part=(2, 3))
