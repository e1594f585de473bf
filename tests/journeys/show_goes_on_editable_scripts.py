"""The show goes on through the Scripts menu on air, with scripts beside, scrolling with editable text in the
prompter's window (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "editable", "scripts")
