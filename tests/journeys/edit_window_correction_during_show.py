"""A correction made in the Edit Window opened with Ctrl+Shift+E during a show, on two monitors. The script is
prompted with Scroll > Scroll with Editable Text at 10 pixels a second, the prompter full screen on the talent's
monitor, and started with Space; Ctrl+Shift+E opens the Edit Window, which shows the script. The typo "wether"
is double-clicked there and "weather" typed: the talent's screen shows the word mended, the text scrolling on
from where it was (no further on than the seconds take at that pace, never back to the top, never moved to where
the correction was made), and a quick save (Ctrl+Shift+S) writes that correction alone, every other byte of the
script as it was."""
from harness import Rect
from live_correction import expect_place_kept, set_pace, talent_shown

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]

LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 41)]
LINES[9] = "Line 010 the wether is mild tonight"
SPEED = 10
SCRIPT = "".join(line + "\n" for line in LINES)
TOP = Rect(0, 0, 1400, 600)


def lines_in(j, rect):
    return [t for t, _ in j.lines_of_text(rect, j.display_shot(rect), variants=False)]


def run(j):
    script = j.start_script("news.txt", SCRIPT, shows="Line 001 the news of the evening")
    set_pace(j, SPEED)

    j.step("Scroll with Editable Text: the show, full screen on the talent's monitor")
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(lambda t: t.startswith("news.txt - Scrolling, editable"))
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on the talent's monitor {TALENT}",
                 saw=lambda: f"it is at {j.prompter.rect}")
    j.wait_until(lambda: any("wether" in t for t in lines_in(j, TALENT)), "the typo on the talent's screen")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_window("news.txt - Scrolling, editable", what="the text scrolling editable")

    j.step("Ctrl+Shift+E: the Edit Window shows the script, on the operator's monitor")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+e")
    editor = j.wait_window(lambda t: t.startswith("Edit Window"), what="the Edit Window")
    j.wait_until(lambda: editor.frame.inside(OPERATOR), "the Edit Window on the operator's monitor, clear of the talent's",
                 saw=lambda: f"its frame is {editor.frame}")
    j.settle()
    shown = {}
    # The first lines of the script, where the typo stands.
    head = Rect(editor.rect.x, editor.rect.y, 700, 320)

    def typo_in_editor():
        shown["words"] = [(text, r) for text, r, _ in j.read_text(head, j.display_shot(head))]
        return any(text == "wether" for text, _ in shown["words"])
    j.wait_until(typo_in_editor, "the script, typo and all, in the Edit Window",
                 saw=lambda: f"it reads {[t for t, _ in shown.get('words', [])]}")

    j.step("the typo mended in the Edit Window")
    before = talent_shown(j, TALENT)
    word = next(r for text, r in shown["words"] if text == "wether")
    j.click(*word.center, count=2)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.type("weather")
    j.wait_until(lambda: any("weather is mild" in t for t in lines_in(j, editor.rect)), "the word mended in the Edit Window")

    j.step("the talent's screen shows the correction")
    seen = {}

    def mended():
        seen["shown"] = talent_shown(j, TALENT)
        return any("weather is mild" in t for t in seen["shown"].texts())
    j.wait_until(mended, "the mended word on the talent's screen", saw=lambda: f"it reads {seen['shown'].texts()}")
    j.save_shot("mended")
    expect_place_kept(j, before, seen["shown"], SPEED)
    j.expect(j.prompter.title == "news.txt - Scrolling, editable" and j.prompter.rect == TALENT,
             "the prompter still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")

    j.step("a quick save writes that correction alone")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT.replace("wether", "weather").encode(),
                what="news.txt saved with the word mended and nothing else changed")
