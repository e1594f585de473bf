"""A live correction undone: on two monitors (the talent's at the left, the operator's at the right), the
script scrolls editable full screen on the talent's, slowly (10 pixels a second), the Edit Window on the
operator's. The operator mends "wether" to "weather" in the Edit Window and quick-saves it (Ctrl+Shift+S): the
file holds the mended word. Ctrl+Z in the Edit Window then takes the typing back: the talent's screen shows
"wether" again at once, the text scrolling on from where it was (the line at the top no more than the few lines
further on that the seconds take), and a quick save writes the script as it was before the correction.

Fails today: Ctrl+Z in the Edit Window takes back the last letter typed alone (the talent's screen reads "the
weathe is mild"), not the word typed over the typo. (The journey also runs over its time budget.)"""
from live_correction import (MONITORS, TALENT, edit_window_on_operator, editor_lines, scroll_editable, set_pace,
                             talent_lines, top_number, word_in_editor)

NAME = "news.txt"
LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 61)]
LINES[7] = "Line 008 the wether is mild tonight"
SCRIPT = "".join(line + "\n" for line in LINES)
MENDED = SCRIPT.replace("wether", "weather")


def wait_talent_shows(j, words, what, timeout=5):
    seen = {}

    def shows():
        seen["lines"] = talent_lines(j)
        return any(words in t for t in seen["lines"])
    j.wait_until(shows, what, timeout=timeout, saw=lambda: f"it reads {seen.get('lines')}")
    return seen["lines"]


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, 10)
    editor = edit_window_on_operator(j)
    scroll_editable(j, NAME)
    wait_talent_shows(j, "wether is", "the typo on the talent's screen", timeout=30)

    j.step("the typo mended in the Edit Window and saved")
    editor = j.wait_window("Edit Window")
    word = j.wait_until(lambda: word_in_editor(j, editor, "wether"), "the typo in the Edit Window",
                        saw=lambda: str(editor_lines(j, editor)))
    j.click(*word.center, count=2)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.type("weather")
    wait_talent_shows(j, "weather is mild", "the mended word on the talent's screen")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == MENDED.encode(), what=f"{NAME} saved with the word mended")

    j.step("Ctrl+Z in the Edit Window: the talent's screen shows the typo again at once")
    before = top_number(talent_lines(j))
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+z")
    after = top_number(wait_talent_shows(j, "wether is mild", "the typing taken back on the talent's screen"))
    j.save_shot("undone")
    j.expect(before is not None and after is not None and before <= after <= before + 3,
             f"the text scrolling on from line {before} at the top", f"line {after} at the top")
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable" and j.prompter.rect == TALENT,
             "the prompter still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")
    j.wait_until(lambda: any("wether is mild" in t for t in editor_lines(j, editor)),
                 "the Edit Window showing the typo again", saw=lambda: str(editor_lines(j, editor)))

    j.step("a quick save writes the script as it was")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == SCRIPT.encode(), what=f"{NAME} saved without the mend")
