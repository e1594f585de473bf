"""Find during a live show: a script of 200 numbered lines, "weather" on lines 90 and 150 alone, the cue marker
in the middle with the line at the cue highlighted. Before the show the operator looks the word up: Ctrl+F,
"weather" typed into the Find field, Return (Find), Escape, and Ctrl+Home back to the top. Prompted full
screen and scrolling slowly (F2, Space, 1), Ctrl+G (find again) brings line 90 to the cue and the text scrolls
on from it; Ctrl+G again brings line 150 to the cue, and the text scrolls on from there. The prompter is full
screen and scrolling throughout, and the script on disk is as it was.

Fails today: Ctrl+G while the script scrolls full screen leaves the text where it was (line 16 at the cue, the
scroll going on), and Ctrl+F then opens no find window in front of the full-screen prompter."""
from harness import SCREEN
from live_scroll import preferences, prompt, wait_line_at_cue

NAME = "evening.txt"
LINES = [f"Line {i:03d} of the evening show" for i in range(1, 201)]
LINES[89] = "Line 090 the weather is mild"
LINES[149] = "Line 150 the weather turns cold"
SCRIPT = "".join(line + "\n" for line in LINES)


def still_live(j):
    j.expect(j.prompter.title == f"{NAME} - Scrolling" and SCREEN.inside(j.prompter.frame),
             "the prompter still scrolling full screen", lambda: f"{j.prompter.title!r} at {j.prompter.frame}")


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 of the evening show")
    preferences(j, cue="Middle")

    j.step("the word looked up before the show")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace")
    j.settle(quiet=0.3)
    j.type("weather")
    j.wait_text("weather", finder.rect)
    j.key("Return")
    j.key("Escape")
    j.wait_until(lambda: not finder.viewable, "Escape to close the find window")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.settle()

    j.step("prompt, slowly")
    prompt(j, NAME)
    j.key("1")
    wait_line_at_cue(j, range(1, 20), "a line of the top of the script at the cue")

    j.step("Ctrl+G: line 90 at the cue")
    j.key("ctrl+g")
    wait_line_at_cue(j, range(90, 93), "line 90, the first with the word, at the cue")
    j.save_shot("found-90")
    still_live(j)
    wait_line_at_cue(j, range(93, 100), "the text to scroll on from line 90")

    j.step("Ctrl+G: line 150 at the cue")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+g")
    wait_line_at_cue(j, range(150, 153), "line 150, the next with the word, at the cue")
    j.save_shot("found-150")
    still_live(j)
    wait_line_at_cue(j, range(153, 160), "the text to scroll on from line 150")
    j.expect_bytes(script, SCRIPT.encode())
