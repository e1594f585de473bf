"""Scrolling with editable text, mirrored and full screen: Scroll > Scroll with Editable Text fills the screen
and waits paused with the note naming Space, wholly on the screen and mirrored with the text, so that the
talent reads it in the mirror at the page's bottom right; Space starts the scroll as the note says (it types no
space into the script); a word typed while the text moves shows on the talent's screen, mirrored with the
text, before Escape (Ctrl+Shift+Space pausing it to be read); Escape goes back to editing and the script,
copied whole, starts with the word and no stray space."""
from PIL import ImageOps
from harness import SCREEN, Rect, numbered_script

NOTE = "Paused: press Space to scroll"


def plain(text):
    """Text as compared: letters and digits alone, in lower case."""
    return "".join(c for c in text.lower() if c.isalnum())


def run(j):
    j.start_script("news.txt", numbered_script(200, "of news"), shows="Line 001 of news")
    j.menu("Windows", "Mirror Left to Right")
    j.settle()

    j.step("Scroll with Editable Text: full screen and paused")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window("news.txt - Scrolling, editable (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")

    j.step("the note reads whole in the mirror, at the bottom right of the talent's page")
    # The bottom of the screen, turned round as the mirror shows it to the talent.
    bottom = Rect(0, SCREEN.h - 140, SCREEN.w, 140)
    note = {}

    def note_reads():
        note["lines"] = j.lines_of_text(bottom, ImageOps.mirror(j.shot(bottom)))
        return [r for text, r in note["lines"] if plain(text) == plain(NOTE)]

    found = j.wait_until(note_reads, f"the note {NOTE!r} read whole in the mirror", timeout=15,
                         saw=lambda: f"the mirrored bottom of the screen reads: {note.get('lines')}")
    j.save_shot("paused-note")
    j.expect(found[0].x > SCREEN.w // 2, "the note in the right half of the talent's page",
             f"the note at {found[0]}")

    j.step("Space starts the scroll, as the note says")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling, editable")

    j.step("a word typed while the text moves shows on the mirrored screen")
    j.type("Zebra ")
    # Ctrl+Shift+Space pauses it, the word still on the screen, to be read at leisure.
    j.key("ctrl+shift+space")
    j.wait_window("news.txt - Scrolling, editable (paused)")
    seen = {}

    def shows_word():
        seen["lines"] = [text for text, _ in j.lines_of_text(SCREEN, ImageOps.mirror(j.shot(SCREEN)),
                                                               readings=1)]
        return any("Zebra" in line for line in seen["lines"])

    j.wait_until(shows_word, "the typed word on the talent's screen, mirrored with the text", timeout=10,
                 saw=lambda: f"the mirrored screen reads: {seen.get('lines')}")
    j.save_shot("typed-word-shown")

    j.step("Escape, then Select All and Copy: the script starts with the word, no space before it")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a")
    j.key("ctrl+c")
    j.wait_until(lambda: j.clipboard().startswith(b"Zebra Line 001 of news"),
                 "the script copied to start with the typed word", saw=lambda: repr(j.clipboard()[:40]))
