"""The prompter's menus reached from the Edit Window by their Alt keys."""


def format_menu_from_edit_window(j, text, shot=None):
    """With the script `text` open, Windows > Edit Window gives the Edit Window the keys; Alt+R opens the
    prompter's Format menu (seen by its items) and one Escape closes it. Returns the Edit Window."""
    j.start_script("welcome.txt", (text + "\n").encode(), shows=text)
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    j.settle()
    j.wait_keys_in(editor, "the keys in the Edit Window")

    j.step("Alt+R opens the Format menu; one Escape closes it")
    before = j.popups()
    j.key("alt+r")
    menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after Alt+R")[-1]
    j.wait_until(lambda: j.find_text("Justification", menu, cutoff=0.72), "the Format menu's items")
    if shot:
        j.save_shot(shot)
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "one Escape to close the menu", timeout=5)
    return editor
