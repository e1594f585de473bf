"""What the program has to say during a show on two monitors reaches the operator's monitor with the Scroll
Monitor not in use: news.txt (its "Open Document" link on SPORTS naming gone.txt, which is nowhere) runs full
screen on the talent's monitor at the left, the menus in their own window on the operator's at the right and no
Scroll Monitor (its setting is off). SPORTS clicked on air (its links allowed on the operator's monitor) does
nothing, and the menus' window says so under the menus, naming gone.txt; a file dropped on the prompter during
the show waits, and the menus' window names it as opening when the show stops, and so does a file a second start
hands over; the talent's screen says none of it. Escape ends the show: the held message comes up on the operator's
monitor, the first file waiting opens, and a message there says the second was not opened, one script opening at
a time."""
from operator_side import operator_told_in_menus
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    operator_told_in_menus(j)
