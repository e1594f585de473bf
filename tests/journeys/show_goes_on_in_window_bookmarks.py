"""During a show in the prompter's window, of a script with three bookmarks, ahead of the text and behind it, each item
of the Bookmarks menu is chosen in turn: each brings its bookmark's line into view; after each, the show goes on from
there: the keys are back in the prompter, the text moves on by no more than its pace allows, and Space pauses it and
starts it again. The sweep prints what it tried."""
from show_sweep import BOOKMARKED, in_window


def run(j):
    in_window(j, bookmarks=BOOKMARKED).run(["Bookmarks"])
