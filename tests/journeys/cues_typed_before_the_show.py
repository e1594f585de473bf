"""Cues typed before the show reach it, clear of the line being read: with the cue at the top of the text
(Preferences, Layout), F5 opens the nonverbal-cue window while the script is edited, "SMILE NOW" is typed into
it after a click there and Return puts it up over the prompter for the talent. F2 then starts the show full screen on the one
monitor, and the cues come up with it, still reading "SMILE NOW", over the prompter's bottom edge rather than
its top, where the first line waits at the cue to be read and shows whole."""
from cue_marker import layout
from harness import SCREEN, numbered_script

NAME = "show.txt"
CUE = "SMILE NOW"


def windows(j):
    return f"windows {[(w.title, str(w.frame)) for w in j.shown_windows()]}"


def run(j):
    j.start_script(NAME, numbered_script(100, "of the show"), shows="Line 001 of the show")

    j.step("the cue at the top of the text")
    layout(j, "Top")

    j.step("F5, the cues typed and put up while the script is edited")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F5")
    cues = j.wait_window("Cues")
    j.settle()
    j.click(cues.rect.x + cues.rect.w // 2, cues.rect.y + cues.rect.h // 2)
    j.wait_keys_in(cues, "the keys in the cue window")
    j.type(CUE)
    j.wait_text(CUE, cues.rect)
    j.key("Return")
    j.wait_until(lambda: (w := j.find_window("Cues")) and w.rect.w >= j.prompter.rect.w - 40,
                 "the cues put up over the prompter, as wide as it", saw=lambda: windows(j))
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.save_shot("cues-up-editing")

    j.step("F2: the show starts full screen, the cues with it")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter over the whole screen")
    cues = j.wait_until(lambda: j.find_window("Cues"), "the cue window up with the show", saw=lambda: windows(j))
    j.wait_text(CUE, cues.rect)
    j.save_shot("cues-in-the-show")

    j.step("the line at the cue shows whole, the cues clear of it")
    line = j.wait_text("Line 001 of the show", SCREEN)
    j.expect(not cues.frame.intersects(line), f"the cues clear of the line being read at {line}",
             f"the cue window stands at {cues.frame}")
    j.expect(cues.frame.bottom >= SCREEN.bottom - 200, "the cues over the prompter's bottom edge",
             f"the cue window stands at {cues.frame}")
