"""The menus reached by keys alone: Alt+F over the script opens the File menu and types nothing into the
script (the text, copied whole, is as it was); Escape closes the menu. F10 opens the first menu of the bar,
Right moves to the File menu, Down to its second item (Open…) and Return runs it: the open dialog comes up
and Escape cancels it. With the keys in the Edit Window, a window of its own that has no menu bar, Alt+R opens
the prompter's Format menu (its title's underlined letter is the R, the F going to File) and types nothing
there either; a click on the Edit Window's page closes the menu."""

TEXT = "Good evening and welcome."


def run(j):
    j.step("open a script")
    j.start_script("welcome.txt", (TEXT + "\n").encode(), shows=TEXT)
    j.wait_keys_in(j.prompter, "the keys in the prompter")

    j.step("Alt+F opens the File menu")
    before = j.popups()
    j.key("alt+f")
    menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after Alt+F")[-1]
    j.wait_until(lambda: j.find_text("Open Recent", menu, cutoff=0.72), "the File menu's items",
                 saw=lambda: "the menu reads:\n" + j.screen_text(menu))
    j.save_shot("file-menu")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "Escape to close the menu")

    j.step("nothing was typed into the script")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+a", "ctrl+c")
    j.wait_until(lambda: j.clipboard().decode().rstrip("\n") == TEXT, f"the script to read {TEXT!r} still",
                 saw=lambda: f"it reads {j.clipboard()!r}")

    j.step("F10, Right, Down and Return run File > Open…")
    before = j.popups()
    j.key("F10")
    j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after F10")
    j.key("Right")
    j.wait_until(lambda: any(j.find_text("Open Recent", p, cutoff=0.72) for p in j.popups()),
                 "Right to move to the File menu")
    known = {w.xid for w in j.shown_windows()}
    j.key("Down", "Return")
    dialog = j.new_window(known, "the open dialog")
    j.save_shot("open-dialog")
    j.wait_keys_in(dialog, "the keys in the open dialog")
    j.key("Escape")
    j.wait_closed(dialog, "Escape to cancel the open dialog")
    j.wait_window("welcome.txt")

    j.step("Alt+R from the Edit Window opens the Format menu")
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    j.settle()
    j.wait_keys_in(editor, "the keys in the Edit Window")
    before = j.popups()
    j.key("alt+r")
    menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], "a menu to open after Alt+R")[-1]
    j.wait_until(lambda: j.find_text("Justification", menu, cutoff=0.72), "the Format menu's items",
                 saw=lambda: "the menu reads:\n" + j.screen_text(menu))
    j.save_shot("format-menu")
    page = editor.rect
    j.click(page.x + page.w * 2 // 3, page.y + page.h // 2)
    j.wait_until(lambda: not j.popups(), "a click on the Edit Window's page to close the menu")
    j.wait_keys_in(editor, "the keys back in the Edit Window")
    j.key("ctrl+a", "ctrl+c")
    j.wait_until(lambda: (j.clipboard() or b"").decode().rstrip("\n") == TEXT,
                 f"the Edit Window to read {TEXT!r} still", saw=lambda: f"it reads {j.clipboard()!r}")
