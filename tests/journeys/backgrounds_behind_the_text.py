"""Backgrounds behind the script: for each kind of background chosen in the Preferences' Special pane, with a
text box back from the Format pane, F2 and Space scroll the script full screen over it. The background
covers the whole screen (some of it shows in each of the four quarters, not only in a corner), it stays
behind the text, which reads in order above it, and a picture keeps the colours of its file. Tab puts the
prompter back in its window, still over the background. Here: the mandala with no text box back, a picture,
and the star field behind glass."""
from backgrounds import UPRIGHT, scroll_over, start_with_files

CASES = [
    ("Mandala", "None", UPRIGHT, False),
    ("Picture", "None", UPRIGHT, True),
    ("Star field", "Glass", UPRIGHT, False),
]


def run(j):
    files, window = start_with_files(j)
    scroll_over(j, CASES, files, window)
