"""On one monitor, the operator works in the Edit Window (Ctrl+Shift+E), which stands in front of the prompter.
A click on an empty part of the prompter's menu bar leaves the Edit Window in front of the prompter, with the
keys: a word typed then goes into the Edit Window's text."""
from harness import numbered_script


def stacking(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.settle()
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+End")
    bar = j.menu_bar()

    j.step("a click on the menu bar's empty part")
    j.click(bar.right - 60, bar.y + bar.h // 2)
    j.settle()
    j.save_shot("after-click")
    j.expect(j.shown_windows()[-1].xid == editor.xid, "the Edit Window still in front of the prompter",
             f"top first: {stacking(j)}")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.type(" zebra")
    j.wait_text("zebra", editor.rect)
