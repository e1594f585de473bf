"""Reload chosen on air keeps the show going with the other program's version: a script of numbered lines
prompted slowly in the prompter's window (F2, Tab, Space); meanwhile another program puts a note in after its
first line and appends a line at its end. The quick save (Ctrl+Shift+S) asks, the file having changed, and
the operator chooses Reload: the text still scrolls, unpaused, the same numbered lines at the top moved on no
further than the pace takes them (not back to line 1, nor a line back for the note put in above), and Space
still pauses it. Escape then stops the show: the script holds the other program's lines, and the file is as
that program wrote it."""
from on_air import on_air_in_window

NAME = "news.txt"
PACE = 40
NOTE = "A note put in by the producer.\n"
APPENDED = "Late: the bridge is closed.\n"


def run(j):
    show = on_air_in_window(j, NAME, PACE)

    j.step("another program changes the file while it scrolls")
    # Let a line go by, so that the line at the top is not the first.
    j.wait_until(lambda: (p := show.place()) is not None and p > 1.0, "the text to move a line on", timeout=60)
    lines = show.text.splitlines(keepends=True)
    outside = (lines[0] + NOTE + "".join(lines[1:]) + APPENDED).encode()
    show.script.write_bytes(outside)

    j.step("the quick save asks; Reload")
    before = show.shown()
    j.key("ctrl+shift+s")
    question = j.question(NAME, "Another program changed this file")
    j.answer("Reload")
    j.wait_closed(question, "Reload to close the question")
    j.save_shot("reloaded")
    show.expect_goes_on(before, "Reload")
    show.expect_space_pauses()

    j.step("Escape stops the show: the script is the other program's version")
    j.key("Escape")
    j.wait_window(NAME, what="the script back in edit mode")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a", "ctrl+c")
    def copied():
        return (j.clipboard() or b"").replace(b"\r", b"\n").strip()
    j.wait_until(lambda: copied() == outside.strip(), "the script to hold the other program's version",
                 saw=lambda: f"the clipboard holds {copied()[-120:]!r}")
    j.expect_bytes(show.script, outside, "Reload writes nothing")
