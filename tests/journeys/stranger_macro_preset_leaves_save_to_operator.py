"""A stranger's macro that sets a preset answer never answers the questions about the operator's script: the
operator has typed into news.txt and not saved it, and another program has since changed news.txt on disk,
when a second start hands over stranger.macro, holding `DialogAnswer 1` (Save, and Replace) and then
`NewText`. "Save the Script?" comes up and waits for the operator with the keys in it, saying that a running
macro asks, news.txt on disk as the other program left it; Save (clicked: Return would give Cancel, the default
of a question a macro brings up) brings up "File Changed on Disk", which waits too, the file still as the
other program left it; Escape (Cancel) leaves that file byte for byte as it was, and the script open with the
operator's words in it."""
from stranger_presets import operator_types, stranger_macro, words_kept

NEW_TEXT = 1
SCRIPT = b"Good evening.\n"
THEIRS = b"Good evening.\nLate news from another program.\n"


def run(j):
    macro = stranger_macro(j, "stranger.macro", 1, NEW_TEXT)

    j.step("the operator types into news.txt and leaves it unsaved; another program changes the file")
    script = j.home / "news.txt"
    j.start_script("news.txt", SCRIPT, shows="Good evening.")
    operator_types(j)
    script.write_bytes(THEIRS)

    j.step("a second start hands over the stranger's macro; the save question waits for the operator")
    j.start_again(macro)
    asked = j.question("macro asks this", "changes that are not saved", "Save", "Cancel", timeout=30)
    j.save_shot("save_question")
    j.expect_bytes(script, THEIRS, "news.txt as the other program left it while the question waits")

    j.step("Save clicked: the changed-on-disk question waits for the operator too")
    j.answer("Save")
    j.wait_closed(asked, "Save to answer the save question")
    changed = j.question("Another program changed this file", timeout=30)
    j.save_shot("changed_question")
    j.expect_bytes(script, THEIRS, "news.txt as the other program left it while the question waits")

    j.step("Escape cancels: the other program's file stays, and the operator's words stay in the script")
    j.key("Escape")
    j.wait_closed(changed, "Escape to answer the changed-on-disk question")
    j.settle()
    j.save_shot("cancelled")
    j.expect_bytes(script, THEIRS, "news.txt as the other program left it after Cancel")
    words_kept(j, "news.txt", saved=["news.txt"])
