"""A stranger's macro that sets a preset answer never saves for the operator a script whose file was removed:
the operator has typed into news.txt and not saved it, and another program has since removed news.txt, when a
second start hands over save.macro, holding `DialogAnswer 1` (Save) and then `SaveText`. The save comes to the
operator as the save dialog, which waits with the keys in it, no news.txt written meanwhile; Escape cancels:
still no news.txt on disk, and the operator's words stay in the script."""
from compiled_macros import DIALOG_ANSWER, NUMBER, compiled_macro_bytes

SAVE_TEXT = 3
SCRIPT = b"Good evening.\n"


def script_text(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a", "ctrl+c")
    return j.clipboard().decode()


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    macro = inbox / "save.macro"
    macro.write_bytes(compiled_macro_bytes([(DIALOG_ANSWER, [(NUMBER, 1)]), (SAVE_TEXT, [])]))

    j.step("the operator types into news.txt and leaves it unsaved; another program removes the file")
    script = j.home / "news.txt"
    j.start_script("news.txt", SCRIPT, shows="Good evening.")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(" LIVE")
    j.settle()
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
    j.wait_window("news.txt")
    j.wait_until(lambda: "LIVE" in script_text(j), "the operator's words still in the script",
                 saw=lambda: f"it reads {j.clipboard()!r}")
    j.check_running()
