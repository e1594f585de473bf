"""Moving backgrounds and a mirrored one behind the script: the falling characters and a movie behind glass,
and the mandala behind a faded back with the prompter mirrored left to right, each chosen in the
Preferences and scrolled full screen with F2 and Space. The background covers the whole screen, it stays
behind the text, which reads in order above it (in a mirror, for the mirrored case), and a movie goes on
moving behind the text. The mirrored mandala shows in the prompter's window too, after Tab."""
from backgrounds import MIRRORED, UPRIGHT, scroll_over, start_with_files

CASES = [
    ("Falling characters", "Glass", UPRIGHT, False),
    ("Movie", "Glass", UPRIGHT, False),
    ("Mandala", "Faded", MIRRORED, True),
]


def run(j):
    files, window = start_with_files(j)
    scroll_over(j, CASES, files, window)
