"""What the program has to say during a show on two monitors reaches the operator's monitor, the operator's
at the left and the talent's at the right: news.txt (its "Open Document" link on SPORTS naming gone.txt, which is
nowhere) is dragged onto the talent's monitor and runs full screen there, and the Scroll Monitor (ticked in the
Preferences) opens with the show on the operator's, clear of the menus' window there, behind the prompter that
keeps the keys, its title saying the show waits paused for Space, which the talent's screen does not. SPORTS
clicked on air (its links allowed on the operator's monitor) does nothing, and the Scroll Monitor's title names
gone.txt and that it is not there; a file dropped on the prompter during the show waits, and the Scroll
Monitor's title names it as opening when the show stops. Escape ends the show: the held message comes up, and
the dropped script opens once it is closed."""
from operator_side import operator_told
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    operator_told(j, layout="talent at right")
