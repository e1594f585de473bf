"""A live correction undone: on two monitors (the talent's at the left, the operator's at the right), the
script scrolls editable full screen on the talent's, slowly (10 pixels a second), the Edit Window on the
operator's. The operator mends "wether" to "weather" in the Edit Window and quick-saves it (Ctrl+Shift+S): the
file holds the mended word. Ctrl+Z in the Edit Window then takes the typing back: the talent's screen shows
"wether" again at once, the text scrolling on from where it was (the line at the top no further on than the
seconds take at that pace, never back where the correction was made), and a quick save writes the
script as it was before the correction."""
from harness import Rect
from live_correction import (MONITORS, TALENT, edit_window_on_operator, expect_place_kept, retype_word_in_editor,
                             scroll_editable, set_pace, talent_shown)

NAME = "news.txt"
LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 61)]
LINES[9] = "Line 010 the wether is mild tonight"
SCRIPT = "".join(line + "\n" for line in LINES)
MENDED = SCRIPT.replace("wether", "weather")


SPEED = 10


def talent(j):
    """What the whole talent's screen shows, read as its large type is read: once, as it stands."""
    return talent_shown(j, TALENT)


def wait_talent_shows(j, words, what, timeout=5):
    seen = {}

    def shows():
        seen["shown"] = talent(j)
        return any(words in t for t in seen["shown"].texts())
    j.wait_until(shows, what, timeout=timeout, saw=lambda: f"it reads {seen['shown'].texts()}")
    return seen["shown"]


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, SPEED)
    editor = edit_window_on_operator(j)
    scroll_editable(j, NAME)

    j.step("the typo mended in the Edit Window and saved")
    editor = j.wait_window("Edit Window")
    # The first lines of the script, where the typo stands.
    head = Rect(editor.rect.x, editor.rect.y, 700, 320)
    retype_word_in_editor(j, editor, head, "wether", "weather", "the typo in the Edit Window")
    wait_talent_shows(j, "weather is mild", "the mended word on the talent's screen")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == MENDED.encode(), what=f"{NAME} saved with the word mended")

    j.step("Ctrl+Z in the Edit Window: the talent's screen shows the typo again at once")
    before = talent(j)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+z")
    after = wait_talent_shows(j, "wether is mild", "the typing taken back on the talent's screen")
    j.save_shot("undone")
    expect_place_kept(j, before, after, SPEED)
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable" and j.prompter.rect == TALENT,
             "the prompter still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")

    j.step("a quick save writes the script as it was")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == SCRIPT.encode(), what=f"{NAME} saved without the mend")
