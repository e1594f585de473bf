"""A cut and a paste made straight in the full-screen prompter while it scrolls editable, then taken back. The
script is prompted with Scroll > Scroll with Editable Text at 10 pixels a second and started with Space. The
operator double-clicks the stray word "uhm" where the prompter shows it and cuts it (Ctrl+X): the clipboard
holds it, the line shows without it, the text scrolls on from where it was and a quick save (Ctrl+Shift+S)
writes the script without it. Another program copies "weather"; the typo "wether" double-clicked and Ctrl+V
put it in its place, the text again scrolling on from where it was, and the quick save writes that change
alone. Ctrl+Z after each takes it back: the quick save writes the script as it was, the text still scrolling
editable and never moved back to where the change was made."""
from harness import SCREEN, Rect
from live_correction import expect_place_kept, set_pace, talent_shown
from on_air_editing import CUT_WORD, MENDED, NAME, SCRIPT, SPEED, TYPO, choose_word, cut_bytes, quick_save


def shown(j):
    """What the whole screen shows, read once as its large type is read, with when the picture was taken."""
    return talent_shown(j, SCREEN)


def wait_shows(j, test, what):
    seen = {}

    def shows():
        seen["shown"] = shown(j)
        return any(test(t) for t in seen["shown"].texts())
    j.wait_until(shows, what, timeout=8, saw=lambda: f"it reads {seen['shown'].texts()}")
    return seen["shown"]


def expect_still_editable(j):
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable", "the text still scrolling editable",
             lambda: repr(j.prompter.title))


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, SPEED)
    words = Rect(0, 0, SCREEN.w - 40, SCREEN.h)

    j.step("Scroll with Editable Text, full screen, and Space")
    j.focus_window(j.prompter)
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(f"{NAME} - Scrolling, editable (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling, editable", what="the text scrolling editable")

    j.step("the stray word double-clicked in the prompter and cut")
    before = shown(j)
    choose_word(j, words, CUT_WORD, SPEED)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+x")
    taken, cut = cut_bytes(j, SCRIPT)
    after = wait_shows(j, lambda t: "rain stops" in t, "the line without the cut word on the screen")
    expect_place_kept(j, before, after, SPEED)
    expect_still_editable(j)
    quick_save(j, script, cut, f"{NAME} saved without {taken!r} and nothing else changed")

    j.step("Ctrl+Z takes the cut back, the place kept")
    before = shown(j)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+z")
    quick_save(j, script, SCRIPT, f"{NAME} saved as it was")
    expect_place_kept(j, before, shown(j), SPEED)

    j.step("another program's copy pasted over the typo")
    j.copy_from_another_program(MENDED.encode())
    before = shown(j)
    choose_word(j, words, TYPO, SPEED)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+v")
    after = wait_shows(j, lambda t: "weather is mild" in t, "the pasted word on the screen")
    j.save_shot("pasted")
    expect_place_kept(j, before, after, SPEED)
    expect_still_editable(j)
    quick_save(j, script, SCRIPT.replace(TYPO, MENDED, 1), f"{NAME} saved with the paste alone")

    j.step("Ctrl+Z takes the paste back, the place kept")
    before = shown(j)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+z")
    quick_save(j, script, SCRIPT, f"{NAME} saved as it was")
    j.save_shot("undone")
    expect_place_kept(j, before, shown(j), SPEED)
    expect_still_editable(j)
