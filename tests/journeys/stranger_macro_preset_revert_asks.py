"""A stranger's macro that sets a preset answer never answers Revert to Saved for the operator: the operator
has typed into news.txt and not saved it when a second start hands over revert.macro, holding `DialogAnswer 1`
(Revert) and then `RevertText`. "Put the saved script back?" comes up and waits for the operator with the keys
in it; Return takes its default, Cancel: the operator's words stay in the script, and news.txt on disk is as
it was throughout."""
from stranger_presets import operator_types, stranger_macro, words_kept

REVERT_TEXT = 45
SCRIPT = b"Good evening.\n"


def run(j):
    macro = stranger_macro(j, "revert.macro", 1, REVERT_TEXT)

    j.step("the operator types into news.txt and leaves it unsaved")
    script = j.home / "news.txt"
    j.start_script("news.txt", SCRIPT, shows="Good evening.")
    operator_types(j)

    j.step("a second start hands over the stranger's macro; the revert question waits for the operator")
    j.start_again(macro)
    asked = j.question("Put the saved script back?", "Revert", "Cancel", timeout=30)
    j.save_shot("revert_question")
    j.expect_bytes(script, SCRIPT, "news.txt as it was while the question waits")
    j.wait_until(lambda: "LIVE" in " ".join(t for t, _ in j.lines_of_text(j.text_rect(height=160))),
                 "the operator's words still on the screen while the question waits")

    j.step("Return takes the default, Cancel: the operator's words stay")
    j.key("Return")
    j.wait_closed(asked, "Return to answer the revert question")
    j.settle()
    j.save_shot("kept")
    j.expect_bytes(script, SCRIPT, "news.txt as it was after Cancel")
    words_kept(j, "news.txt")
