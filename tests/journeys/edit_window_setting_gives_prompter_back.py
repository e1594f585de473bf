"""The separate Edit Window takes nothing from the prompter for good. On one monitor, with a script open, the
Preferences' "In a separate edit window" is chosen: the Edit Window opens beside the prompter, the two sharing
the screen. With the keys in the Edit Window, Select All and Format > Size > 74 make the script's letters
larger; with the keys in the prompter, Select All and Format > Size > 36 make them smaller again. The Edit Window's close box closes it: the
prompter stands where it stood before, as wide as it was; F2 then fills the screen with the script, and Escape
brings the prompter back to its window at that whole width."""
from close_box import click_close_box
from harness import SCREEN, numbered_script
from letter_ink import letter_height
from startup_settings import SEPARATE_EDIT_WINDOW

NAME = "news.txt"


def windows(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def turn_on_edit_window(j):
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_text("At start-up:", dialog.rect)
    j.click(*dialog.item_center(SEPARATE_EDIT_WINDOW))
    j.settle()
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")


def sized(j, item, grows, before, what):
    """Select All (Ctrl+A) and Format > Size > `item` chosen from the menu bar: the letters of the prompter's
    text grow (or shrink) from `before`. Returns their new height."""
    j.key("ctrl+a")
    j.menu("Format", "Size", item)
    text = j.text_rect(width=500, height=400)
    seen = {}

    def changed():
        seen["h"] = letter_height(j, text)
        return seen["h"] is not None and (seen["h"] > before + 3 if grows else seen["h"] < before - 3)
    j.wait_until(changed, f"the script's letters {'larger' if grows else 'smaller'} than {before} px ({what})",
                 saw=lambda: f"letters {seen.get('h')} px high; top first: {windows(j)}")
    return seen["h"]


def run(j):
    j.start_script(NAME, numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.settle()
    alone = j.prompter.frame
    height = letter_height(j, j.text_rect(width=500, height=400))
    j.expect(height, "the letters of the script measured", "no \"Line\" read")

    j.step("the Edit Window turned on in the Preferences: beside the prompter")
    turn_on_edit_window(j)
    editor = j.wait_window("Edit Window")
    j.wait_until(lambda: not editor.frame.intersects(j.prompter.frame), "the Edit Window beside the prompter",
                 saw=lambda: f"top first: {windows(j)}")
    j.wait_text("Line 001 of the news", editor.rect)
    j.save_shot("beside")

    j.step("Format > Size > 74 with the keys in the Edit Window")
    j.focus_window(editor)
    j.wait_keys_in(editor, "the keys in the Edit Window")
    larger = sized(j, "74", True, height, "from the Edit Window")

    j.step("Format > Size > 36 with the keys in the prompter")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    sized(j, "36", False, larger, "from the prompter")

    j.step("the Edit Window's close box: the prompter as it stood before")
    click_close_box(j, j.wait_window("Edit Window"))
    j.wait_no_window("Edit Window")
    j.wait_until(lambda: j.prompter.frame == alone, f"the prompter back at {alone}",
                 saw=lambda: f"top first: {windows(j)}")
    j.save_shot("closed")

    j.step("F2 fills the screen; Escape brings the prompter back at its whole width")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.frame == SCREEN, "the prompter over the whole screen",
                 saw=lambda: f"top first: {windows(j)}")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == NAME)
    j.wait_until(lambda: j.prompter.frame == alone, f"the prompter back in its window at {alone}",
                 saw=lambda: f"top first: {windows(j)}")
    j.save_shot("after-escape")
