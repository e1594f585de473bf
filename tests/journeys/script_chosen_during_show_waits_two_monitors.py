"""A script chosen during a show on two monitors, while the script on air has changes, waits for the show's end,
and the operator is told on the operator's monitor: first.txt and second.txt stand in one folder, the talent's
monitor at the left, the operator's at the right and no Scroll Monitor (its setting is off). Scroll > Scroll
with Editable Text takes first.txt full screen on the talent's monitor, the menus in their own window on the
operator's, and a word is typed on air. Scripts > second.txt, chosen in the menus' window, leaves first.txt on
air, still scrolling, asks nothing, and the menus' window reads "Opens when the show stops: second.txt"; the
talent's screen says none of it. Escape ends the show: the save question names first.txt; Don't Save lets
second.txt open; first.txt's file is as it was."""
from live_correction import MONITORS, OPERATOR, TALENT, scroll_editable  # noqa: F401 (MONITORS: the display)
from questions import answer_save_question
from two_monitors import menus_say, menus_text, menus_window, stacking

SAID = "Opens when the show stops: second.txt"


def run(j):
    text = "".join(f"Line {i:03d} of the first script\n" for i in range(1, 81))
    (j.home / "second.txt").write_text("Line 001 of the second script\n")
    first = j.start_script("first.txt", text, shows="Line 001 of the first script")

    j.step("Scroll with Editable Text: full screen on the talent's monitor, and a word typed on air")
    scroll_editable(j, "first.txt")
    menus = j.wait_until(lambda: menus_window(j, OPERATOR), "the menus' window on the operator's monitor",
                         saw=lambda: stacking(j))
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.type("typed ")

    j.step("Scripts > second.txt in the menus' window: first.txt stays on air, and the operator is told")
    j.menu("Scripts", "second.txt", window=menus)
    j.wait_until(lambda: menus_say(j, ("second.txt", "show stops"), OPERATOR),
                 f'the menus\' window to say "{SAID}"', saw=lambda: menus_text(j, OPERATOR))
    j.expect(j.prompter.title.startswith("first.txt - Scrolling, editable") and j.prompter.rect == TALENT,
             "first.txt still on air, full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")
    j.expect(not any(w.title == "Orvalis" and w.frame.h > 100 for w in j.shown_windows()),
             "no question while the show goes on", lambda: stacking(j))
    j.expect(j.find_text("second.txt", TALENT) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(TALENT))
    j.shots += 1
    j.display_shot(OPERATOR).save(j.out / f"{j.shots:02d}-operator-told.png")

    j.step("Escape: the save question; Don't Save, and second.txt opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    answer_save_question(j, "ctrl+d", "first.txt")
    j.wait_window("second.txt", what="second.txt opened, its title saying nothing waits")
    j.expect_bytes(first, text.encode())
