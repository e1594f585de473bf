"""The edit window closed with Ctrl+W: the prompter is an ordinary window again, so prompting (F2) fills the
screen and Escape puts the prompter back in its framed window at its old place and size, as it does when the
edit window was never opened or was closed with its close box."""
from harness import SCREEN, numbered_script


def run(j):
    j.start_script("sport.txt", numbered_script(100, "of the sport"), shows="Line 001 of the sport")
    window, framed = j.prompter.rect, j.prompter.frame

    j.step("open the edit window and close it with Ctrl+W")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.wait_active(editor, "the edit window to have the keys")
    j.key("ctrl+w")
    j.wait_no_window("Edit Window")
    j.wait_until(lambda: j.prompter.rect == window, "the prompter in its window",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")

    j.step("prompt and go back to editing")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("F2")
    j.wait_window("sport.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == "sport.txt")
    j.settle()
    j.save_shot("editing-again")
    j.wait_until(lambda: j.prompter.rect == window and j.prompter.frame == framed,
                 "the prompter back in its framed window at its place and size",
                 saw=lambda: f"its frame is {j.prompter.frame}, it was {framed}")
