"""A script of Greek words the scripts cannot hold is asked about at once, naming the characters: with keep.txt
open and a line typed into it, File > Open… chooses greek.txt (UTF-8 "Good evening: αβγ γβα"). Before anything
of keep.txt is let go (its typing was let go with Don't Save, Ctrl+D, to come back if nothing opens), a
question says greek.txt holds characters this program cannot show, names them as they are (not as "?") and
asks whether to open it anyway. Return does not open it: keep.txt stays with its typing. Asked again, Open
Anyway opens it, its Greek letters showing as "?", and no second message follows."""
from questions import answer_save_question

GREEK = "Good evening: \u03b1\u03b2\u03b3 \u03b3\u03b2\u03b1\n"


def open_greek(j, greek):
    """File > Open… with the typing let go (Don't Save), greek.txt chosen: the window that comes up."""
    j.key("ctrl+o")
    answer_save_question(j, "ctrl+d")
    j.file_dialog(greek, title="Choose a script")
    return j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                      if w.xid != j.prompter.xid and w.title == "Orvalis"), None),
                        "the question about the characters")


def run(j):
    greek = j.home / "greek.txt"
    greek.write_bytes(GREEK.encode("utf-8"))
    j.step("start with a script and type into it")
    script = j.start_script("keep.txt", b"Keep me.\n", shows="Keep me.")
    text = j.text_rect()
    j.key("ctrl+End")
    j.type("Typed.")
    j.wait_text("Typed.", text)

    j.step("open the Greek file: the question comes at once and names the characters")
    ask = open_greek(j, greek)
    j.wait_text("cannot show", ask.rect)
    j.wait_text("Open it anyway?", ask.rect)
    j.save_shot("question")
    said = " ".join(j.screen_text(ask.rect).split())
    j.expect("greek.txt" in said.lower(), "the question to name greek.txt", f"it reads: {said}")
    j.expect("6 characters" in said, "the question to count the 6 Greek letters", f"it reads: {said}")
    # The names stand between "cannot show:" and the next sentence, drawn as the letters themselves.
    named = said.split("show:", 1)[-1].split(". ", 1)[0].strip() if "show:" in said else ""
    j.expect(named and set(named) - set("?? "), "the Greek letters named as they are, not as \"?\"",
             f"it reads: {said}")

    j.step("Return keeps the open script and its typing")
    j.key("Return")
    j.wait_until(lambda: all(w.xid != ask.xid for w in j.shown_windows()), "the question to close")
    j.wait_window("keep.txt")
    j.wait_text("Typed.", text)
    j.expect_bytes(script, b"Keep me.\n", "keep.txt on disk untouched")

    j.step("asked again, Open Anyway opens the file with \"?\" for the Greek letters")
    ask = open_greek(j, greek)
    j.answer("Open Anyway")
    j.wait_window("greek.txt")
    j.wait_text("Good evening", text)
    j.settle(quiet=0.5)
    others = [w for w in j.shown_windows() if w.xid != j.prompter.xid]
    j.expect(not others, "no second message about the characters once the user chose to open",
             lambda: f"windows shown: {[w.title for w in others]}")
