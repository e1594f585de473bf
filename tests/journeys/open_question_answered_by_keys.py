"""Opening another script over unsaved changes, the question answered by its keys: with news.txt (in a folder of
its own) open and a line typed, Ctrl+O asks whether to save the changes. Escape (Cancel) closes the question and
opens nothing: no file dialog, the prompter still titled news.txt with the typed line, news.txt on disk as it was.
Ctrl+O and Ctrl+D (Don't Save) bring the file dialog; Escape there opens nothing either, and the typing is still
unsaved: the prompter keeps news.txt and the typed line, and Ctrl+O asks about the changes again. Ctrl+D and
sport.txt chosen then open sport.txt in the prompter; news.txt and sport.txt on disk stay byte for byte as they
were and nothing new lands beside them."""
from beside_script import expect_script_kept, folder_names, open_script, script_in_own_folder, type_at_end

SCRIPT = b"The weather today is mild.\n"
OTHER = b"Sport: the cup final.\n"
TYPED = "Tonight: rain."


def ask_to_open(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+o")
    return j.question("changes that are not saved", "news.txt")


def expect_news_kept(j, script, folder):
    j.check_running()
    j.expect([w.xid for w in j.shown_windows()] == [j.prompter.xid], "the prompter alone on the screen",
             j.describe)
    expect_script_kept(j, script, SCRIPT, folder)
    j.wait_text(TYPED, j.prompter.rect, timeout=10)


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    other = script.parent / "sport.txt"
    other.write_bytes(OTHER)
    j.step("open the script and type a line")
    folder = open_script(j, script, "The weather today is mild.")
    type_at_end(j, TYPED)

    j.step("open another, and Escape cancels the question")
    ask = ask_to_open(j)
    j.key("Escape")
    j.wait_closed(ask, "the question to close")
    j.settle()
    expect_news_kept(j, script, folder)

    j.step("open another, Ctrl+D, and Escape in the file dialog")
    ask = ask_to_open(j)
    j.key("ctrl+d")
    dialog = j.wait_window("Choose a script", what="the file dialog")
    j.wait_keys_in(dialog, "the keys in the file dialog")
    j.key("Escape")
    j.wait_closed(dialog, "the file dialog to close")
    j.settle()
    expect_news_kept(j, script, folder)

    j.step("the typing is still unsaved: open another, Ctrl+D, choose sport.txt")
    ask_to_open(j)
    j.key("ctrl+d")
    j.file_dialog(other, title="Choose a script")
    j.prompter = j.wait_window("sport.txt")
    j.wait_text("Sport: the cup final.", j.prompter.rect)
    j.expect_bytes(script, SCRIPT, "news.txt as it was after Don't Save")
    j.expect_bytes(other, OTHER, "sport.txt as it was after opening it")
    j.expect(folder_names(script.parent) == folder, f"nothing new beside the scripts (only {folder})",
             lambda: f"the folder holds {folder_names(script.parent)}")
