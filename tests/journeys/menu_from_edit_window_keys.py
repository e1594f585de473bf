"""A menu opened from the Edit Window by its Alt key takes the keys as one opened over the script does: with a
script open and the keys in the Edit Window (Windows > Edit Window), Alt+R opens the prompter's Format menu,
its items greyed, since they act on the prompter and the Edit Window is in front. One press of Escape closes
it, and the keys are back in the Edit Window: a letter typed there lands in the script."""

TEXT = "Good evening and welcome."


def run(j):
    j.start_script("welcome.txt", (TEXT + "\n").encode(), shows=TEXT)
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    j.settle()
    j.wait_keys_in(editor, "the keys in the Edit Window")

    j.step("Alt+R opens the Format menu; one Escape closes it")
    before = j.popups()
    j.key("alt+r")
    menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after Alt+R")[-1]
    j.wait_until(lambda: j.find_text("Justification", menu, cutoff=0.72), "the Format menu's items")
    j.save_shot("format-menu")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "one Escape to close the menu", timeout=5)

    j.step("the keys back in the Edit Window")
    j.wait_keys_in(editor, "the keys back in the Edit Window")
    j.key("ctrl+End")
    j.type("X")
    j.key("ctrl+a", "ctrl+c")
    j.wait_until(lambda: (j.clipboard() or b"").decode().rstrip("\n") == TEXT + "\nX",
                 "the letter typed in the Edit Window at the script's end", saw=lambda: repr(j.clipboard()))
