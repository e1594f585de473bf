"""A cut and a paste made in the Edit Window during a show, then taken back: on two monitors (the talent's at
the left, the operator's at the right), the script scrolls editable full screen on the talent's at 10 pixels a
second, the Edit Window on the operator's. There the operator double-clicks the stray word "uhm" and cuts it
(Ctrl+X): the clipboard holds it, the talent's screen shows the line without it, the text scrolling on from
where it was, and a quick save (Ctrl+Shift+S) writes the script without it. Another program copies "weather";
"wether" double-clicked in the Edit Window and Ctrl+V put it there: the talent's screen shows it, the place
kept, and the quick save writes that change alone. Ctrl+Z in the Edit Window after each takes it back at once
on the talent's screen, the place kept, and the quick save writes the script as it was."""
from harness import Rect
from live_correction import (MONITORS, TALENT, edit_window_on_operator, expect_place_kept, scroll_editable,
                             set_pace, talent_shown)
from on_air_editing import CUT_WORD, MENDED, NAME, SCRIPT, SPEED, TYPO, choose_word, cut_bytes, quick_save


def wait_talent_shows(j, test, what):
    seen = {}

    def shows():
        seen["shown"] = talent_shown(j, TALENT)
        return any(test(t) for t in seen["shown"].texts())
    j.wait_until(shows, what, timeout=8, saw=lambda: f"it reads {seen['shown'].texts()}")
    return seen["shown"]


def expect_on_air(j):
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable" and j.prompter.rect == TALENT,
             "the prompter still scrolling editable full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, SPEED)
    edit_window_on_operator(j)
    scroll_editable(j, NAME)
    editor = j.wait_window("Edit Window")
    # The first lines of the script, where both words stand.
    head = Rect(editor.rect.x, editor.rect.y, 700, 360)

    j.step("the stray word double-clicked in the Edit Window and cut")
    before = talent_shown(j, TALENT)
    choose_word(j, head, CUT_WORD)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+x")
    taken, cut = cut_bytes(j, SCRIPT)
    after = wait_talent_shows(j, lambda t: "rain stops" in t, "the line without the cut word on the talent's screen")
    expect_place_kept(j, before, after, SPEED)
    expect_on_air(j)
    quick_save(j, script, cut, f"{NAME} saved without {taken!r} and nothing else changed")

    j.step("Ctrl+Z in the Edit Window takes the cut back on the talent's screen")
    before = talent_shown(j, TALENT)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+z")
    after = wait_talent_shows(j, lambda t: "rain uhm stops" in t, "the cut word back on the talent's screen")
    expect_place_kept(j, before, after, SPEED)
    quick_save(j, script, SCRIPT, f"{NAME} saved as it was")

    j.step("another program's copy pasted over the typo in the Edit Window")
    j.copy_from_another_program(MENDED.encode())
    before = talent_shown(j, TALENT)
    choose_word(j, head, TYPO)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+v")
    after = wait_talent_shows(j, lambda t: "weather is mild" in t, "the pasted word on the talent's screen")
    j.save_shot("pasted")
    expect_place_kept(j, before, after, SPEED)
    expect_on_air(j)
    quick_save(j, script, SCRIPT.replace(TYPO, MENDED, 1), f"{NAME} saved with the paste alone")

    j.step("Ctrl+Z in the Edit Window takes the paste back on the talent's screen")
    before = talent_shown(j, TALENT)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+z")
    after = wait_talent_shows(j, lambda t: "wether is mild" in t, "the typo back on the talent's screen")
    expect_place_kept(j, before, after, SPEED)
    quick_save(j, script, SCRIPT, f"{NAME} saved as it was")
    j.save_shot("undone")
    expect_on_air(j)
