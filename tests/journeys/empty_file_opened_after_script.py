"""An empty text file opened while a script is open becomes an empty script of its own name: with talk.txt
open ("Old words."), File > Open… chooses empty.txt (no bytes at all). The title names empty.txt, the old
words leave the screen and the prompter, in front with the keys, shows the empty script: its text bare, in
the prompter's own background; a word typed into it shows alone. Saved (Ctrl+Shift+S), the word is all
empty.txt holds, nothing of the old words, and talk.txt is as it was."""
from harness import Rect

# Pixels other than the background an empty script's text may show: its blinking caret.
CARET_PIXELS = 200


def background(j, rect):
    """The colour most of `rect` shows."""
    return max(j.shot(rect).getcolors(1 << 16))[1]


def bare(j, rect, colour):
    """How many pixels of `rect` are not `colour`."""
    return sum(n for n, c in j.shot(rect).getcolors(1 << 16) if c != colour)


def run(j):
    empty = j.home / "empty.txt"
    empty.write_bytes(b"")
    j.step("start with a script")
    talk = j.start_script("talk.txt", b"Old words.\n", shows="Old words.")
    text = j.text_rect()
    # The prompter's background, below the script's one line.
    below = Rect(text.x, text.y + text.h // 2, text.w, text.h // 2)
    colour = background(j, below)

    j.step("open the empty file")
    j.key("ctrl+o")
    j.file_dialog(empty, title="Choose a script")
    j.wait_window("empty.txt")

    def empty_script():
        return (j.shown_windows()[-1].xid == j.prompter.xid and bare(j, text, colour) <= CARET_PIXELS
                and not j.find_text("Old words", text))
    j.wait_until(empty_script, "the prompter in front showing the empty script: its text bare, in its background",
                 saw=lambda: f"windows {[w.title for w in j.shown_windows()]}; {bare(j, text, colour)} pixels of "
                             f"the text not the background {colour}, reading {j.screen_text(text)!r}")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    # A bare frame may still hide the old script: a word typed shows what the script holds.
    j.type("Fresh")
    j.wait_until(lambda: j.screen_text(text).split() == ["Fresh"], "the empty script to show the typed word alone",
                 saw=lambda: "it reads: " + j.screen_text(text))

    j.step("quick save")
    j.key("ctrl+shift+s")
    j.wait_file(empty, lambda b: b.startswith(b"Fresh") or b"Old" in b,
                what="empty.txt saved with the typed word")
    j.expect_bytes(empty, b"Fresh", "empty.txt to hold only the typed word, nothing of talk.txt")
    j.expect_bytes(talk, b"Old words.\n", "talk.txt on disk untouched")
    j.wait_window("empty.txt")
