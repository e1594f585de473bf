"""A live correction from the operator's screen: two monitors, the talent's at the left (the primary one, where
the prompter opens) and the operator's at the right. The script is open, its pace set slow in the Scroll
Control dialog (Ctrl+K, 10 pixels a second), with the Edit Window beside it (Windows > Edit Window), dragged
onto the operator's monitor; Scroll > Scroll with Editable Text takes the prompter full screen on the
talent's monitor and Space scrolls it. The operator finds the typo "wether" in
the Edit Window, double-clicks it and types "weather": the talent's screen shows the word mended at once,
while the text scrolls on from where it was (the line at the top no further on than the seconds of typing
take at that pace), and a quick save from the Edit Window (Ctrl+Shift+S) writes the mended script,
the rest of it as it was."""
from harness import Rect
from live_correction import (MONITORS, OPERATOR, TALENT, edit_window_on_operator, expect_place_kept,
                             retype_word_in_editor, scroll_editable, set_pace, talent_lines, talent_shown)

LINES = [f"Line {i:03d} the news of the evening" for i in range(1, 61)]
LINES[7] = "Line 008 the wether is mild tonight"
SCRIPT = "".join(line + "\n" for line in LINES)
# Slow enough for the typo to stay in sight on the talent's screen while the Edit Window is read.
SPEED = 10


def run(j):
    script = j.start_script("news.txt", SCRIPT, shows="Line 001 the news of the evening")

    j.step(f"a slow pace set in the Scroll Control dialog: {SPEED} pixels a second")
    set_pace(j, SPEED)

    j.step("the Edit Window beside the script, dragged onto the operator's monitor")
    edit_window_on_operator(j)

    j.step("Scroll with Editable Text: the prompter full screen on the talent's monitor, scrolling slowly")
    # Keys type into the text while it scrolls editable: the speed stays as it is.
    scroll_editable(j, "news.txt")
    j.wait_until(lambda: any("wether" in t for t in talent_lines(j)), "the typo on the talent's screen",
                 saw=lambda: f"it reads {talent_lines(j)}")

    j.step("the typo mended in the Edit Window")
    editor = j.wait_window("Edit Window")
    j.expect(editor.frame.inside(OPERATOR), "the Edit Window on the operator's monitor", lambda: str(editor.frame))
    # The first lines of the script, where the typo stands, read from a picture of the operator's monitor.
    head = Rect(editor.rect.x, editor.rect.y, 700, 320)
    before = talent_shown(j)
    retype_word_in_editor(j, editor, head, "wether", "weather", "the typo in the Edit Window")
    j.display_shot(OPERATOR).save(j.out / "operator-typed.png")
    j.display_shot(TALENT).save(j.out / "talent-typed.png")
    j.wait_until(lambda: any("weather is mild" in t for t, _ in j.lines_of_text(head, j.display_shot(head),
                                                                                readings=2)),
                 "the word mended in the Edit Window")

    j.step("the talent's screen shows it at once, the place kept")
    seen = {}

    def mended():
        seen["shown"] = talent_shown(j)
        return any("weather is mild" in t for t in seen["shown"].texts())
    j.wait_until(mended, "the mended word on the talent's screen", timeout=5,
                 saw=lambda: f"it reads {seen['shown'].texts()}")
    j.save_shot("mended")
    expect_place_kept(j, before, seen["shown"], SPEED)
    j.expect(j.prompter.title == "news.txt - Scrolling, editable" and j.prompter.rect == TALENT,
             "the prompter still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")

    j.step("a quick save writes the mended script")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT.replace("wether", "weather").encode(),
                what="news.txt saved with the word mended")
