"""Recording never touches the open script: with news.txt open from a folder of its own and a line typed into
it, Windows > Record with the name "evening take" typed and Record clicked names the recording
"evening take.mov" and records it into "Orvalis Movies" in the videos folder. Where no camera or microphone
can be had (as on a virtual display) the message says in words why the recording could not start, with no
bare error number, and no file is left behind; where one can, Stop leaves the movie there. Either way
news.txt on disk stays as it was, nothing lands beside it, the prompter's title names it, and the quick save
(Ctrl+Shift+S) writes news.txt with the typed line."""
import re

SCRIPT = b"The weather today is mild.\n"
NAME_FIELD = (46, 52, 62, 190)
RECORD = (242, 8, 264, 40)
STOP = (242, 42, 264, 74)


def expect_script_kept(j, script, folder_files):
    j.expect_bytes(script, SCRIPT, f"{script.name} on disk as it was opened")
    j.expect(j.prompter.title == "news.txt", "the prompter still titled news.txt",
             lambda: f"it is titled {j.prompter.title!r}")
    now = sorted(p.name for p in script.parent.iterdir())
    j.expect(now == folder_files, f"nothing new beside the script (only {folder_files})", f"the folder holds {now}")


def run(j):
    shows = j.home / "shows"
    shows.mkdir()
    (j.home / "Videos").mkdir()
    movies = j.home / "Videos" / "Orvalis Movies"
    script = shows / "news.txt"
    script.write_bytes(SCRIPT)
    j.step("open the script and type a line")
    j.start(script, wait_title="news.txt")
    j.wait_text("The weather today is mild.", j.prompter.rect)
    folder_files = sorted(p.name for p in shows.iterdir())
    j.key("ctrl+End")
    j.type("Tonight: rain.")
    j.wait_text("Tonight: rain.", j.prompter.rect)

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
    expect_script_kept(j, script, folder_files)

    j.step("close the record window; the quick save writes the script")
    j.focus_window(record)
    j.key("ctrl+w")
    j.wait_until(lambda: not record.viewable, "Ctrl+W to close the record window")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b"Tonight: rain.", what="the quick save written to news.txt")
    j.expect(j.prompter.title == "news.txt", "the prompter still titled news.txt",
             lambda: f"it is titled {j.prompter.title!r}")
