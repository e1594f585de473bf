"""A queue made in the queue dialog and not saved is not dropped by a file a second start hands over during
the show: one.txt and two.txt are queued with File > Edit Queue…, the queue runs full screen and the program
is started again with handed.txt, which waits. Escape stops the show: before handed.txt opens, the queue is
asked about as File > Open asks, and Escape (Cancel) keeps it, with one.txt on air and handed.txt not
opened; the next quit still asks about the queue."""
from harness import SCREEN, numbered_script
from queues import insert_script, on_air
from questions import answer_save_question, save_question


def run(j):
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

    j.step("during the show a second start hands over handed.txt")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(on_air("one.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(on_air("one.txt", paused=False))
    again = j.start_again(handed)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    j.key("Tab")
    j.wait_window(lambda t: t.endswith("opens when the show stops: handed.txt"),
                  what="the prompter's title to name handed.txt as waiting")

    j.step("the show stops; the unsaved queue is asked about; Escape keeps it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    box = save_question(j, "queue")
    j.save_shot("queue-question")
    j.key("Escape")
    j.wait_closed(box, "Escape to close the queue question")
    j.settle()
    j.expect(on_air("one.txt")(j.prompter.title) and "handed" not in j.prompter.title,
             "one.txt still on air, handed.txt not opened", j.prompter.title)
    j.wait_text("of script one", j.text_rect(height=120))

    j.step("the queue is still unsaved: the quit asks about it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    answer_save_question(j, "Escape", "queue")
