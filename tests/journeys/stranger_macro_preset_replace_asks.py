"""A stranger's macro that sets a preset answer never answers Replace for the operator: the operator has
opened greek.txt anyway (its Greek letters came in as "?") and typed into it without saving when a second
start hands over replace.macro, holding `DialogAnswer 1` (Save) and then `NewText`. "Save the Script?" comes
up and waits for the operator with the keys in it, saying that a running macro asks; Save (clicked: Return
would give Cancel, the default of a question a macro brings up) brings up "Replace Characters?", which waits
too, the Greek letters still on disk; Escape (Cancel) leaves greek.txt byte for byte as it was, and the script
open with the operator's words in it."""
from stranger_presets import operator_types, stranger_macro, words_kept

NEW_TEXT = 1
GREEK = "Good evening: \u03b1\u03b2\u03b3 \u03b3\u03b2\u03b1\n".encode("utf-8")


def run(j):
    macro = stranger_macro(j, "replace.macro", 1, NEW_TEXT)
    greek = j.home / "greek.txt"
    greek.write_bytes(GREEK)

    j.step("the operator opens greek.txt anyway, types into it and leaves it unsaved")
    j.start()
    j.key("ctrl+o")
    j.file_dialog(greek, title="Choose a script")
    j.question("cannot show", timeout=30)
    j.answer("Open Anyway")
    j.wait_window("greek.txt")
    j.wait_text("Good evening", j.text_rect())
    operator_types(j)

    j.step("a second start hands over the stranger's macro; the save question waits for the operator")
    j.start_again(macro)
    asked = j.question("macro asks this", "changes that are not saved", "Save", "Cancel", timeout=30)
    j.save_shot("save_question")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters while the question waits")

    j.step("Save clicked: the question about the characters shown as \"?\" waits for the operator too")
    j.answer("Save")
    j.wait_closed(asked, "Save to answer the save question")
    replace = j.question("Save anyway?", timeout=30)
    j.save_shot("replace_question")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters while the question waits")

    j.step("Escape cancels: the Greek letters stay on disk, and the operator's words stay in the script")
    j.key("Escape")
    j.wait_closed(replace, "Escape to answer the question about the characters")
    j.settle()
    j.save_shot("cancelled")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters after Cancel")
    words_kept(j, "greek.txt", saved=["greek.txt"])
