"""Cues typed during a show full screen on the talent's monitor, the operator at a monitor of their own: F5 opens
the nonverbal-cue window on the operator's monitor, in sight, off the talent's, the keys left to the show; a
click in it, and "SMILE NOW" typed goes into it, its space typed rather than pausing the show, which scrolls
on meanwhile. Return puts the cues up over the bottom edge of the talent's prompter, as wide as it, clear of the
line being read at the cue at its top; the keys then pace the show again, Space pausing it."""
from harness import Rect, numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent  # noqa: F401 (the display it runs on)

NAME = "show.txt"
CUE = "SMILE NOW"


def windows(j):
    return f"windows {[(w.title, str(w.frame)) for w in j.shown_windows()]}"


def run(j):
    j.start_script(NAME, numbered_script(200, "of the show"), shows="Line 001 of the show")

    j.step("full screen on the talent's monitor, scrolling")
    full_screen_on_talent(j, NAME)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")

    j.step("F5: the cue window on the operator's monitor")
    j.key("F5")
    cues = j.wait_until(lambda: (w := j.find_window("Cues")) and w.frame.inside(OPERATOR) and w,
                        "the cue window on the operator's monitor", saw=lambda: windows(j))
    j.expect(j.prompter.title == f"{NAME} - Scrolling", "the show scrolling on", j.prompter.title)

    j.step("a click in it and the cues typed there, the show scrolling on")
    j.click(cues.rect.x + cues.rect.w // 2, cues.rect.y + cues.rect.h // 2)
    j.wait_keys_in(cues, "the keys in the cue window")
    j.type(CUE)
    j.wait_text(CUE, cues.rect)
    j.expect(j.prompter.title == f"{NAME} - Scrolling", "the show scrolling on, the space typed into the cues",
             j.prompter.title)
    j.save_shot("cues-typed")

    j.step("Return: the cues over the bottom of the talent's prompter, clear of the line at the cue")
    j.key("Return")
    p = j.prompter.rect
    j.wait_until(lambda: (w := j.find_window("Cues")) and abs(w.frame.bottom - p.bottom) <= 40
                 and w.rect.w >= p.w - 40 and w.rect.inside(TALENT),
                 "the cue window over the bottom edge of the prompter, as wide as it", saw=lambda: windows(j))
    edge = Rect(p.x, p.bottom - 200, p.w, 200)
    j.wait_until(lambda: any(CUE in t for t, _ in j.lines_of_text(edge, j.display_shot(edge), variants=False)),
                 "the cues read over the bottom of the talent's lines")
    j.save_shot("cues-up")

    j.step("Space pauses the show")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")
