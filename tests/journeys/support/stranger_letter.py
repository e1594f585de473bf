"""A letter from someone else: letter.txt in inbox/ with a side file of links that fire when it opens (a file
beside it, the same file name climbing out with "../", a full path to a file elsewhere, web links to "sftp://"
and "file://" addresses dressed up with "http" inside, and a plain web address), and a desktop opener of our
own that writes down what it is given."""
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



def write_letter(j):
    """Writes the letter, its links and the files they name; returns the script and the file the opener
    writes to."""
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

    return script, opened
