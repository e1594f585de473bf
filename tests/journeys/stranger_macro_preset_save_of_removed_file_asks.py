"""A stranger's macro that sets a preset answer never saves for the operator a script whose file was removed:
the operator has typed into news.txt and not saved it, and another program has since removed news.txt, when a
second start hands over save.macro, holding `DialogAnswer 1` (Save) and then `SaveText`. The save comes to the
operator as the save dialog, which waits with the keys in it, no news.txt written meanwhile; Escape cancels:
still no news.txt on disk, and the operator's words stay in the script."""
from stranger_presets import operator_types, stranger_macro, words_kept

SAVE_TEXT = 3
SCRIPT = b"Good evening.\n"


def run(j):
    macro = stranger_macro(j, "save.macro", 1, SAVE_TEXT)

    j.step("the operator types into news.txt and leaves it unsaved; another program removes the file")
    script = j.home / "news.txt"
    j.start_script("news.txt", SCRIPT, shows="Good evening.")
    operator_types(j)
    script.unlink()

    j.step("a second start hands over the stranger's macro; the save dialog waits for the operator")
    j.start_again(macro)
    asked = j.wait_window("Save the script as", timeout=30)
    j.wait_keys_in(asked, "the keys in the save dialog")
    j.save_shot("save_dialog")
    j.expect(not script.exists(), "no news.txt written while the dialog waits", "news.txt was written")

    j.step("Escape cancels: nothing written, the operator's words stay")
    j.key("Escape")
    j.wait_closed(asked, "Escape to cancel the save dialog")
    j.settle()
    j.expect(not script.exists(), "no news.txt written after Cancel", "news.txt was written")
    words_kept(j, "news.txt")
