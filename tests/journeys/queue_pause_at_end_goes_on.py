"""A queue with a pause at each script's end never stands silent: a queue of three, each script pausing three
seconds at its end before the next comes on by itself, prompted full screen, the first script's type made
smaller on air (Ctrl+- twice). At the first script's end the text pauses, then the second script comes on air
and is read, then the third, with no question on the way and never long on one spot; Escape ends the show
and the question names the first script: Ctrl+D (Don't Save) leaves every file as it was."""
import time

from harness import SCREEN
from held_changes import end_show_and_answer, no_question, on_air_without_question, show_folder, smaller_on_air
from queues import on_air

NAMES = ("One.txt", "Two.txt", "Three.txt")


def run(j):
    folder, files = show_folder(j, NAMES, (24, 24, 24), pause_at_end=3)
    j.start(folder / "show.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("the show, the first script's type made smaller on air")
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    on_air_without_question(j, "One.txt", paused=False)
    smaller_on_air(j, 2)

    j.step("the pause at the first script's end, then the second script on air by itself")
    on_air_without_question(j, "One.txt", paused=True)
    paused = time.monotonic()
    j.save_shot("paused-at-end")
    # Three seconds of pause and a moment to load: far less than the program stood still before.
    on_air_without_question(j, "Two.txt", timeout=20)
    j.expect(time.monotonic() - paused < 20, "the second script on air within seconds of the pause", "")
    on_air_without_question(j, "Two.txt", paused=False, timeout=10)
    j.save_shot("second-on-air")

    j.step("and on to the third, after its pause")
    on_air_without_question(j, "Three.txt", timeout=60)
    no_question(j)

    j.step("Escape ends the show: the question names the first script; Don't Save")
    end_show_and_answer(j, ["One.txt"], "ctrl+d")
    for name in NAMES:
        j.expect_bytes(folder / name, files[name])
