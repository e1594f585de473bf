"""Recording never touches the open script: with news.txt open from a folder of its own and a line typed into
it, Windows > Record with the name "evening take" typed and Record clicked names the recording
"evening take.mov" for "Orvalis Movies" in the videos folder. The journey's display is a virtual one with no
camera, and its fresh session reaches no sound server: the message says in words that the recording could
not start as no camera or microphone is available, with no bare error number, Return closes it, nothing
records and no file is left behind. Then news.txt on disk stays as it was, nothing lands beside it, the
prompter's title names it, and the quick save (Ctrl+Shift+S) writes news.txt with the typed line."""
import re

from beside_script import expect_script_kept, expect_titled, open_script, script_in_own_folder, type_at_end

SCRIPT = b"The weather today is mild.\n"
NAME_FIELD = (46, 52, 62, 190)
RECORD = (242, 8, 264, 40)


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    (j.home / "Videos").mkdir()
    movies = j.home / "Videos" / "Orvalis Movies"
    j.step("open the script and type a line")
    folder_files = open_script(j, script, "The weather today is mild.")
    type_at_end(j, "Tonight: rain.")

    j.step("name a recording and start it")
    j.menu("Windows", "Record")
    record = j.wait_window("Record")
    j.settle()
    j.click(*record.item_center(NAME_FIELD))
    j.type("evening take")
    j.click(*record.item_center(RECORD))

    j.step("the message says why in words")
    note = j.question("The recording could not start", "no camera or microphone", "is available", title="Orvalis")
    # The name stands in a field, its first letter against the field's edge: read a letter loosely.
    j.wait_until(lambda: j.find_text("evening take.mov", record.rect, cutoff=0.85),
                 'the record window to name "evening take.mov"', saw=lambda: j.screen_text(record.rect))
    j.save_shot("record-message")
    text = " ".join(j.screen_text(note.rect).split())
    j.expect(not re.search(r"error\s*-?\d|\(\s*-?\d+\s*\)|-\d{2,}", text, re.I),
             "no bare error number in the message", f"it reads: {text}")
    j.key("Return")
    j.wait_closed(note, "Return to close the message")
    j.expect(not j.shows_text("Monitor: recording", record.rect), "no recording running",
             lambda: j.screen_text(record.rect))
    left = sorted(p.name for p in movies.iterdir()) if movies.is_dir() else []
    j.expect(not left, "no recording file left behind", f"the movies folder holds {left}")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("close the record window; the quick save writes the script")
    j.focus_window(record)
    j.key("ctrl+w")
    j.wait_until(lambda: not record.viewable, "Ctrl+W to close the record window")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b"Tonight: rain.", what="the quick save written to news.txt")
    expect_titled(j, script)
