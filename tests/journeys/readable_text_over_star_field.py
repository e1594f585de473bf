"""White, black and mid-grey lines read over the star field: a script whose lines are white, black and grey
in turn scrolls full screen over the star field with the text box back None, Glass and Faded in turn, and a
line of each colour reads on the screen each time (white letters are not taken for the back, black ones
stand out from the night sky)."""
from readable_text import read_over


def run(j):
    read_over(j, "Star field", ["None", "Glass", "Faded"])
