"""What an operator does around a script that scrolls live: the Preferences' panes set by clicking their
boxes, the script prompted full screen and started, and the line the cue marker points at read from a
picture of the screen (with the cue marker shown and the line at the cue highlighted red)."""
import re
import subprocess
from pathlib import Path

from harness import SCREEN
from cue_marker import CUE_POSITION, CUE_SHOWN, HIGHLIGHT, TO_THE_CUE, marker_and_highlight, red_line_numbers

# Items of the Preferences dialog: top, left, bottom, right in its content area.
LAYOUT_TAB = (10, 224, 32, 328)
EXTRAS_TAB = (10, 330, 32, 434)
KEEP_SCROLL_BAR = (106, 24, 124, 274)
PAUSE_AT_BOOKMARKS = (258, 24, 276, 274)

# The letters of a line fill about 60 of its 92 rows: the arrow may point anywhere in the gap of about 32 rows
# above or below them.
GAP = 36


def free_alt_shift_arrows(j):
    """The window manager's own settings take Alt+Shift with the arrows to move windows between desktops;
    the journey's desktop gives those keys to the program instead, as many desktops do."""
    rc = Path("/etc/xdg/openbox/rc.xml").read_text()
    rc = re.sub(r'<keybind key="S-A-(Left|Right|Up|Down)">.*?</keybind>', "", rc, flags=re.S)
    mine = j.home / ".config" / "openbox" / "rc.xml"
    mine.parent.mkdir(parents=True, exist_ok=True)
    mine.write_text(rc)
    subprocess.run(["openbox", "--reconfigure"], env=j.env, check=True)


def preferences(j, cue=None, to_the_cue=False, keep_scroll_bar=False, pause_at_bookmarks=False):
    """Opens the Preferences (Ctrl+,); on the Layout pane shows the cue marker at the position `cue` with the
    line at the cue highlighted, and ticks "Keep the scroll bar when scrolling" when asked; on the Extras pane
    ticks "Pause at bookmarks" when asked; closes them with OK."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    if cue or to_the_cue or keep_scroll_bar:
        j.click(*dialog.item_center(LAYOUT_TAB))
        j.wait_text("Show the cue marker", dialog.rect)
        if cue:
            j.click(*dialog.item_center(CUE_SHOWN))
            popup = j.open_popup(*dialog.item_center(HIGHLIGHT), "the highlight pop-up")
            j.choose("Line at the cue", popup)
            popup = j.open_popup(*dialog.item_center(CUE_POSITION), "the cue position pop-up")
            j.choose(cue, popup)
        if to_the_cue:
            j.click(*dialog.item_center(TO_THE_CUE))
        if keep_scroll_bar:
            j.click(*dialog.item_center(KEEP_SCROLL_BAR))
    if pause_at_bookmarks:
        j.click(*dialog.item_center(EXTRAS_TAB))
        j.wait_text("Pause at bookmarks", dialog.rect)
        j.click(*dialog.item_center(PAUSE_AT_BOOKMARKS))
    j.settle()
    j.save_shot("preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


def prompt(j, name, start=True):
    """F2 with the keys in the prompter: the script `name` fills the screen, waiting paused; with `start`,
    Space starts it."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{name} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    if start:
        j.key("space")
        j.wait_window(lambda t: t == f"{name} - Scrolling")


def prompt_paused_in_window(j, name):
    """F2 and then Tab: the script `name` prompted, waiting paused, in the prompter's window with its menu
    bar rather than full screen."""
    prompt(j, name, start=False)
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, out of full screen")
    j.settle()


def line_at_cue(j, picture):
    """The number of the numbered line the cue marker points at in `picture`: the one line coloured red, its
    letters at the arrow; None when there is no arrow, no single red line at it, or it does not read."""
    arrow, bands = marker_and_highlight(picture)
    if arrow is None or len(bands) != 1:
        return None
    top, bottom = bands[0]
    if not top - GAP <= arrow <= bottom + GAP:
        return None
    read = red_line_numbers(j, picture, bands[0])
    return read[0] if len(read) == 1 else None


def describe_cue(j, picture):
    arrow, bands = marker_and_highlight(picture)
    read = [red_line_numbers(j, picture, band) for band in bands]
    return f"the arrow at row {arrow}, red letters in the rows {bands} reading {read}"


def wait_line_at_cue(j, lines, what):
    """Waits for the cue to point at one of `lines` (a scrolling text moves on from the line it was brought
    to) and returns that line's number."""
    seen = []

    def check():
        picture = j.shot()
        seen.append((picture, line_at_cue(j, picture)))
        return seen[-1][1] in lines and seen[-1][1]

    return j.wait_until(check, what, saw=lambda: describe_cue(j, seen[-1][0]) if seen else "nothing")
