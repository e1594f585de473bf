"""On one monitor, with fresh preferences, Windows > Edit Window opens the Edit Window beside the prompter, over
none of its lines (the two share the screen side by side), with the prompter still in its window; closed with
Ctrl+Shift+E and opened again from the menu, it comes back beside the prompter."""
from harness import SCREEN, numbered_script


def windows(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def beside(j, when):
    editor = j.wait_window("Edit Window", what=f"the Edit Window ({when})")
    j.settle()
    j.wait_until(lambda: j.prompter.frame != SCREEN and editor.frame.inside(SCREEN)
                 and not editor.frame.intersects(j.prompter.frame),
                 f"the Edit Window beside the prompter in its window ({when})", saw=lambda: f"top first: {windows(j)}")
    j.wait_text("Line 001 of the news", editor.rect)
    j.save_shot(when.replace(" ", "-"))
    return editor


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.step("Windows > Edit Window")
    j.menu("Windows", "Edit Window")
    editor = beside(j, "opened")

    j.step("closed by Ctrl+Shift+E, opened again from the menu")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+shift+e")
    j.wait_no_window("Edit Window")
    j.focus_window(j.prompter)
    j.menu("Windows", "Edit Window")
    beside(j, "opened again")
