"""A script opened through a symbolic link reads its links' files beside the script itself: news.txt and
sports.txt stand together in shared/, and desk/news.txt is a symbolic link to shared/news.txt. The script's
side file (beside shared/news.txt) holds a link that inserts "sports.txt" into the text as the script opens.
Started on desk/news.txt and its links allowed, the sports text comes into the script with no message that
the file is not there, and a quick save writes the script with it through the link to shared/news.txt."""
from link_files import link_list, side_file

INSERT_FILE = 17  # a link that inserts a text file at the caret
SCRIPT = b"The evening news.\nOver to sports.\n"
SPORTS = b"Sports at nine tonight.\n"


def run(j):
    shared = j.home / "shared"
    shared.mkdir()
    desk = j.home / "desk"
    desk.mkdir()
    (shared / "news.txt").write_bytes(SCRIPT)
    (shared / "sports.txt").write_bytes(SPORTS)
    first = SCRIPT.index(b"sports")
    (shared / "news.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(INSERT_FILE, first, first + 5)])),
        (b"HyDt", 128, b"sports.txt")]))
    (desk / "news.txt").symlink_to(shared / "news.txt")

    j.step("open the script through the link and let its links run")
    j.start(desk / "news.txt", wait_title="news.txt")
    j.question("not made with this copy", timeout=20)
    j.answer("Allow")

    j.step("the sports text comes in, with no message")
    j.wait_text("Sports at nine tonight.", j.prompter.rect)
    j.settle(quiet=1.0)
    j.expect(not j.shows_text("is not there"), "no message that sports.txt is not there",
             lambda: j.screen_text())
    j.save_shot("inserted")

    j.step("a quick save writes it through the link")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    stamp = j.file_stamp(shared / "news.txt")
    j.key("ctrl+shift+s")
    j.wait_file_written(shared / "news.txt", stamp, lambda b: SPORTS.strip() in b and b"evening news" in b,
                        what="the quick save to write shared/news.txt with the sports text")
    j.expect((desk / "news.txt").is_symlink(), "desk/news.txt still a link to the script")
    j.expect_bytes(shared / "sports.txt", SPORTS, "sports.txt unchanged")
    j.check_running()
