"""The show goes on through the Queue menu on air, in a queue of three, in the prompter's window (the sweep:
support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "queue")
