"""A correction typed straight into the full-screen prompter while it scrolls editable, then taken back. The
script is prompted with Scroll > Scroll with Editable Text at 10 pixels a second and started with Space. The
operator double-clicks the typo "wether" where the prompter shows it and types "weather": the screen shows the
word mended, the text scrolling on from where it was, and a quick save (Ctrl+Shift+S) writes that correction
alone. Once saved, still scrolling, Ctrl+Z takes the typing back and a quick save writes the script byte for
byte as it was, the text scrolling on from where it was (never back where the correction was made)."""
from harness import SCREEN, Rect
from live_correction import expect_place_kept, set_pace, talent_shown
from server_clock import ServerClock

NAME = "news.txt"
LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 61)]
LINES[9] = "Line 010 the wether is mild tonight"
SCRIPT = "".join(line + "\n" for line in LINES)
MENDED = SCRIPT.replace("wether", "weather")
SPEED = 10


def shown(j):
    """What the whole screen shows, read once as its large type is read, with when the picture was taken."""
    return talent_shown(j, SCREEN)


def retype_on_screen(j, word, replacement):
    """Finds `word` where the scrolling prompter shows it, double-clicks it where it stands by the time of the
    click (the text moves on at SPEED while the picture is read, by the X server's clock) and types
    `replacement` over it."""
    clock = ServerClock(j)
    area = Rect(0, 0, SCREEN.w - 40, SCREEN.h)
    seen = {}

    def found():
        picture, taken = clock.shot(area)
        seen["words"] = [(text, r) for text, r, _ in j.read_text(area, picture, readings=1)]
        at = next((r for text, r in seen["words"] if text == word), None)
        return (at, taken) if at and at.y > 40 else None
    at, taken = j.wait_until(found, f"{word!r} on the screen",
                             saw=lambda: f"it reads {[t for t, _ in seen.get('words', [])]}")
    _, now = clock.shot(Rect(0, 0, 1, 1))
    clock.close()
    x, y = at.center
    j.click(x, round(y - SPEED * (now - taken)), count=2)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.type(replacement)


def wait_shows(j, words, what):
    seen = {}

    def shows():
        seen["shown"] = shown(j)
        return any(words in t for t in seen["shown"].texts())
    j.wait_until(shows, what, timeout=8, saw=lambda: f"it reads {seen['shown'].texts()}")
    return seen["shown"]


def run(j):
    script = j.start_script(NAME, SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, SPEED)

    j.step("Scroll with Editable Text, full screen, and Space")
    j.focus_window(j.prompter)
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(f"{NAME} - Scrolling, editable (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling, editable", what="the text scrolling editable")

    j.step("the typo double-clicked in the prompter and the word typed over it")
    before = shown(j)
    retype_on_screen(j, "wether", "weather")
    after = wait_shows(j, "weather is mild", "the mended word on the screen")
    j.save_shot("mended")
    expect_place_kept(j, before, after, SPEED)
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable", "the text still scrolling editable",
             lambda: repr(j.prompter.title))
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == MENDED.encode(),
                        what=f"{NAME} saved with the word mended and nothing else changed")

    j.step("Ctrl+Z while it scrolls and a quick save: the script as it was, the place kept")
    before = shown(j)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+z")
    stamp = j.file_stamp(script)
    j.key("ctrl+shift+s")
    j.wait_file_written(script, stamp, lambda b: b == SCRIPT.encode(), what=f"{NAME} saved as it was")
    after = shown(j)
    j.save_shot("undone")
    # The line with the typo may have gone past the top by now: where the text stands is read from the
    # numbered lines.
    expect_place_kept(j, before, after, SPEED)
    j.expect(j.prompter.title == f"{NAME} - Scrolling, editable", "the text still scrolling editable",
             lambda: repr(j.prompter.title))
