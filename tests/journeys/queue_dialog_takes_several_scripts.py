"""Several scripts chosen at once for a queue all go in, and the next choice starts where they came from. A
queue of One.txt (in a folder "show") opens; File > Edit Queue…, Insert Script…, and two scripts of another
folder chosen together ("…/Alpha.txt" "…/Bravo.txt"): the list reads One, Alpha, Bravo. Insert Script… again
starts in that other folder: the bare name Charlie.txt typed there is its Charlie.txt, and the list reads One,
Alpha, Bravo, Charlie. Cancel leaves the queue as it was, and no file is written."""
from harness import numbered_script
from queues import expect_rows, insert_script, on_air, queue_file

SCRIPTS = ("Alpha", "Bravo", "Charlie")


def run(j):
    show = j.home / "show"
    elsewhere = j.home / "elsewhere"
    for folder in (show, elsewhere):
        folder.mkdir()
    (show / "One.txt").write_text(numbered_script(3, "of script one"))
    paths = {}
    for name in SCRIPTS:
        paths[name] = elsewhere / f"{name}.txt"
        paths[name].write_text(numbered_script(3, f"of the {name.lower()} script"))
    queue = show / "one.queue"
    queue_file(queue, [show / "One.txt"])
    kept = {path: path.read_bytes() for path in [queue, show / "One.txt", *paths.values()]}

    j.step("the queue opens; Edit Queue…")
    j.start(queue, wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    expect_rows(j, dialog, ["One"], "the queue as opened")

    j.step("Insert Script… with two scripts of another folder chosen together")
    insert_script(j, dialog, [paths["Alpha"], paths["Bravo"]])
    j.wait_active(dialog, "the queue dialog back in front")
    expect_rows(j, dialog, ["One", "Alpha", "Bravo"], "both scripts chosen")

    j.step("Insert Script… again starts in their folder: a bare name is a script of it")
    insert_script(j, dialog, "Charlie.txt")
    j.wait_active(dialog, "the queue dialog back in front")
    expect_rows(j, dialog, ["One", "Alpha", "Bravo", "Charlie"], "the script of that folder")
    j.save_shot("inserted")

    j.step("Cancel: nothing is written")
    j.key("Escape")
    j.wait_closed(dialog)
    for path, data in kept.items():
        j.expect_bytes(path, data)
