"""Recording never touches the open script: with news.txt open from a folder of its own and a line typed into
it, Windows > Record with the name "evening take" typed and Record clicked names the recording
"evening take.mov" and records it into "Orvalis Movies" in the videos folder. Where no camera or microphone
can be had (as on a virtual display) the message says in words why the recording could not start, with no
bare error number, and no file is left behind; where one can, Stop leaves the movie there. Either way
news.txt on disk stays as it was, nothing lands beside it, the prompter's title names it, and the quick save
(Ctrl+Shift+S) writes news.txt with the typed line."""
import re

from beside_script import expect_script_kept, expect_titled, open_script, script_in_own_folder, type_at_end

SCRIPT = b"The weather today is mild.\n"
NAME_FIELD = (46, 52, 62, 190)
RECORD = (242, 8, 264, 40)
STOP = (242, 42, 264, 74)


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

    def outcome():
        note = next((w for w in j.shown_windows() if w.xid not in (j.prompter.xid, record.xid)), None)
        if note:
            return ("message", note)
        if j.shows_text("Monitor: recording", record.rect):
            return ("recording", None)
        return None

    kind, note = j.wait_until(outcome, "a message or the recording to start")
    j.wait_text("evening take.mov", record.rect)
    if kind == "message":
        j.step("the message says why in words")
        j.settle()
        j.save_shot("record-message")
        text = " ".join(j.screen_text(note.rect).split())
        j.expect(re.search(r"recording could not start", text, re.I), "the message to say the recording could "
                 "not start", f"it reads: {text}")
        j.expect(re.search(r"camera|microphone|folder|disk", text, re.I), "the message to give the reason in words",
                 f"it reads: {text}")
        j.expect(not re.search(r"error\s*-?\d|\(\s*-?\d+\s*\)|-\d{2,}", text, re.I),
                 "no bare error number in the message", f"it reads: {text}")
        j.answer("OK")
        j.wait_until(lambda: not note.viewable, "the message to close")
        left = sorted(p.name for p in movies.iterdir()) if movies.is_dir() else []
        j.expect(not left, "no recording file left behind", f"the movies folder holds {left}")
    else:
        j.step("stop the recording")
        j.click(*record.item_center(STOP))
        j.wait_file(movies / "evening take.mov", lambda b: len(b) > 0, what="the recording in Orvalis Movies")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("close the record window; the quick save writes the script")
    j.focus_window(record)
    j.key("ctrl+w")
    j.wait_until(lambda: not record.viewable, "Ctrl+W to close the record window")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b"Tonight: rain.", what="the quick save written to news.txt")
    expect_titled(j, script)
