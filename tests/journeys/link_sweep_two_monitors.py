"""The link kinds of the full-screen slice (support/link_sweep.py) swept on two monitors: the prompter full screen
on the talent's monitor at the left, the menus and every question on the operator's at the right. A click on each
link's word on the talent's screen; after each the link did its work (the direction reversed, the picture
left as it was by a sound and by nothing, the other document on air) and the show goes on,
and at the end the title, the prompter, the Edit Window and a quick save agree on one document, no other file
changed."""
from harness import Rect
from link_sweep import sweep

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]


def run(j):
    sweep(j, ["Sound", "Reverse", "Nothing", "Open Document and Return"], "full screen")
