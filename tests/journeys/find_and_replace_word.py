"""A word found and typed over: with a script open and the caret moved down to its second line, Edit > Find
and Replace… (Ctrl+F), the word typed into its Find field and Return, which finds the first match after the
caret, selects it in the prompter and closes the window; the new word typed over the selection and the
script quick-saved (Ctrl+Shift+S). The file holds the new word in place of that match only (not the one
above the caret), every other byte as it was."""

SCRIPT = b"The weather today is mild.\nTomorrow the weather turns.\n"


def run(j):
    j.step("open the script")
    script = j.start_script("forecast.txt", SCRIPT, shows="The weather today is mild.")
    j.key("Down")

    j.step("find the word")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace")
    j.settle()
    j.type("weather")
    j.wait_text("weather", finder.rect)
    j.key("Return")
    j.wait_no_window("Find and Replace")

    j.step("type over the found word")
    j.settle()
    j.type("climate")
    j.wait_text("Tomorrow the climate turns.", j.prompter.rect)
    j.save_shot("replaced")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = b"The weather today is mild.\nTomorrow the climate turns.\n"
    j.wait_file(script, lambda b: b == want, what="the script saved with the 'weather' after the caret "
                "replaced and the one before it kept")
    j.wait_window("forecast.txt")
