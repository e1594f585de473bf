"""On one monitor, a numbered script whose lines keep to the left part of the prompter, prompted in the
prompter's window (F2 and Tab), waiting paused: every line on the screen is still to be read. The scroll monitor
(Ctrl+Shift+M) is opened and kept; then the operator opens in turn the queue dialog (File > Edit Queue…) and
every tool window of the Windows menu and of Scroll > Macros, the edit window and the cue window (F5). Each one's frame, read from the window manager,
stands clear of the talent's lines and of the scroll monitor (the screen has room beside them), and in front
of the prompter; each closes (Escape a dialog, its close box a window) and the show goes on."""
from operator_windows import sweep_in_window
from tool_windows import TOOL_WINDOWS

WINDOWS = [(w.title, w.path) for w in TOOL_WINDOWS[:-1]] + [("Script Queue", ("File", "Edit Queue…"))]


def run(j):
    half = (len(WINDOWS) + 1) // 2
    # Last, the script's second view and the cue window (F5), both opened mid-show beside the others.
    sweep_in_window(j, WINDOWS[half:] + [(TOOL_WINDOWS[-1].title, TOOL_WINDOWS[-1].path), ("Cues", None)])
