"""Cues typed during a show full screen on the talent's monitor at the left (the primary one, where the prompter
opens), the operator at a monitor of their own at the right: F5 opens the nonverbal-cue window on the operator's
monitor, in sight, off the talent's, the keys left to the show; a click in it, and "SMILE NOW" typed goes into
it, its space typed rather than pausing the show, which scrolls on meanwhile. Return puts the cues up over the
bottom edge of the talent's prompter, as wide as it; the keys then pace the show again, Space pausing it."""
from operator_side import cues_typed
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    cues_typed(j, layout="talent at left")
