"""White, black and mid-grey lines read over the mandala: a script whose lines are white, black and grey in
turn scrolls full screen over the mandala, white at its centre, with the text box back None, Glass and
Faded in turn, and a line of each colour reads on the screen each time."""
from readable_text import read_over


def run(j):
    read_over(j, "Mandala", ["None", "Glass", "Faded"])
