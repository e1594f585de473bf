"""Revert to Saved asks before it throws away changes: a word typed at the end of a saved script, then File >
Revert to Saved. The question names Revert and Cancel; Return takes Cancel, its default, and the word stays.
Asked again and answered Revert (a click), the script is as saved."""

TEXT = "The weather tonight."


def script_text(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a", "ctrl+c")
    return j.clipboard().decode().rstrip("\n")


def run(j):
    j.step("type into a saved script")
    j.start_script("weather.txt", (TEXT + "\n").encode(), shows=TEXT)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" Rain")
    j.settle()

    j.step("Revert to Saved asks, and Return cancels")
    j.menu("File", "Revert to Saved")
    question = j.question("Revert", "Cancel")
    j.save_shot("question")
    j.key("Return")
    j.wait_closed(question, "Return to answer the question")
    j.wait_until(lambda: "Rain" in script_text(j), "the word typed still in the script",
                 saw=lambda: f"it reads {j.clipboard()!r}")

    j.step("Revert to Saved again, answered Revert")
    j.key("ctrl+Home")
    j.menu("File", "Revert to Saved")
    question = j.question("Revert", "Cancel")
    j.answer("Revert")
    j.wait_closed(question, "the question to close")
    j.wait_until(lambda: script_text(j) == TEXT, "the script as saved",
                 saw=lambda: f"it reads {j.clipboard()!r}")
