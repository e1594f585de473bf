"""No question about a change nobody made: a saved queue of Story01.txt and Story02.txt is opened, Story01.txt on
the screen and never typed into. A second start hands Story03.txt over: it opens with no question, no script of
the queue is written, and the quit asks nothing either. Opened again, the queue's Story01.txt takes a quick save
that writes nothing, and the quit after it asks nothing. The hand-over comes first: a quick save would take for
saved a script that opening the queue wrongly took for changed, and the question would never come."""
from queues import on_air, queue_of_scripts


def quit_asks_nothing(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()


def run(j):
    files = queue_of_scripts(j, ["Story01.txt", "Story02.txt"], 20)
    folder = j.home / "show"
    story03 = folder / "Story03.txt"
    story03.write_text("Story three, handed over.\n")
    stamps = {name: j.file_stamp(folder / name) for name in files}

    def queue_as_it_was():
        for name, data in files.items():
            j.expect((folder / name).read_bytes() == data and j.file_stamp(folder / name) == stamps[name],
                     f"{name} as it was, not written", (folder / name).read_bytes()[:80])

    j.step("a second start hands Story03.txt over: it opens with no question")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    again = j.start_again(story03)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    j.wait_window(lambda t: t.startswith("Story03.txt"), what="Story03.txt opened, with no question first",
                  timeout=30)
    j.wait_text("Story three, handed over.", j.text_rect(height=120))
    j.settle()
    others = [w.title for w in j.shown_windows() if w.xid != j.prompter.xid]
    j.expect(not others, "no question or message beside the prompter", others)
    queue_as_it_was()

    j.step("the quit asks nothing")
    quit_asks_nothing(j)

    j.step("the queue opened again: a quick save of Story01.txt, never typed into, writes nothing")
    j.start(folder / "five.queue", wait_title=on_air("Story01.txt"))
    j.wait_text("Line 001 of script story01", j.prompter.rect)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    j.settle()
    queue_as_it_was()

    j.step("the quit after it asks nothing")
    quit_asks_nothing(j)
