"""No question about a change nobody made: a saved queue of Story01.txt and Story02.txt is opened, Story01.txt on
the screen and never typed into; a quick save writes nothing. A second start hands Story03.txt over: it opens
with no question, no script of the queue is written, and the quit asks nothing either."""
from queues import queue_of_scripts


def run(j):
    files = queue_of_scripts(j, ["Story01.txt", "Story02.txt"], 20)
    folder = j.home / "show"
    story03 = folder / "Story03.txt"
    story03.write_text("Story three, handed over.\n")
    stamps = {name: j.file_stamp(folder / name) for name in files}

    j.step("a quick save of Story01.txt, never typed into, writes nothing")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+s")
    j.settle()
    j.expect(j.file_stamp(folder / "Story01.txt") == stamps["Story01.txt"], "Story01.txt not written",
             "it was written")

    j.step("a second start hands Story03.txt over: it opens with no question")
    again = j.start_again(story03)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    j.wait_window(lambda t: t.startswith("Story03.txt"), what="Story03.txt opened, with no question first",
                  timeout=30)
    j.wait_text("Story three, handed over.", j.text_rect(height=120))
    j.settle()
    others = [w.title for w in j.shown_windows() if w.xid != j.prompter.xid]
    j.expect(not others, "no question or message beside the prompter", others)
    for name, data in files.items():
        j.expect((folder / name).read_bytes() == data and j.file_stamp(folder / name) == stamps[name],
                 f"{name} as it was, not written", (folder / name).read_bytes()[:80])

    j.step("the quit asks nothing")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
