"""The running order edited mid-show: a queue of Alpha, Bravo and Charlie, each going on to the next and
starting by itself, opens on Alpha.txt; Next Script (Ctrl+]) brings Bravo.txt on air, F2 and Space scroll it
some way, and Space pauses it. Out of full screen (Tab), File > Edit Queue… opens the queue dialog: Charlie
selected and Up (Alpha, Charlie, Bravo), Alpha selected and Down (Charlie, Alpha, Bravo), Remove with Alpha
still selected (Charlie, Bravo), Bravo selected and Add… Delta.txt (Charlie, Bravo, Delta), and OK. File > Save
Queue… writes the queue in that order. Bravo.txt is still on air, paused at the same line; run on, it goes on at
its end to Delta.txt, the new next script, not to Charlie.txt. No script is written."""
from harness import SCREEN, Rect, numbered_script
from queues import LIST, expect_rows, insert_script, item_rect, on_air, queue_file, rows
from resource_files import queue_scripts_or_why

COUNTS = {"Alpha": 12, "Bravo": 30, "Charlie": 3, "Delta": 3}
# Items of the queue dialog: top, left, bottom, right in its content area.
UP = (330, 20, 350, 84)
DOWN = (330, 90, 350, 154)
REMOVE = (330, 250, 350, 314)
ELEMENT_NAME = (82, 394, 100, 560)


def top_line(j):
    """The number of the first whole line the prompter shows."""
    r = j.prompter.rect
    numbers = j.line_numbers(Rect(r.x, r.y, 900, 300), anywhere=True)
    return numbers[0] if numbers else None


def select(j, dialog, name):
    """Clicks the script `name` in the dialog's list and waits for the dialog to show it selected."""
    spot = j.wait_until(lambda: j.find_text(f"{name}.txt", item_rect(dialog, LIST)), f"{name}.txt in the list",
                        saw=lambda: str(rows(j, dialog)))
    j.click(*spot.center)
    top, left, bottom, right = ELEMENT_NAME
    shown = Rect(dialog.rect.x + left - 4, dialog.rect.y + top - 4, right - left + 8, bottom - top + 8)
    j.wait_until(lambda: j.find_text(f"{name}.txt", shown), f"{name}.txt shown as the script selected",
                 saw=lambda: j.screen_text(shown))


def run(j):
    paths = {}
    for name, count in COUNTS.items():
        paths[name] = j.home / f"{name}.txt"
        paths[name].write_text(numbered_script(count, f"of the {name.lower()} script"))
    kept = {name: path.read_bytes() for name, path in paths.items()}
    queue = j.home / "show.queue"
    queue_file(queue, [paths["Alpha"], paths["Bravo"], paths["Charlie"]])

    j.step("Next Script brings Bravo.txt on air; it scrolls some way and pauses")
    j.start(queue, wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+bracketright")
    j.wait_window(on_air("Bravo.txt"), what="Next Script to bring Bravo.txt on air")
    j.wait_text("Line 001 of the bravo script", j.prompter.rect)
    j.key("F2")
    j.wait_window(on_air("Bravo.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space", "5")
    j.wait_window(on_air("Bravo.txt", paused=False))
    j.wait_until(lambda: (top_line(j) or 0) >= 6, "the text to scroll past line 6")
    j.key("space")
    j.wait_window(on_air("Bravo.txt", paused=True))
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "Tab to take the prompter out of full screen")
    j.settle()
    line = j.wait_until(lambda: top_line(j), "a line at the top")

    j.step("Edit Queue…: Up, Down, Remove and Insert Script…")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    expect_rows(j, dialog, ["Alpha", "Bravo", "Charlie"], "the queue as opened")
    select(j, dialog, "Charlie")
    j.click(*dialog.item_center(UP))
    expect_rows(j, dialog, ["Alpha", "Charlie", "Bravo"], "Up")
    j.click(*dialog.item_center(DOWN))
    expect_rows(j, dialog, ["Alpha", "Bravo", "Charlie"], "Down")
    select(j, dialog, "Alpha")
    j.click(*dialog.item_center(REMOVE))
    expect_rows(j, dialog, ["Bravo", "Charlie"], "Remove")
    select(j, dialog, "Bravo")
    insert_script(j, dialog, paths["Delta"])
    j.wait_active(dialog, "the queue dialog back in front")
    expect_rows(j, dialog, ["Bravo", "Delta", "Charlie"], "Insert Script…")
    j.save_shot("edited")
    j.key("Return")
    j.wait_closed(dialog)

    j.step("Save Queue… writes the new order")
    j.menu("File", "Save Queue…")
    saved = j.home / "edited.queue"
    j.file_dialog(saved)
    want = [(f"{n}.txt", f"{j.home}/") for n in ("Bravo", "Delta", "Charlie")]
    j.wait_file(saved, lambda b: queue_scripts_or_why(b) == want, what=f"the queue saved as {want}")

    j.step("Bravo.txt still on air at the same line")
    j.wait_until(lambda: on_air("Bravo.txt", paused=True)(j.prompter.title), "Bravo.txt still on air, paused",
                 saw=lambda: j.prompter.title)
    j.settle()
    now = j.wait_until(lambda: top_line(j), "a line at the top")
    j.expect(abs(now - line) <= 1, f"the prompter still at line {line}", f"it is at line {now}")

    j.step("run on: Bravo.txt goes on to Delta.txt, the new next")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space", "9")
    j.wait_window(lambda t: "Delta.txt" in t or "Charlie.txt" in t, timeout=45,
                  what="Bravo.txt to go on at its end")
    j.expect(on_air("Delta.txt")(j.prompter.title), "Delta.txt on air after Bravo.txt",
             lambda: j.prompter.title)
    j.wait_text("Line 001 of the delta script", SCREEN)
    for name, data in kept.items():
        j.expect_bytes(paths[name], data)
