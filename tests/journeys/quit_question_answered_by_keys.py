"""The question at quit answered by its keys: with news.txt (in a folder of its own) open and a line typed,
Ctrl+Q asks whether to save the changes, naming news.txt. Escape (Cancel) closes the question and nothing
else: the program keeps running, the prompter still titled news.txt with the typed line on the screen, news.txt
on disk byte for byte as it was and nothing new beside it. Ctrl+Q again and Ctrl+D (Don't Save) end the
program with news.txt as it was and nothing new beside it. Started again with news.txt and a line typed,
Ctrl+Q and Return (the default button, Save) write news.txt with the typed line and end the program."""
from beside_script import expect_script_kept, folder_names, open_script, script_in_own_folder, type_at_end

SCRIPT = b"The weather today is mild.\n"
TYPED = "Tonight: rain."


def ask_to_quit(j):
    j.key("ctrl+q")
    return j.question("changes that are not saved", "news.txt")


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    j.step("open the script and type a line")
    folder = open_script(j, script, "The weather today is mild.")
    type_at_end(j, TYPED)

    j.step("quit, and Escape cancels")
    ask = ask_to_quit(j)
    j.save_shot("question")
    j.key("Escape")
    j.wait_closed(ask, "the question to close")
    j.settle()
    j.check_running()
    j.expect([w.xid for w in j.shown_windows()] == [j.prompter.xid], "the prompter alone on the screen",
             j.describe)
    expect_script_kept(j, script, SCRIPT, folder)
    j.wait_text(TYPED, j.prompter.rect, timeout=10)

    j.step("quit, and Ctrl+D does not save")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    ask = ask_to_quit(j)
    j.key("ctrl+d")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "news.txt as it was after Don't Save")
    j.expect(folder_names(script.parent) == folder, f"nothing new beside news.txt (only {folder})",
             lambda: f"the folder holds {folder_names(script.parent)}")

    j.step("start again, type, quit, and Return saves")
    open_script(j, script, "The weather today is mild.")
    type_at_end(j, TYPED)
    ask_to_quit(j)
    j.key("Return")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT + TYPED.encode(), "news.txt saved with the typed line")
