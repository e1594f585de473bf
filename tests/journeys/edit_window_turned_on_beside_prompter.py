"""On one monitor, with fresh preferences, the Preferences' "In a separate edit window" chosen (with "Reload the
last file") and taken with OK: the prompter keeps its window, its title bar above its text, rather than losing
its frame and filling the screen, and the Edit Window stands beside it, over none of its lines; quit and
started again twice, the two open side by side again."""
from harness import SCREEN, numbered_script
from startup_settings import choose_reload_and_edit_window


def windows(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()]


def side_by_side(j, when):
    editor = j.wait_window("Edit Window", what=f"the Edit Window ({when})")
    j.settle()

    def apart():
        prompter = j.prompter
        return (prompter.frame != SCREEN and prompter.rect.y > prompter.frame.y
                and editor.frame.inside(SCREEN) and not editor.frame.intersects(prompter.frame))
    j.wait_until(apart, f"the prompter in its window and the Edit Window beside it ({when})",
                 saw=lambda: f"top first: {windows(j)[::-1]}; the Edit Window covers "
                             f"{coverage(j.prompter.rect, editor.frame):.0%} of the prompter's text")
    j.wait_text("Line 001 of the news", editor.rect)
    j.save_shot(when.replace(" ", "-"))


def coverage(inner, over):
    w = min(inner.right, over.right) - max(inner.x, over.x)
    h = min(inner.bottom, over.bottom) - max(inner.y, over.y)
    return max(w, 0) * max(h, 0) / (inner.w * inner.h)


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.step("the setting turned on in the Preferences")
    choose_reload_and_edit_window(j)
    side_by_side(j, "turned on")
    for round in (1, 2):
        j.step(f"quit and start again ({round})")
        j.key("ctrl+q")
        j.wait_exit()
        j.start(wait_title=lambda t: t == "news.txt")
        side_by_side(j, f"restart {round}")
