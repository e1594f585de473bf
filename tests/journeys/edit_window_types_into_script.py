"""Writing in the edit window: Windows > Edit Window opens the script in a window of its own; words typed
at its start and its end show there, and in the prompter when F2 starts prompting (at the end, where the
editing was; H goes to the start). Ctrl+Shift+S writes them into the script, the rest of its bytes as they
were. Closing the edit window puts the prompter back in its window, and typing goes into the prompter again."""
from harness import SCREEN, SCREEN_WIDTH, Rect, numbered_script


def run(j):
    original = numbered_script(120, "of the weather")
    script = j.start_script("weather.txt", original, shows="Line 001 of the weather")
    window = j.prompter.rect

    j.step("open the edit window")
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    j.wait_keys_in(editor, "the edit window to have the keys")
    j.wait_text("Line 001 of the weather", editor.rect)

    j.step("type at its start and its end")
    j.key("ctrl+Home")
    j.type("Breaking story here. ")
    j.wait_text("Breaking story here. Line 001 of the weather", editor.rect)
    j.key("ctrl+End")
    j.type("Closing words tonight.")
    j.wait_text("Closing words tonight.", editor.rect)
    j.save_shot("typed")

    j.step("F2: the prompter shows the new words")
    j.key("F2")
    j.wait_window("weather.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame) and j.shown_windows()[-1].xid == j.prompter.xid,
                 "the prompter over the whole screen, in front")
    # Prompting starts where the editing was: at the end.
    j.wait_text("Closing words tonight.", SCREEN)
    j.save_shot("prompting-the-end")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("h")
    j.wait_text("Breaking story here. Line 001 of the weather", Rect(0, 0, SCREEN_WIDTH, 200))
    j.save_shot("prompting-the-start")
    j.key("Escape")
    j.wait_window(lambda t: t == "Edit Window")
    j.wait_keys_in(editor, "the edit window to have the keys again")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = ("Breaking story here. " + original + "Closing words tonight.").encode()
    j.wait_file(script, lambda data: data == want, "the script with the words typed at its start and end")

    j.step("close the edit window: the prompter takes the typing again")
    f = editor.frame
    j.click(f.right - 8, f.y + (editor.rect.y - f.y) // 2)
    j.wait_no_window("Edit Window")
    j.wait_until(lambda: j.prompter.rect == window, "the prompter back at its window",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+Home")
    j.type("Good evening. ")
    j.wait_text("Good evening. Breaking story here.", j.prompter.rect)
    j.key("ctrl+shift+s")
    want = ("Good evening. Breaking story here. " + original + "Closing words tonight.").encode()
    j.wait_file(script, lambda data: data == want, "the script with the words typed in the prompter")
