"""A script from someone else reaches no further than its own folder once its links are allowed: letter.txt
arrives in inbox/ with a side file of links that fire when it opens (a file beside it, the same file name
climbing out with "../", a full path to a file elsewhere, web links to "sftp://" and "file://" addresses
dressed up with "http" inside, and a plain web address). Opened and Allow clicked on the question, the file
beside the script shows in the help window, each of the two ways out is turned down with a message, the file
elsewhere never shows, and the desktop's opener gets the plain web address and never an address of another
scheme."""
from stranger_letter import ALLOW_BUTTON, BESIDE_WORD, ELSEWHERE_WORD, GOOD_ADDRESS, write_letter


def run(j):
    script, opened = write_letter(j)

    def nothing_elsewhere_shown():
        j.expect(not j.shows_text(ELSEWHERE_WORD), f"{ELSEWHERE_WORD!r} from outside the script's folder "
                 "never on the screen", lambda: j.screen_text())

    j.step("open the stranger's script and allow its links")
    j.start(script, wait_title="letter.txt")
    question = j.question("not made with this copy")
    j.click(*question.item_center(ALLOW_BUTTON))
    j.wait_closed(question, "the question to close")

    j.step("the two ways out of the folder are turned down")
    for way in range(2):
        # The help window may come up before the message: the message is the one titled as the program.
        note = j.question("was not opened", "only files there may be", title="Orvalis")
        j.save_shot(f"turned-down-{way + 1}")
        j.key("Return")
        j.wait_closed(note, "the message to close")
        j.expect(not [w for w in j.shown_windows() if "secret" in w.title or "http-page" in w.title],
                 "no window on a file outside the script's folder", j.describe)

    j.step("the file beside the script is shown, nothing from elsewhere")
    help_window = j.wait_window("notes.txt", what="the help window on the file beside the script")
    j.wait_text(f"{BESIDE_WORD} on toast.", help_window.rect)
    j.wait_file(opened, lambda b: GOOD_ADDRESS.encode() in b, what="the plain web address given to the opener")
    j.settle(quiet=1.0)
    j.save_shot("allowed")
    nothing_elsewhere_shown()
    j.expect(not [w for w in j.shown_windows() if "secret" in w.title or "http-page" in w.title],
             "no window on a file outside the script's folder", j.describe)

    j.step("the opener got web addresses only")
    handed = opened.read_text().splitlines()
    j.expect(GOOD_ADDRESS in handed, f"{GOOD_ADDRESS} handed to the opener as it stands", handed)
    for address in handed:
        scheme = address.split(":", 1)[0].lower()
        j.expect(scheme in ("http", "https"), "only web addresses handed to the opener", handed)
    j.check_running()
