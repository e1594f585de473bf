"""During a show in the prompter's window, of the first script of a queue of three, each item of the Queue menu is
chosen in turn: the script on air chosen again changes nothing, and another comes on air from its top. After each,
the show goes on from there: the keys are back in the prompter, the text moves on by no more than its pace allows,
and Space pauses it and starts it again. The sweep prints what it tried."""
from show_sweep import in_window


def run(j):
    in_window(j, queue=True).run(["Queue"])
