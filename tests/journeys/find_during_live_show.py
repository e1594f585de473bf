"""Find during a live show, on two monitors (the talent's at the left, the operator's at the right): a script of
200 numbered lines, "weather" on lines 90 and 150 alone, the cue marker in the middle with the line at the cue
highlighted. Prompted full screen on the talent's monitor and scrolling slowly (10 pixels a second), Ctrl+F opens the
find window on the operator's monitor, taking the keys; "weather" typed and Return bring line 90 to the cue.
Ctrl+G (find again), pressed while line 90 is still being read, brings line 150 to the cue (not line 90 again:
the highlight moving with the cue keeps the last match), and the text goes on moving from there. The prompter
is full screen on the talent's monitor and scrolling throughout, and the script on disk is as it was."""
from harness import Rect
from live_correction import set_pace
from live_scroll import preferences, prompt, wait_line_at_cue
from scrolling import holds_still

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]

NAME = "evening.txt"
LINES = [f"Line {i:03d} of the evening show" for i in range(1, 201)]
LINES[89] = "Line 090 the weather is mild"
LINES[149] = "Line 150 the weather turns cold"
SCRIPT = "".join(line + "\n" for line in LINES)


def still_prompting(j):
    j.expect(j.prompter.title == f"{NAME} - Scrolling" and j.prompter.rect == TALENT,
             "the prompter still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")


def still_live(j):
    j.expect(not holds_still(j, Rect(0, 300, 1000, 400), 1.5), "the text moving on at the cue",
             "it held still for 1.5 s")
    still_prompting(j)


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 of the evening show")
    preferences(j, cue="Middle")
    set_pace(j, 10)

    j.step("prompt, slowly")
    prompt(j, NAME)
    wait_line_at_cue(j, range(1, 20), "a line of the top of the script at the cue")

    j.step("Ctrl+F: the find window on the operator's monitor; Return brings line 90 to the cue")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace", what="the find window")
    j.wait_until(lambda: finder.frame.inside(OPERATOR), "the find window on the operator's monitor",
                 saw=lambda: f"its frame is {finder.frame}")
    j.settle(quiet=0.3)
    j.type("weather")
    j.wait_until(lambda: any(t.endswith("weather") for t, _, _ in j.read_text(finder.rect, j.display_shot(finder.rect))),
                 "the word typed into the find window")
    j.key("Return")
    wait_line_at_cue(j, range(90, 92), "line 90, the first with the word, at the cue")
    j.save_shot("found-90")
    still_prompting(j)

    j.step("Ctrl+G while line 90 is read: line 150 at the cue, the text moving on")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+g")
    wait_line_at_cue(j, range(150, 153), "line 150, the next with the word, at the cue")
    j.save_shot("found-150")
    still_live(j)
    j.expect_bytes(script, SCRIPT.encode())
