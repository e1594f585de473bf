"""A changed script does not stop the show: with a queue of three scripts open, the second a word processor's
RTF, the first waiting for Space and the others starting by themselves, the operator sets a bookmark on the first
(a change to it) and prompts the queue full screen, fast. At the first script's end no question comes: the
talent's screen never waits on one, so the change is kept and the second script (a long one) comes on air,
starts by itself as its queue element says, the text moving on the screen, and stays there, read. Escape ends
the show; the save question then names the first script, and Ctrl+D (Don't Save) leaves every file as it was.
(Asked at the first script's end, as this journey once expected, the question stood over the talent's text and
held the whole rundown until someone answered it.)"""
import time

from harness import SCREEN, numbered_script
from scrolling import holds_still
from queues import on_air, queue_file
from held_changes import end_show_and_answer, on_air_without_question
from word_processor_rtf import word_processor_rtf

NAMES = ("One.txt", "Two.rtf", "Three.txt")
WORDS = ("one", "two", "three")


def run(j):
    folder = j.home / "show"
    folder.mkdir()
    files = {}
    for name, word, count in zip(NAMES, WORDS, (24, 600, 24)):
        lines = numbered_script(count, f"of script {word}")
        files[name] = word_processor_rtf(lines.splitlines(), 40) if name.endswith(".rtf") else lines.encode()
        (folder / name).write_bytes(files[name])
    # The first script waits for Space, the others start by themselves: the second must start as its own
    # element says, not as the one read before it.
    queue_file(folder / "three.queue", [folder / name for name in NAMES], start_by_itself=(False, True, True))

    j.start(folder / "three.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("a bookmark set on the first script's third line")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+Home", "Down", "Down", "alt+1")

    j.step("the queue prompted full screen, fast")
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")

    j.step("at the first script's end no question: the second script on air and read")
    on_air_without_question(j, "Two.rtf")
    came = time.monotonic()
    j.wait_window(on_air("Two.rtf", paused=False), what="the second script started by itself, not paused")
    j.wait_until(lambda: not holds_still(j, SCREEN, 0.5), "the second script's text moving on the screen")
    # A long script takes minutes to read even at this speed: one left out passes in a moment.
    j.wait_until(lambda: not on_air("Two.rtf")(j.prompter.title) or time.monotonic() - came > 4,
                 "four seconds to pass")
    j.expect(on_air("Two.rtf", paused=False)(j.prompter.title), "the second script still on air, read",
             f"the title reads {j.prompter.title!r} {time.monotonic() - came:.1f} s after it came on")
    j.wait_text("of script two", SCREEN)
    j.save_shot("second-read")

    j.step("Escape ends the show: the question names the first script; Don't Save")
    end_show_and_answer(j, ["One.txt"], "ctrl+d")
    for name in NAMES:
        j.expect_bytes(folder / name, files[name])
