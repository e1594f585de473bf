"""A script from someone else asks before its links act, and its links reach no further than its own folder:
letter.txt arrives in inbox/ with a side file of links that fire when it opens (a file beside it, the same
file name climbing out with "../", a full path to a file elsewhere, web links to "sftp://" and "file://"
addresses dressed up with "http" inside, and a plain web address). Opened, the program asks "Let Links
Run?"; Return, its default, refuses and nothing happens: no file is shown, no message comes up and the
desktop's opener is never called. Opened again, Escape refuses just the same. Opened a third time and Allow
clicked, the file beside the script shows in the help window, each of the two ways out is turned
down with a message, the file elsewhere never shows, and the desktop's opener gets the plain web address
and never an address of another scheme."""
from link_files import SHOW_TEXT_FILE, WEB_ADDRESS, link_list, side_file

SCRIPT = (b"Links from a friend.\n"
          b"The notes beside this letter.\n"
          b"The notes one floor up.\n"
          b"The notes at the root.\n"
          b"The shop on the other server.\n"
          b"The page on this disk.\n"
          b"The good web page.\n")
# Words no other file of the journey holds: the one beside the script and the one it may not reach.
BESIDE_WORD = "Marmalade"
ELSEWHERE_WORD = "Zanzibar"
GOOD_ADDRESS = "http://example.org/good-page"
# The question's Allow button (top, left, bottom, right in its content): only a click on it lets links run.
ALLOW_BUTTON = (90, 240, 110, 340)


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    elsewhere = j.home / "elsewhere"
    elsewhere.mkdir()
    (inbox / "notes.txt").write_text(f"{BESIDE_WORD} on toast.\n")
    secret = elsewhere / "secret.txt"
    secret.write_text(f"{ELSEWHERE_WORD} harbour.\n")
    (elsewhere / "http-page.txt").write_text(f"{ELSEWHERE_WORD} page.\n")

    def over(word, line):
        at = SCRIPT.index(line.encode())
        first = at + line.index(word)
        return first, first + len(word) - 1

    targets = [
        (SHOW_TEXT_FILE, "beside this", "notes.txt"),
        (SHOW_TEXT_FILE, "one floor up", "../elsewhere/secret.txt"),
        (SHOW_TEXT_FILE, "at the root", str(secret)),
        (WEB_ADDRESS, "other server", "sftp://http.example.org/shop"),
        (WEB_ADDRESS, "on this disk", f"file://{elsewhere}/http-page.txt"),
        (WEB_ADDRESS, "good web", GOOD_ADDRESS),
    ]
    links, texts = [], []
    for kind, words, parameter in targets:
        line = next(l for l in SCRIPT.decode().splitlines() if words in l)
        links.append((kind, *over(words, line)))
        texts.append(parameter.encode())
    script = inbox / "letter.txt"
    script.write_bytes(SCRIPT)
    side = side_file([(b"HyTx", 128, link_list(links))] +
                     [(b"HyDt", 128 + i, text) for i, text in enumerate(texts)])
    (inbox / "letter.txt.rsrc").write_bytes(side)

    # The desktop's opener is ours: it writes down what it was given.
    opened = j.home / "opened.txt"
    tools = j.home / "tools"
    tools.mkdir()
    opener = tools / "xdg-open"
    opener.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{opened}'\n")
    opener.chmod(0o755)
    j.env["PATH"] = f"{tools}:{j.env['PATH']}"

    def nothing_elsewhere_shown():
        j.expect(not j.shows_text(ELSEWHERE_WORD), f"{ELSEWHERE_WORD!r} from outside the script's folder "
                 "never on the screen", lambda: j.screen_text())

    def refuse_by_key(key, label, read_screen):
        """Opens the script and answers its question with `key`: the links must not run."""
        j.step(f"open the stranger's script and refuse its links with {label}")
        j.start(script, wait_title="letter.txt")
        question = j.question("not made with this copy")
        j.save_shot(f"asked-{label}")
        j.key(key)
        j.wait_closed(question, "the question to close")
        j.settle(quiet=1.0)
        j.save_shot(f"refused-{label}")
        j.expect(j.find_window("notes.txt") is None, f"no file shown after {label}", j.describe)
        j.expect(len([w for w in j.shown_windows() if w.xid != j.prompter.xid]) == 0,
                 f"no message and no other window after {label}", j.describe)
        if read_screen:
            # The prompter alone is shown, its text large: one reading of the screen tells that neither file's
            # words are on it.
            shown = " ".join(word for word, _, _ in j.read_text(readings=1))
            j.expect(BESIDE_WORD not in shown and ELSEWHERE_WORD not in shown,
                     f"nothing of the files the links name on the screen after {label}", shown)
        j.expect(not opened.exists(), f"the desktop's opener not called after {label}",
                 lambda: opened.read_text())
        j.key("ctrl+q")
        j.wait_exit()

    # The safe answer is the default: Return refuses, and so does Escape.
    refuse_by_key("Return", "Return", True)
    refuse_by_key("Escape", "Escape", False)

    j.step("open it again and allow its links")
    j.start(script, wait_title="letter.txt")
    question = j.question("not made with this copy")
    j.click(*question.item_center(ALLOW_BUTTON))
    j.wait_closed(question, "the question to close")

    j.step("the two ways out of the folder are turned down")
    for _ in range(2):
        # The help window may come up before the message: the message is the one titled as the program.
        note = j.question("was not opened", "only files there may be", title="Orvalis")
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
