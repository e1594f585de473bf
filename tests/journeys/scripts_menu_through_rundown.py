"""Going through the rundown folder by the Scripts menu and its keys: the folder holds alpha.txt, bravo.txt and
charlie.txt, and alpha.txt is open. The Scripts menu lists the three; choosing charlie.txt there shows it, and
Ctrl+[ goes back to bravo.txt. A word typed into bravo.txt makes Ctrl+] ask first: Escape (Cancel) keeps
bravo.txt on the screen with the word, and Ctrl+] again with Return (Save) writes bravo.txt with the word
and goes on to charlie.txt. Ctrl+[ then shows bravo.txt as saved, and alpha.txt and charlie.txt are on disk
as they were."""
from questions import answer_save_question

SCRIPTS = {name: f"The {name} segment.\n".encode()
           for name in ("alpha", "bravo", "charlie")}


def shows(j, name, text=None):
    """Waits for the prompter to show the script `name`: its title and its words."""
    j.wait_window(lambda t: t == f"{name}.txt", what=f"{name}.txt shown")
    j.wait_text(text or SCRIPTS[name].decode().strip(), j.text_rect())


def run(j):
    rundown = j.home / "rundown"
    rundown.mkdir()
    for name, data in SCRIPTS.items():
        (rundown / f"{name}.txt").write_bytes(data)
    j.start(rundown / "alpha.txt", wait_title="alpha.txt")
    shows(j, "alpha")

    j.step("the Scripts menu lists the folder's scripts; charlie.txt chosen there")
    rows = j.menu_items("Scripts")
    j.expect(all(any(f"{name}.txt" in row for row in rows) for name in SCRIPTS),
             "the Scripts menu to list alpha.txt, bravo.txt and charlie.txt", f"it lists {rows}")
    j.menu("Scripts", "charlie.txt")
    shows(j, "charlie")

    j.step("Ctrl+[: back to bravo.txt")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+bracketleft")
    shows(j, "bravo")

    j.step("a word typed; Ctrl+] asks first and Escape keeps it")
    j.key("ctrl+End")
    j.type("Late news.")
    j.wait_text("Late news.", j.text_rect())
    j.key("ctrl+bracketright")
    answer_save_question(j, "Escape", "bravo.txt")
    shows(j, "bravo", "Late news.")
    j.expect_bytes(rundown / "bravo.txt", SCRIPTS["bravo"], "bravo.txt on disk as it was after Cancel")

    j.step("Ctrl+] again, Return saves and goes on to charlie.txt")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+bracketright")
    answer_save_question(j, "Return", "bravo.txt")
    shows(j, "charlie")
    saved = SCRIPTS["bravo"] + b"Late news."
    j.wait_file(rundown / "bravo.txt", lambda b: b == saved, what="bravo.txt saved with the word")

    j.step("Ctrl+[: bravo.txt as saved; the others untouched")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+bracketleft")
    shows(j, "bravo", "Late news.")
    for name in ("alpha", "charlie"):
        j.expect_bytes(rundown / f"{name}.txt", SCRIPTS[name])
