"""The show goes on through the Edit menu on air, in the prompter's window (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "edit")
