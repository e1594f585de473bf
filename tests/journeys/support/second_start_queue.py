"""A queue made in the queue dialog and not saved, on air full screen when a second start hands a file over,
for the journeys that answer the queue's question when the show stops."""
from harness import SCREEN, numbered_script
from queues import insert_script, on_air
from questions import save_question


def unsaved_queue(j):
    """Starts with one.txt, queues it and two.txt with File > Edit Queue… and leaves the queue unsaved with
    one.txt on the screen; returns the paths of one.txt, two.txt and handed.txt (not opened yet)."""
    one = j.start_script("one.txt", numbered_script(80, "of script one"), shows=None)
    two = j.home / "two.txt"
    two.write_text(numbered_script(12, "of script two"))
    handed = j.home / "handed.txt"
    handed.write_text("Handed over during the show.\n")

    j.step("a queue of one.txt and two.txt made in the queue dialog, not saved")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    for path in (one, two):
        insert_script(j, dialog, path)
        j.wait_active(dialog, "the queue dialog back in front")
        j.settle()
    j.key("Return")
    j.wait_closed(dialog)
    j.wait_window(on_air("one.txt"))
    return one, two, handed


def handed_over_during_show(j, handed, full_screen=True):
    """one.txt prompted and running (F2, Space; full screen the first time, in its window once Tab has left
    full screen), a second start hands `handed` over, which waits; Escape stops the show and the queue's
    question comes up: returned, read and holding the keys."""
    j.step("during the show a second start hands over handed.txt")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(on_air("one.txt", paused=True))
    if full_screen:
        j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the prompter on air")
    j.key("space")
    j.wait_window(on_air("one.txt", paused=False))
    again = j.start_again(handed)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    if full_screen:
        j.key("Tab")
    j.wait_window(lambda t: t.endswith("opens when the show stops: handed.txt"),
                  what="the prompter's title to name handed.txt as waiting")

    j.step("the show stops: the unsaved queue is asked about before handed.txt opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    box = save_question(j, "queue")
    j.save_shot("queue-question")
    return box
