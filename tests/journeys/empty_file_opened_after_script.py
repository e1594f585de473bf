"""An empty text file opened while a script is open becomes an empty script of its own name: with talk.txt
open ("Old words."), File > Open… chooses empty.txt (no bytes at all). The title names empty.txt and the old
words leave the screen; a quick save then writes nothing of them into empty.txt. A word typed and saved again
is all empty.txt holds, and talk.txt is as it was."""


def run(j):
    empty = j.home / "empty.txt"
    empty.write_bytes(b"")
    j.step("start with a script")
    talk = j.start_script("talk.txt", b"Old words.\n", shows="Old words.")
    text = j.text_rect()

    j.step("open the empty file")
    j.key("ctrl+o")
    j.file_dialog(empty, title="Choose a script")
    j.wait_window("empty.txt")
    j.wait_until(lambda: not j.find_text("Old words", text), "the old script's words gone from the prompter",
                 saw=lambda: j.screen_text(text))

    j.step("quick save, then type a word and save again")
    j.key("ctrl+shift+s")
    j.type("Fresh")
    j.wait_until(lambda: j.screen_text(text).split() == ["Fresh"], "the prompter to show the typed word alone",
                 saw=lambda: "it reads: " + j.screen_text(text))
    j.key("ctrl+shift+s")
    j.wait_file(empty, lambda b: b.startswith(b"Fresh") or b"Old" in b,
                what="empty.txt saved with the typed word")
    j.expect_bytes(empty, b"Fresh", "empty.txt to hold only the typed word, nothing of talk.txt")
    j.expect_bytes(talk, b"Old words.\n", "talk.txt on disk untouched")
    j.wait_window("empty.txt")
