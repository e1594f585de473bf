"""A background over a turned prompter: the star field chosen first while the prompter is turned right covers
the whole screen when the scroll shows it turned. Then a picture behind the prompter turned right (each
quarter of the file in its place once the screen is turned back), turned right and flipped top to bottom,
and turned left and flipped: the picture still fills the whole screen under the script, which reads in
order once the screenshot is put upright."""
from backgrounds import (TURNED, TURNED_FLIPPED, TURNED_LEFT_FLIPPED, chosen_while_turned, scroll_over,
                         start_with_files)

CASES = [
    ("Picture", "None", TURNED, False),
    ("Picture", "None", TURNED_FLIPPED, False),
    ("Picture", "None", TURNED_LEFT_FLIPPED, False),
]


def run(j):
    files, window = start_with_files(j)
    chosen_while_turned(j, window)
    scroll_over(j, CASES, files, window)
