"""The link kinds of the full-screen slice (support/link_sweep.py) swept on two monitors, the talent's at the
right: the prompter dragged onto it and full screen there, the menus and every question on the operator's at the
left. A click on each link's word on the talent's screen; after each the link did its work (the direction
reversed, the picture left as it was by a sound and by nothing, the other document on air) and the show goes on; at the end the title, the prompter, the Edit Window and a quick save agree on one
document, no other file changed."""
from link_sweep import sweep
from two_monitors import MONITORS, TALENT  # noqa: F401 (the display it runs on)


def run(j):
    sweep(j, ["Sound", "Reverse", "Nothing", "Open Document and Return"], "full screen", talent=TALENT)
