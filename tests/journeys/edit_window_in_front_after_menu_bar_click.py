"""On one monitor, the operator works in the Edit Window (Ctrl+Shift+E), which stands in front of the prompter,
and uses the prompter's menu bar. The Edit Window stays in front of the prompter with the keys each time:
- after a click on an empty part of the bar: a word typed goes into the Edit Window's text;
- after a click on a menu's title, which opens the menu over both, and Escape, which closes it: a second word
  typed goes in after the first;
- after Edit > Select All chosen from the bar, which selects the Edit Window's text: Ctrl+C then copies the
  whole script with the two words on a line of their own after it."""
from harness import Rect, numbered_script

LINES = 60


def stacking(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def expect_editor_in_front(j, editor, after):
    j.expect(j.shown_windows()[-1].xid == editor.xid, f"the Edit Window still in front of the prompter {after}",
             f"top first: {stacking(j)}")
    j.wait_keys_in(editor, f"the keys in the Edit Window {after}")


def last_lines(editor):
    """The foot of the Edit Window, where the script's end shows once the caret is there."""
    r = editor.rect
    return Rect(r.x, r.y + r.h - 80, min(r.w, 400), 80)


def run(j):
    script = numbered_script(LINES, "of the news")
    j.start_script("news.txt", script, shows="Line 001 of the news")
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
    expect_editor_in_front(j, editor, "after a click on the bar's empty part")
    j.type(" zebra")
    j.wait_text("zebra", last_lines(editor))

    j.step("a click on the Windows menu's title, and Escape")
    # The menu's rows are read with it open, then Escape closes it.
    rows = j.menu_items("Windows")
    j.expect("Bookmark List" in rows and "Toolbar" in rows, "the Windows menu opened by the click on its title",
             f"it read {rows}")
    j.settle()
    j.save_shot("after-escape")
    expect_editor_in_front(j, editor, "after the menu's title was clicked and the menu closed")
    j.type(" giraffe")
    j.wait_text("zebra giraffe", last_lines(editor))

    j.step("Edit > Select All chosen from the bar")
    j.menu("Edit", "Select All")
    j.settle()
    expect_editor_in_front(j, editor, "after Edit > Select All was chosen from the bar")
    j.key("ctrl+c")
    want = script + " zebra giraffe"
    j.wait_until(lambda: (j.clipboard() or b"").decode().rstrip("\n") == want,
                 "the whole script with the two words copied from the Edit Window",
                 saw=lambda: repr((j.clipboard() or b"")[-80:]))
