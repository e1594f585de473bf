"""A stranger's compiled macro handed to the program asks before it saves a queue over the user's: the user
keeps "Show.queue" in the program's library; show.macro arrives in inbox/, holding `NewQueue` then
`SaveQueue "Show.queue"`, and the program is started with news.txt and the macro. The macro runs at once
and asks "A macro wants to save the queue as “Show.queue” in the folder “Library”, replacing the file there
- save it?"; Return (its default) refuses, and Show.queue is as it was, byte for byte."""
from compiled_macros import NEW_QUEUE, SAVE_QUEUE, compiled_macro_bytes
from queues import queue_file

SCRIPT = b"Good evening.\n"


def run(j):
    library = j.home / ".local" / "share" / "Orvalis" / "Library"
    library.mkdir(parents=True)
    opener = j.home / "opener.txt"
    opener.write_bytes(b"The show opens.\n")
    show = library / "Show.queue"
    queue_file(show, [opener])
    kept = show.read_bytes()
    inbox = j.home / "inbox"
    inbox.mkdir()
    macro = inbox / "show.macro"
    macro.write_bytes(compiled_macro_bytes([(NEW_QUEUE, []), (SAVE_QUEUE, [b"Show.queue"])]))
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)

    j.step("start with the script and the stranger's macro")
    j.start(script, macro, wait_title="news.txt")

    j.step("the macro asks before it saves, naming the queue and its folder")
    asked = j.question("wants to save", "Show.queue", "Library", "replacing", timeout=30)
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle(quiet=1.0)
    j.expect_bytes(show, kept, "the user's Show.queue as it was")
    j.expect(sorted(p.name for p in library.iterdir()) == ["Show.queue"], "nothing else in the library",
             str(sorted(p.name for p in library.iterdir())))
    j.expect_bytes(script, SCRIPT, "the script as it was")
    j.check_running()
