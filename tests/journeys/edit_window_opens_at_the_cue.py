"""The Edit Window opened during a show shows the line the talent reads. With the line at the cue highlighted,
the script is prompted in the prompter's window, paused, and moved on line by line past its first screens
(Alt+Down); Ctrl+Shift+E opens the Edit Window, which shows the line at the cue, not the top of the script."""
from harness import Rect, numbered_script
from live_scroll import preferences, prompt_paused_in_window, wait_line_at_cue

NAME = "news.txt"


def run(j):
    j.start_script(NAME, numbered_script(200, "of the evening news"), shows="Line 001 of the evening news")
    preferences(j, cue="Upper third")
    prompt_paused_in_window(j, NAME)

    j.step("Alt+Down 60 times: the text, still paused, jumps on line by line past its first screens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key(*["alt+Down"] * 60)
    j.settle()
    cue = wait_line_at_cue(j, range(55, 100), "a line past the first screens at the cue")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.save_shot("paused")

    j.step("Ctrl+Shift+E: the Edit Window shows the line at the cue")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+e")
    editor = j.wait_window(lambda t: t.startswith("Edit Window"), what="the Edit Window")
    j.settle()
    shown = {}
    # Its first lines: the line at the cue stands at its top, with those after it below.
    top = Rect(editor.rect.x, editor.rect.y, editor.rect.w, min(editor.rect.h, 200))

    def cue_line_shown():
        shown["lines"] = j.line_numbers(top)
        return cue in shown["lines"]

    j.wait_until(cue_line_shown, f"line {cue}, the one at the cue, at the top of the Edit Window",
                 saw=lambda: f"it shows the lines {shown.get('lines')}")
    j.save_shot("edit-window")
    j.expect(1 not in shown["lines"], "not the top of the script", f"it shows the lines {shown['lines']}")
