"""A quick save during a queue keeps the show where it is: with a queue of three scripts open, Ctrl+] brings
the second on air and Ctrl+Shift+S saves it with no edit; the title and the Queue menu's mark stay on the
second script, and no file is rewritten or added. A letter typed at the top of the second script and another
quick save write that script, and only it, with the letter: the title, the mark and the text stay on the
second script, and every other file is byte for byte as it was, with nothing new beside them but the edited
script's side file."""
import time

from harness import numbered_script
from queues import on_air, queue_file

NAMES = ("Alpha", "Bravo", "Charlie")


def folder_state(folder):
    """Every file of the folder with its bytes and its time of change."""
    return {p.name: (p.read_bytes(), p.stat().st_mtime_ns) for p in sorted(folder.iterdir()) if p.is_file()}


def marked_row(j):
    """The Queue menu's rows, and the row drawn with a mark (None when no row or several are)."""
    rows = j.menu_items("Queue")
    marked = [row for row in rows if not any(row.startswith(f"{name}.txt") for name in NAMES)]
    return rows, marked


def expect_on_second(j, what):
    j.wait_window(on_air("Bravo.txt"), what=what)
    j.expect("Bravo.txt" in j.prompter.title and "Alpha" not in j.prompter.title,
             "the title to name Bravo.txt alone", j.prompter.title)
    j.wait_text("Line 002 of the bravo script", j.prompter.rect)
    rows, marked = marked_row(j)
    j.expect(len(marked) == 1 and "Bravo" in marked[0], "the Queue menu to mark Bravo.txt alone",
             f"its rows read {rows}")


def run(j):
    folder = j.home / "show"
    folder.mkdir()
    texts = {}
    for name, count in zip(NAMES, (8, 9, 10)):
        texts[name] = numbered_script(count, f"of the {name.lower()} script").encode()
        (folder / f"{name}.txt").write_bytes(texts[name])
    queue_file(folder / "show.queue", [folder / f"{name}.txt" for name in NAMES])
    # File times of whole seconds on some file systems: what a rewrite leaves must differ from these.
    time.sleep(1.1)
    before = folder_state(folder)

    j.step("the queue opens on its first script; Ctrl+] brings the second")
    j.start(folder / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+bracketright")
    expect_on_second(j, "Next Script to bring Bravo.txt on air")

    j.step("a quick save with no edit keeps the place and writes nothing")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+shift+s")
    j.settle()
    expect_on_second(j, "the title to stay on Bravo.txt after the quick save")
    j.save_shot("first-save")
    j.expect(folder_state(folder) == before, "every file of the folder as it was, none new",
             f"the folder holds {sorted(folder_state(folder))}")

    j.step("a letter typed at the top and another quick save write the second script alone")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+Home")
    j.type("X")
    j.wait_text("XLine 001 of the bravo script", j.prompter.rect)
    j.key("ctrl+shift+s")
    edited = b"X" + texts["Bravo"]
    j.wait_file(folder / "Bravo.txt", lambda b: b == edited)
    j.settle()
    expect_on_second(j, "the title to stay on Bravo.txt after the second quick save")
    j.save_shot("second-save")
    after = folder_state(folder)
    # The edited script may keep its format beside it; nothing else is new.
    j.expect(set(after) - set(before) <= {"Bravo.txt.rsrc"}, "no file added but the edited script's side file",
             f"the folder holds {sorted(after)}")
    for name, state in before.items():
        if name != "Bravo.txt":
            j.expect(after.get(name) == state, f"{name} untouched", "it was rewritten or changed")
    for name in NAMES:
        j.expect_bytes(folder / f"{name}.txt", edited if name == "Bravo" else texts[name])
