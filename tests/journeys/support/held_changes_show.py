"""The show of the held-changes journeys: a queue of three scripts, each going on to the next and starting by
itself; a bookmark set on the first before the show and its type made smaller on air (Ctrl+- twice), the
second's type made smaller on air too. The queue runs through to the third script with no question on the way;
Escape ends the show, and then the save questions name the first and the second script, Return (Save) answering
each: their changes are in their files, the third script's file is as it was."""
from held_changes import (end_show_and_answer, mark_before_show, on_air_without_question, show_folder,
                          smaller_on_air)
from queues import on_air

NAMES = ("One.txt", "Two.txt", "Three.txt")
CHANGED = ["One.txt", "Two.txt"]


def changed_on_disk(folder, files, name):
    """Whether the script's file or its side file holds what the show changed."""
    side = folder / f"{name}.rsrc"
    return (folder / name).read_bytes() != files[name] or side.exists()


def run_show(j, prompt, operator=None):
    """`prompt(j)` takes the first script to its show, paused (full screen); `operator`, a rect, is where the
    questions must come."""
    folder, files = show_folder(j, NAMES, (24, 30, 40))
    j.start(folder / "show.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("a bookmark set on the first script before the show")
    mark_before_show(j)

    j.step("the show: the first script's type made smaller on air")
    prompt(j)
    j.key("space", "9")
    on_air_without_question(j, "One.txt", paused=False)
    smaller_on_air(j, 2)
    j.save_shot("first-smaller")

    j.step("the queue goes on to the second script by itself, with no question: its type made smaller too")
    on_air_without_question(j, "Two.txt", paused=False)
    smaller_on_air(j, 1)

    j.step("and on to the third, with no question")
    on_air_without_question(j, "Three.txt")
    j.save_shot("third-on-air")
    for name in NAMES:
        j.expect_bytes(folder / name, files[name])

    j.step("Escape ends the show: the questions name the changed scripts; Return saves each")
    named = end_show_and_answer(j, CHANGED, "Return", inside=operator)
    j.expect(sorted(named) == sorted(CHANGED), f"questions naming {CHANGED}", f"they named {named}")
    for name in CHANGED:
        j.wait_until(lambda: changed_on_disk(folder, files, name), f"{name}'s changes from the show in its files")
    j.expect_bytes(folder / "Three.txt", files["Three.txt"])
    j.expect(not (folder / "Three.txt.rsrc").exists(), "no side file for the third script, not changed", "")
