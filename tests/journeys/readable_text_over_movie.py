"""White, black and mid-grey lines read over a movie: a script whose lines are white, black and grey in
turn scrolls full screen over a playing movie with bright bars, with the text box back None, Glass and
Faded in turn, and a line of each colour reads on the screen each time."""
from readable_text import read_over


def run(j):
    read_over(j, "Movie", ["None", "Glass", "Faded"])
