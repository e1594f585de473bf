"""Sizes change on air full screen: a styled script (RTF) prompted full screen on the talent's monitor, the
menus in their own window on the operator's. Ctrl++ ten times, then Format > Size > 74 chosen from that
window, each make its letters larger on the talent's display."""
from letter_ink import letters_change, styled_script
from two_monitors import MONITORS, TALENT, full_screen_on_talent  # noqa: F401 (MONITORS: the display)

NAME = "styled.rtf"


def run(j):
    j.start_script(NAME, styled_script(40), shows="Line 01 of the styled script.")
    j.step("full screen on the talent's monitor")
    menus = full_screen_on_talent(j, NAME)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    letters_change(j, TALENT, lambda: j.key(*["ctrl+plus"] * 10), "Ctrl++ ten times full screen", larger=True)
    letters_change(j, TALENT, lambda: j.menu("Format", "Size", "74", window=menus),
                   "Format > Size > 74 from the menus' window", larger=True)
    j.save_shot("full-screen-74")
