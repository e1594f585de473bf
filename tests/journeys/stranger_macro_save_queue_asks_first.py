"""A stranger's compiled macro handed to the program asks before it saves a queue over the user's, and an
agreed save writes the queue there: the user keeps "Show.queue" in the program's library; show.macro arrives
in inbox/, holding `NewQueue`, then `SaveQueue "Show.queue"` twice, and the program is started with news.txt
and the macro. The macro runs at once and asks "A macro wants to save the queue as “Show.queue” in the folder
“Library”, replacing the file there - save it?"; Return (its default) refuses, and Show.queue is as it was,
byte for byte. The second save asks the same and a click on OK agrees: Show.queue then holds the new queue (no
longer the user's opener), nothing else lands in the library or beside the macro, and the script is as it
was."""
from compiled_macros import NEW_QUEUE, SAVE_QUEUE, compiled_macro_bytes
from queues import queue_file
from resource_files import queue_scripts_or_why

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
    macro.write_bytes(compiled_macro_bytes([(NEW_QUEUE, []), (SAVE_QUEUE, [b"Show.queue"]),
                                            (SAVE_QUEUE, [b"Show.queue"])]))
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)

    j.step("start with the script and the stranger's macro")
    j.start(script, macro, wait_title="news.txt")

    j.step("the macro asks before it saves, naming the queue and its folder; Return refuses")
    asked = j.question("wants to save", "Show.queue", "Library", "replacing", timeout=30)
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")

    j.step("the second save asks the same; OK agrees and the queue is written there")
    asked = j.question("wants to save", "Show.queue", "Library", "replacing", timeout=30)
    # The refusal left the user's queue as it was, up to the moment the second save asked.
    j.expect_bytes(show, kept, "the user's Show.queue as it was after the refusal")
    j.answer("OK")
    j.wait_closed(asked, "the question to close")
    data = j.wait_file(show, lambda b: b != kept, what="Show.queue written again")
    scripts = queue_scripts_or_why(data)
    j.expect(isinstance(scripts, list) and (opener.name, f"{opener.parent}/") not in scripts,
             "Show.queue a queue file holding the macro's new queue, not the user's opener", scripts)
    j.save_shot("agreed")
    j.expect(sorted(p.name for p in library.iterdir()) == ["Show.queue"], "nothing else in the library",
             str(sorted(p.name for p in library.iterdir())))
    j.expect(sorted(p.name for p in inbox.iterdir()) == ["show.macro"], "nothing beside the macro",
             str(sorted(p.name for p in inbox.iterdir())))
    j.expect_bytes(script, SCRIPT, "the script as it was")
    j.check_running()
