"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's, the menus in their small window on the operator's and the scroll monitor (Ctrl+Shift+M) beside
them. The operator opens in turn the queue dialog (File > Edit Queue…), the editors and
monitors of the Windows menu and of Scroll > Macros, the edit window and the cue window (F5). Each one's frame, read from the window manager, stands
whole on the operator's monitor, clear of the talent's display, of the menus' window and of the scroll monitor,
and in front of them; each closes (Escape a dialog, its close box a window) and the show goes on."""
from operator_windows import sweep_two_monitors
from tool_windows import TOOL_WINDOWS
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)

# The second half of the tool windows here, the edit window last, the first half in the sweep of the tool
# windows; and the cue window, which F5 opens on the operator's monitor.
WINDOWS = [("Script Queue", ("File", "Edit Queue…"))] + [
    (w.title, w.path) for w in TOOL_WINDOWS[12:]] + [("Cues", None)]


def run(j):
    sweep_two_monitors(j, WINDOWS)
