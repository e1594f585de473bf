"""Cues for the talent typed while the script is prompted: the script full screen and paused (F2), F5 opens the
nonverbal-cue window with the keys in it, kept off the talent's display while "SMILE NOW" is typed into it;
Return moves the cues onto the talent's display: over an edge of the prompter, as wide as it, where the
talent reads them; the line being read stands at the cue at the top, so they go over the bottom edge, clear of
it. The keys go
back to the prompter: Space runs the script on, the cues staying in front of the talent, and Escape ends the
scroll; the script on disk is as it was, nothing of the cues typed into it."""
from harness import SCREEN, Rect, numbered_script

NAME = "show.txt"
SCRIPT = numbered_script(100, "of the show")
CUE = "SMILE NOW"


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 of the show")

    j.step("prompted full screen and paused")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter over the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")

    j.step("F5 and the cues typed: the cue window kept off the talent's display meanwhile")
    j.key("F5")
    j.type(CUE)
    j.expect(j.find_window("Cues") is None, "no cue window over the prompter while the cues are typed",
             lambda: f"windows {[(w.title, w.rect) for w in j.shown_windows()]}")

    j.step("Return: the cues over the bottom of the talent's display, clear of the line at the cue")
    j.key("Return")
    p = j.prompter.rect
    edge = Rect(p.x, p.bottom - 200, p.w, 200)
    j.wait_until(lambda: (w := j.find_window("Cues")) and abs(w.frame.bottom - p.bottom) <= 40
                 and w.rect.w >= p.w - 40,
                 "the cue window over the bottom edge of the prompter, as wide as it",
                 saw=lambda: f"windows {[(w.title, w.rect) for w in j.shown_windows()]}")
    j.wait_text(CUE, edge)
    j.save_shot("cues-on-display")

    j.step("Space runs the script on, the cues in front; Escape ends the scroll")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    j.wait_text(CUE, edge)
    j.key("Escape")
    j.wait_window(lambda t: t == NAME)
    j.expect_bytes(script, SCRIPT.encode(), f"{NAME} on disk as it was, none of the cues in it")
