"""A script chosen during a show, while the script on air has changes, waits for the show's end, and the
operator is told: first.txt and second.txt stand in one folder (the Scripts menu lists both), first.txt is
prompted with Scroll > Scroll with Editable Text in the prompter's window and a word is typed into it on air.
Scripts > second.txt leaves first.txt on air, still scrolling, and the prompter's title ends "opens when the
show stops: second.txt". Escape ends the show: the save question names first.txt; Don't Save lets second.txt
open, and the title says nothing waits any more; first.txt's file is as it was."""
from harness import SCREEN
from questions import answer_save_question

WAITS = " - opens when the show stops: second.txt"


def run(j):
    text = "".join(f"Line {i:03d} of the first script\n" for i in range(1, 81))
    (j.home / "second.txt").write_text("Line 001 of the second script\n")
    first = j.start_script("first.txt", text, shows="Line 001 of the first script")

    j.step("Scroll with Editable Text, in the prompter's window, and a word typed on air")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(lambda t: t.startswith("first.txt - Scrolling, editable"))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, still scrolling")
    j.wait_keys_in(j.prompter, "the keys in the prompter in its window")
    if j.prompter.title.endswith("(paused)"):
        j.key("space")
    j.wait_window("first.txt - Scrolling, editable")
    j.type("typed ")

    j.step("Scripts > second.txt: first.txt stays on air, and the title says second.txt waits")
    j.menu("Scripts", "second.txt")
    j.wait_window("first.txt - Scrolling, editable" + WAITS,
                  what="the prompter's title to say second.txt opens when the show stops")
    j.save_shot("waits")

    j.step("Escape: the save question; Don't Save, and second.txt opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    answer_save_question(j, "ctrl+d", "first.txt")
    j.wait_window("second.txt", what="second.txt opened, its title saying nothing waits")
    j.wait_text("Line 001 of the second script", j.text_rect(width=1200))
    j.expect_bytes(first, text.encode())
