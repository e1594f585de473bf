"""On one monitor, a script whose lines keep to the left part of the prompter, a word typed at its end and not
saved. F2 and Tab prompt it in the prompter's window, waiting paused. Ctrl+Q asks whether to save the changes:
the question comes up where the tool windows go, clear of the talent's lines, rather than in the middle of the
prompter over them. Escape cancels it: the show and the script stay as they were."""
from harness import Rect, numbered_script
from live_scroll import prompt_paused_in_window


def run(j):
    j.start_script("news.txt", numbered_script(40, "of the news"), shows="Line 001 of the news")
    bar = j.menu_bar()
    j.key("ctrl+End")
    j.type(" rain")
    j.wait_text("rain", j.prompter.rect)

    j.step("F2 and Tab: the script prompted in the prompter's window, paused")
    prompt_paused_in_window(j, "news.txt")
    j.settle()
    top = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 30, 200)
    first = j.wait_text("of the news", top)
    # The talent's lines: from below the menu bar to the bottom of the prompter, as wide as its top line.
    lines = Rect(j.prompter.rect.x, bar.bottom, first.right - j.prompter.rect.x + 10,
                 j.prompter.rect.bottom - bar.bottom)

    j.step("Ctrl+Q: the save question clear of the talent's lines")
    known = {w.xid for w in j.shown_windows()}
    j.key("ctrl+q")
    box = j.new_window(known, "the save question")
    j.question("Save")
    j.save_shot("question")
    j.expect(not box.frame.intersects(lines), f"the question clear of the talent's lines at {lines}",
             f"it stands at {box.frame}")

    j.step("Escape keeps the show")
    j.key("Escape")
    j.wait_closed(box)
    j.wait_window("news.txt - Scrolling (paused)")
