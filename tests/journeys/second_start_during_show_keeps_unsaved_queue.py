"""A queue made in the queue dialog and not saved is not dropped by a file a second start hands over during
the show: one.txt and two.txt are queued with File > Edit Queue…, the queue runs full screen and the program
is started again with handed.txt, which waits. Escape stops the show: before handed.txt opens, the queue is
asked about as File > Open asks, and Escape (Cancel) keeps it, with one.txt on air and handed.txt not
opened, which a message says. Prompted again (in its window now) and handed handed.txt again, the question's Return (Save) brings up the save dialog:
the queue lands in the file chosen, naming one.txt and two.txt, and only then handed.txt opens; the quit asks
nothing more."""
from queues import on_air
from resource_files import queue_scripts_or_why
from second_start_queue import handed_over_during_show, unsaved_queue


def run(j):
    one, two, handed = unsaved_queue(j)

    box = handed_over_during_show(j, handed)
    j.step("Escape (Cancel) keeps the queue, one.txt on air and handed.txt not opened")
    j.key("Escape")
    j.wait_closed(box, "Escape to close the queue question")
    j.step("a message names handed.txt as not opened; Return closes it")
    note = j.question("handed.txt", "was not opened")
    j.key("Return")
    j.wait_closed(note, "Return to close the message")
    j.settle()
    j.expect(on_air("one.txt")(j.prompter.title) and "handed" not in j.prompter.title,
             "one.txt still on air, handed.txt not opened", j.prompter.title)
    # The show ran for a while: the top line may stand cut by the menu bar, so read two lines' height.
    j.wait_text("of script one", j.text_rect())

    box = handed_over_during_show(j, handed, full_screen=False)
    j.step("Return (Save): the queue saved where chosen, then handed.txt opens")
    j.key("Return")
    saved = j.home / "evening.queue"
    j.file_dialog(saved)
    want = [(one.name, f"{one.parent}/"), (two.name, f"{two.parent}/")]
    j.wait_file(saved, lambda b: queue_scripts_or_why(b) == want, what=f"the queue saved naming {want}")
    j.wait_window(lambda t: t.startswith("handed.txt"), what="handed.txt opened once the queue is saved")
    j.wait_text("Handed over during the show.", j.text_rect(height=120))

    j.step("the quit asks nothing: the queue was saved")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
