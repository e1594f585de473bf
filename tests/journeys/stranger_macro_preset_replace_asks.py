"""A stranger's macro that sets a preset answer never answers Replace for the operator: the operator has
opened greek.txt anyway (its Greek letters came in as "?") and typed into it without saving when a second
start hands over replace.macro, holding `DialogAnswer 1` (Save) and then `NewText`. "Save the Script?" comes
up and waits for the operator with the keys in it; Return (Save) brings up "Replace Characters?", which waits
too, the Greek letters still on disk; Escape (Cancel) leaves greek.txt byte for byte as it was, and the script
open with the operator's words in it."""
from compiled_macros import DIALOG_ANSWER, NUMBER, compiled_macro_bytes

NEW_TEXT = 1
GREEK = "Good evening: \u03b1\u03b2\u03b3 \u03b3\u03b2\u03b1\n".encode("utf-8")


def script_text(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a", "ctrl+c")
    return j.clipboard().decode()


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    macro = inbox / "replace.macro"
    macro.write_bytes(compiled_macro_bytes([(DIALOG_ANSWER, [(NUMBER, 1)]), (NEW_TEXT, [])]))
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
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" LIVE")
    j.settle()

    j.step("a second start hands over the stranger's macro; the save question waits for the operator")
    j.start_again(macro)
    asked = j.question("changes that are not saved", "Save", "Cancel", timeout=30)
    j.save_shot("save_question")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters while the question waits")

    j.step("Return saves: the question about the characters shown as \"?\" waits for the operator too")
    j.key("Return")
    j.wait_closed(asked, "Return to answer the save question")
    replace = j.question("Save anyway?", timeout=30)
    j.save_shot("replace_question")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters while the question waits")

    j.step("Escape cancels: the Greek letters stay on disk, and the operator's words stay in the script")
    j.key("Escape")
    j.wait_closed(replace, "Escape to answer the question about the characters")
    j.settle()
    j.save_shot("cancelled")
    j.expect_bytes(greek, GREEK, "greek.txt with its Greek letters after Cancel")
    j.wait_window("greek.txt")
    j.wait_until(lambda: "LIVE" in script_text(j), "the operator's words still in the script",
                 saw=lambda: f"it reads {j.clipboard()!r}")
    j.expect(sorted(p.name for p in j.home.iterdir() if p.is_file()) == ["greek.txt"],
             "nothing else saved at home", str(sorted(p.name for p in j.home.iterdir())))
    j.check_running()
