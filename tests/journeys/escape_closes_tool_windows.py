"""Escape closes the tool windows where nothing of the user's is being written: Find and Replace (opened with
Ctrl+F, the keys in its Find field), its Spelling form (Edit > Spelling > Check Spelling…), Find by Style (Edit
> Find Tools) and Key Equivalents (Windows). Each closes at Escape, the script stays open and untouched, and
the keys are back in the prompter."""

TEXT = b"We saw teh sun rise.\n"
KEYS_STAY = {"Find and Replace", "Check Spelling", "Find by Style", "Key Equivalents"}


def close_by_escape(j, title):
    window = j.wait_window(title)
    j.settle()
    # These windows leave the keyboard's focus with the prompter's frame: the program hands the keys on itself.
    j.wait_keys_in(j.prompter if window.title in KEYS_STAY else window, f"the keys for {title}")
    j.key("Escape")
    j.wait_until(lambda: not window.viewable, f"Escape to close the {title} window")
    j.wait_window("sky.txt")


def run(j):
    script = j.start_script("sky.txt", TEXT, shows="We saw teh sun rise.")

    j.step("Find and Replace")
    j.key("ctrl+f")
    close_by_escape(j, "Find and Replace")

    j.step("Check Spelling")
    j.menu("Edit", "Spelling", "Check Spelling…")
    close_by_escape(j, "Check Spelling")

    j.step("Find by Style")
    j.menu("Edit", "Find Tools", "Find by Style…")
    close_by_escape(j, "Find by Style")

    j.step("Key Equivalents")
    j.menu("Windows", "Key Equivalents")
    close_by_escape(j, "Key Equivalents")

    j.step("the script as it was")
    j.expect_bytes(script, TEXT)
