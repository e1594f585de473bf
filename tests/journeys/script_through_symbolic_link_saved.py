"""A script kept in a shared folder and opened through a symbolic link is saved where it lives, and the link
stays a link. shows/news.txt leads to ../shared/news.txt. A word typed and the quick save (Ctrl+Shift+S) write
the shared file; the link still leads there. Another program then appends a line to the shared file; a word
typed and the quick save ask first, naming the file: Return (Cancel, the default) leaves the other program's
version, and asked again, Replace writes the script as the program holds it, still into the shared file
through the link. Save As (Ctrl+S) to mine/evening.txt writes that file, leaves the shared one and the link
as they were, and the next quick save goes to evening.txt."""
import os

SCRIPT = b"Good evening.\nHere is the news.\n"
APPENDED = b"Late: the bridge is closed.\n"


def expect_link_kept(j, link, shared, want, what):
    """The link still a symbolic link leading to the shared file, which holds `want`."""
    j.expect(link.is_symlink() and os.readlink(link) == "../shared/news.txt",
             f"shows/news.txt still a link to ../shared/news.txt {what}",
             lambda: f"it is a {'link to ' + os.readlink(link) if link.is_symlink() else 'plain file'}")
    j.expect_bytes(shared, want, f"the shared file {what}")


def type_and_quick_save(j, words):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type(words)
    j.wait_text(words.strip(), j.text_rect(1100, 420))
    j.key("ctrl+shift+s")


def run(j):
    (j.home / "shared").mkdir()
    (j.home / "shows").mkdir()
    (j.home / "mine").mkdir()
    shared = j.home / "shared" / "news.txt"
    shared.write_bytes(SCRIPT)
    link = j.home / "shows" / "news.txt"
    link.symlink_to("../shared/news.txt")

    j.step("open the script through the link; a word typed and the quick save")
    j.start(link, wait_title="news.txt")
    j.wait_text("Here is the news.", j.text_rect(1100, 420))
    stamp = j.file_stamp(shared)
    type_and_quick_save(j, "Sport.")
    first = SCRIPT + b"Sport."
    j.wait_file_written(shared, stamp, lambda b: b == first, what="the quick save written into the shared file")
    expect_link_kept(j, link, shared, first, "after the quick save")

    j.step("another program appends a line; the quick save asks, Return cancels")
    with open(shared, "ab") as f:
        f.write(b"\n" + APPENDED)
    outside = first + b"\n" + APPENDED
    type_and_quick_save(j, " Weather.")
    asked = j.question("news.txt", "Another program changed this file")
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "Return to close the question")
    j.settle()
    expect_link_kept(j, link, shared, outside, "as the other program wrote it after Cancel")

    j.step("asked again, Replace writes the script through the link")
    stamp = j.file_stamp(shared)
    j.key("ctrl+shift+s")
    asked = j.question("news.txt", "Another program changed this file")
    j.answer("Replace")
    mine = first + b" Weather."
    j.wait_file_written(shared, stamp, lambda b: b == mine, what="the script written into the shared file")
    j.wait_closed(asked, "Replace to close the question")
    expect_link_kept(j, link, shared, mine, "after Replace")

    j.step("Save As (Ctrl+S) to mine/evening.txt")
    evening = j.home / "mine" / "evening.txt"
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+s")
    j.file_dialog(evening)
    j.wait_file(evening, lambda b: b == mine, what="evening.txt written by Save As")
    j.wait_window("evening.txt")
    expect_link_kept(j, link, shared, mine, "after Save As")

    j.step("the next quick save goes to evening.txt")
    stamp = j.file_stamp(evening)
    type_and_quick_save(j, " Later.")
    j.wait_file_written(evening, stamp, lambda b: b == mine + b" Later.", what="the quick save written to evening.txt")
    expect_link_kept(j, link, shared, mine, "after the quick save of evening.txt")
