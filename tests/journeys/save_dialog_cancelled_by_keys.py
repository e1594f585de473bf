"""Cancel in the save dialog writes nothing, by keys: with news.txt (in a folder of its own) open and a line
typed, Save… (Ctrl+S) brings the save dialog and Escape closes it: news.txt on disk as it was, nothing new in
its folder, the prompter still titled news.txt with the typed line. A new script (File > New, Don't Save by
Ctrl+D for news.txt's typing) typed into and quit with Ctrl+Q: Return at the question (Save) brings the save
dialog, and Escape there keeps the program running with the new script's text and title and writes no file.
Ctrl+Q and Return again, and the name typed into the save dialog: the new file holds the typed text and the
program ends; news.txt is still as it was."""
from beside_script import expect_script_kept, folder_names, open_script, script_in_own_folder, type_at_end

SCRIPT = b"The weather today is mild.\n"
TYPED = "Tonight: rain."
NEW = "Good evening, and welcome."


def save_dialog(j):
    """The save dialog just brought up, once it has the keys."""
    dialog = j.new_window({j.prompter.xid}, "the save dialog")
    j.wait_keys_in(dialog, "the keys in the save dialog")
    return dialog


def expect_alone(j):
    j.check_running()
    j.expect([w.xid for w in j.shown_windows()] == [j.prompter.xid], "the prompter alone on the screen",
             j.describe)


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    j.step("open the script and type a line")
    folder = open_script(j, script, "The weather today is mild.")
    type_at_end(j, TYPED)

    j.step("Save…, and Escape in the save dialog")
    j.key("ctrl+s")
    dialog = save_dialog(j)
    j.key("Escape")
    j.wait_closed(dialog, "the save dialog to close")
    j.settle()
    expect_alone(j)
    expect_script_kept(j, script, SCRIPT, folder)
    j.wait_text(TYPED, j.prompter.rect, timeout=10)

    j.step("a new script, news.txt's typing not saved")
    j.menu("File", "New")
    j.question("changes that are not saved", "news.txt")
    j.key("ctrl+d")
    j.prompter = j.wait_window("Untitled")
    j.wait_keys_in(j.prompter, "the keys in the new script")
    j.type(NEW)
    j.wait_text(NEW, j.prompter.rect)
    home = folder_names(j.home)

    j.step("quit, Return saves, and Escape in the save dialog")
    j.key("ctrl+q")
    ask = j.question("changes that are not saved")
    j.key("Return")
    j.wait_closed(ask, "the question to close")
    dialog = save_dialog(j)
    j.key("Escape")
    j.wait_closed(dialog, "the save dialog to close")
    j.settle()
    expect_alone(j)
    j.expect(j.prompter.title.startswith("Untitled"), "the new script still untitled",
             lambda: f"it is titled {j.prompter.title!r}")
    j.wait_text(NEW, j.prompter.rect, timeout=10)
    j.expect(folder_names(j.home) == home, f"nothing new in the home folder (only {home})",
             lambda: f"it holds {folder_names(j.home)}")
    j.expect_bytes(script, SCRIPT, "news.txt as it was")

    j.step("quit, Return saves, and the name typed")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+q")
    j.question("changes that are not saved")
    j.key("Return")
    target = j.home / "evening.txt"
    j.file_dialog(target)
    j.wait_exit()
    j.expect_bytes(target, NEW.encode(), "evening.txt holding the typed text")
    j.expect_bytes(script, SCRIPT, "news.txt as it was")
