"""Escape closes the tool windows where nothing of the user's is being written: Find and Replace (opened with
Ctrl+F, the keys in its Find field), its Spelling form (Edit > Spelling > Check Spelling…), Find by Style (Edit
> Find Tools) and Key Equivalents (Windows). Each closes at Escape, the script stays open and untouched, and
the keys are back in the prompter: a digit typed then lands at the script's end (the text, copied whole, shows
it), and the file on disk is as it was."""

TEXT = b"We saw teh sun rise.\n"
KEYS_STAY = {"Find and Replace", "Check Spelling", "Find by Style", "Key Equivalents"}


def close_by_escape(j, title, typed):
    """Escape closes the tool window `title`; a digit typed then lands in the script, after the `typed` ones
    before it. Returns the digits typed so far."""
    window = j.wait_window(title)
    j.settle()
    # These windows leave the keyboard's focus with the prompter's frame: the program hands the keys on itself.
    j.wait_keys_in(j.prompter if window.title in KEYS_STAY else window, f"the keys for {title}")
    j.key("Escape")
    j.wait_until(lambda: not window.viewable, f"Escape to close the {title} window")
    j.wait_window("sky.txt")
    j.wait_keys_in(j.prompter, f"the keys back in the prompter once {title} is closed")
    typed += str(len(typed) + 1)
    j.key("ctrl+End")
    j.type(typed[-1])
    j.key("ctrl+a", "ctrl+c")
    want = TEXT.decode() + typed
    j.wait_until(lambda: (j.clipboard() or b"").decode() == want,
                 f"the digit typed after {title} closed in the script: {want!r}", saw=lambda: repr(j.clipboard()))
    j.key("ctrl+End")
    return typed


def run(j):
    script = j.start_script("sky.txt", TEXT, shows="We saw teh sun rise.")

    j.step("Find and Replace")
    j.key("ctrl+f")
    typed = close_by_escape(j, "Find and Replace", "")

    j.step("Check Spelling")
    j.menu("Edit", "Spelling", "Check Spelling…")
    typed = close_by_escape(j, "Check Spelling", typed)

    j.step("Find by Style")
    j.menu("Edit", "Find Tools", "Find by Style…")
    typed = close_by_escape(j, "Find by Style", typed)

    j.step("Key Equivalents")
    j.menu("Windows", "Key Equivalents")
    typed = close_by_escape(j, "Key Equivalents", typed)

    j.step("the script as it was")
    j.expect_bytes(script, TEXT)
