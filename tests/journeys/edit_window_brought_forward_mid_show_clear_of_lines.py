"""On one monitor, a numbered script whose lines keep to the left part of the screen, with the Edit Window open
(Ctrl+Shift+E). F2 prompts it full screen, waiting paused, and the Edit Window falls behind the prompter.
Ctrl+Shift+E brings the Edit Window forward, with the keys, and clear of the talent's lines (every line on the
screen is still to be read and the screen has room beside them) rather than over them; the setting stays on
and the show goes on."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import prompt


def stacking(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()]


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.settle()

    j.step("F2: the show full screen, the Edit Window behind it")
    j.focus_window(j.prompter)
    prompt(j, "news.txt", start=False)
    j.settle()
    j.wait_until(lambda: [w.xid for w in j.shown_windows()][-1] == j.prompter.xid,
                 "the prompter in front of the Edit Window", saw=lambda: stacking(j))
    first = j.wait_text("Line 001 of the news", Rect(0, 0, SCREEN.w - 30, 300))
    lines = Rect(0, 0, first.right + 10, SCREEN.h)

    j.step("Ctrl+Shift+E: the Edit Window forward, clear of the talent's lines")
    j.key("ctrl+shift+e")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.settle()
    j.save_shot("edit-window-forward")
    j.expect([w.xid for w in j.shown_windows()][-1] == editor.xid, "the Edit Window in front", stacking(j))
    j.expect(not editor.frame.intersects(lines), f"the Edit Window clear of the talent's lines at {lines}",
             f"it stands at {editor.frame}")
    j.wait_window(lambda t: t.startswith("news.txt - Scrolling"))
