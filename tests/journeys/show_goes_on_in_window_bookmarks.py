"""The show goes on through the Bookmarks menu on air, with bookmarks ahead and behind, in the prompter's window
(the sweep: support/show_sweep.py)."""
from show_sweep import sweep


def run(j):
    sweep(j, "in window", "bookmarks")
