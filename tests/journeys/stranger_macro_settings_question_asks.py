"""A stranger's macro handed over by a second start never answers the settings question for the operator: the
operator has one unsaved setting (Windows > Mirror Left to Right) when settings.macro arrives, holding
`ScrollInCapitals on`, `DialogAnswer 1` and `UseSettings "Large white"`. The set would replace changed
settings, so "Save the Settings?" comes up and waits for the operator, whatever answer the macro set, saying
that a running macro asks; the preferences file on disk is as it was while it waits, and after Return, which
there gives Cancel (the answer that changes nothing), and the screen shows the prompter as it was before the
macro came (no set applied, no capitals), no question or message left up."""
from PIL import ImageChops

from compiled_macros import (DIALOG_ANSWER, NUMBER, SCROLL_IN_CAPITALS, SET_NAME, SWITCH, USE_SETTINGS,
                             compiled_macro_bytes)

SCRIPT = b"Good evening.\n"
ON = 1


def stored(path):
    return path.read_bytes() if path.exists() else None


def same_picture(a, b):
    """Two pictures the same but for a caret's blink."""
    box = ImageChops.difference(a, b).getbbox()
    return box is None or (box[2] - box[0] <= 4 and box[3] - box[1] <= 90)


def run(j):
    inbox = j.home / "inbox"
    inbox.mkdir()
    macro = inbox / "settings.macro"
    macro.write_bytes(compiled_macro_bytes([
        (SCROLL_IN_CAPITALS, [(SWITCH, ON)]),
        (DIALOG_ANSWER, [(NUMBER, 1)]),
        (USE_SETTINGS, [(SET_NAME, b"Large white")]),
    ]))
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)
    prefs = j.home / ".config" / "Orvalis" / "Orvalis Preferences"

    j.step("start with the script; the operator mirrors the prompter and keeps it unsaved")
    j.start(script, wait_title="news.txt")
    j.menu("Windows", "Mirror Left to Right")
    j.settle()
    area = j.text_rect(width=4000, height=300)
    shown = j.shot(area)
    before = stored(prefs)

    j.step("a second start hands over the stranger's macro; the settings question waits for the operator")
    j.start_again(macro)
    asked = j.question("A running macro asks this", "settings were changed", "Save them", timeout=30)
    j.save_shot("asked")
    j.expect(stored(prefs) == before, "the preferences file as it was while the question waits",
             "the preferences file changed")

    j.step("Return gives Cancel, the default of a question a macro brings up: nothing is stored")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle()
    j.save_shot("cancelled")
    j.expect(stored(prefs) == before, "the preferences file as it was after Cancel", "the preferences file changed")
    others = [w.title for w in j.shown_windows() if w.xid != j.prompter.xid]
    j.expect(not others, "no question or message left beside the prompter after Cancel", others)
    j.wait_until(lambda: same_picture(shown, j.shot(area)), "the prompter shown as it was before the macro came",
                 saw=lambda: f"it reads: {j.screen_text(area)}")
    j.check_running()
