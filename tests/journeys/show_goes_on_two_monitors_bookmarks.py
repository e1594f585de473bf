"""During a show full screen on the talent's monitor, the menus in their window on the operator's, of a script with
three bookmarks, ahead of the text and behind it, each item of the Bookmarks menu is chosen in turn: each brings its
bookmark's line into view; after each, the show goes on from there: the keys are back in the prompter, the text moves
on by no more than its pace allows, and Space pauses it and starts it again. The sweep prints what it tried."""
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)
from show_sweep import BOOKMARKED, full_screen_on_two_monitors


def run(j):
    full_screen_on_two_monitors(j, bookmarks=BOOKMARKED).run(["Bookmarks"])
