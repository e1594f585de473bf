"""The sweep of the menus built from the script (support/script_menus.py, its table SWEEPS) over File > Open Recent:
looked at empty, then filled, then emptied, on a program started with no script of the user's, it lists what
the script then holds each time, whatever it showed before."""
from script_menus import OPEN_RECENT, sweep


def run(j):
    sweep(j, OPEN_RECENT)
