"""The show goes on through the Format menu's Size, Style, Colour and Justification on air, in the prompter's
window, the second of four slices (the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "format", part=(2, 4))
