"""On one monitor the cues for the talent stand over the top of the prompter's text and leave its menu bar
clear: with a script open in the prompter's window, F5, "LOOK UP" typed and Return put the cue window (its
title bar too) below the prompter's menu bar, over the top of the text and no wider than the prompter, and
the menu bar stays in sight. (Full screen on the only monitor the prompter shows no menu bar: the cues stand
at the top of the screen, as the journey of cues reaching the talent checks.)"""
from harness import numbered_script

NAME = "show.txt"


def windows(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def cues_up(j, cue, when):
    """F5, `cue` typed and Return: the cue window shows `cue` below the prompter's menu bar, within the
    prompter's width."""
    j.wait_keys_in(j.prompter, f"the keys in the prompter ({when})")
    bar = j.menu_bar()
    prompter = j.prompter.rect
    j.key("F5")
    j.type(cue)
    j.key("Return")

    def placed():
        cues = j.find_window("Cues")
        return (cues is not None and cues.viewable and cues.frame.y >= bar.bottom
                and cues.frame.y <= bar.bottom + 40 and cues.frame.x >= prompter.x - 1
                and cues.frame.right <= prompter.right + 1)
    j.wait_until(placed, f"the cue window over the top of the text, below the menu bar at {bar} ({when})",
                 saw=lambda: f"top first: {windows(j)}")
    j.wait_text(cue, j.find_window("Cues").rect)
    j.save_shot(f"cues-{when.replace(' ', '-')}")
    j.expect(j.find_text("Format", bar, cutoff=0.7, apart=True), "the menu bar still in sight, Format in it",
             lambda: "the menu bar reads: " + j.screen_text(bar))


def run(j):
    j.start_script(NAME, numbered_script(80, "of the show"), shows="Line 001 of the show")

    j.step("in the prompter's window")
    cues_up(j, "LOOK UP", "in the window")
