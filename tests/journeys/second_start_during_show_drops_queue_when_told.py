"""A queue made in the queue dialog and not saved is let go only when the operator says so: one.txt and
two.txt are queued with File > Edit Queue…, the queue runs full screen and the program is started again with
handed.txt, which waits. Escape stops the show and the queue is asked about; Ctrl+D (Don't Save) lets it go:
handed.txt opens, no queue file is written anywhere in the home folder, and the quit asks nothing more."""
from second_start_queue import handed_over_during_show, unsaved_queue


def queue_files(j):
    return sorted(p.name for p in j.home.rglob("*") if p.is_file() and p.suffix == ".queue")


def run(j):
    _, _, handed = unsaved_queue(j)
    box = handed_over_during_show(j, handed)

    j.step("Ctrl+D (Don't Save): handed.txt opens, the queue let go unsaved")
    j.key("ctrl+d")
    j.wait_closed(box, "Ctrl+D to close the queue question")
    j.wait_window(lambda t: t.startswith("handed.txt"), what="handed.txt opened")
    j.wait_text("Handed over during the show.", j.text_rect(height=120))
    j.expect(queue_files(j) == [], "no queue file written", lambda: f"found {queue_files(j)}")

    j.step("the quit asks nothing: the queue was let go")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
