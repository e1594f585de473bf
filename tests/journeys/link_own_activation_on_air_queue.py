"""Links that fire by their own activation on air, second in a queue, full screen: one coming into view pauses
the text, one pointed at starts it again, one reached by the reading position pauses it
(support/link_activations.py)."""
from link_activations import run as sweep


def run(j):
    sweep(j, "queue")
