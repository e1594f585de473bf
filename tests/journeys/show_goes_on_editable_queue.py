"""The show goes on through the Queue menu on air, in a queue of three, scrolling with editable text in the
prompter's window (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "editable", "queue")
