"""On one monitor, with the Edit Window open (Ctrl+Shift+E), a show is prompted and ended with Escape, full
screen and then in the prompter's window; each time the prompter comes in front of the Edit Window (the
operator clicks into its text). Ctrl+Shift+E then brings the Edit Window forward, in front of the prompter and
with the keys, rather than closing it: a word typed shows in it."""
from harness import Rect, numbered_script
from live_scroll import prompt, prompt_paused_in_window


def stacking(j):
    return [f"{w.title} {w.frame}" for w in j.shown_windows()][::-1]


def forward_after_escape(j, editor, road):
    j.step(f"{road}: Escape ends the show")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_window("news.txt")
    j.settle()
    r = j.prompter.rect
    j.click(r.x + 40, r.y + r.h // 2)
    j.wait_until(lambda: j.shown_windows()[-1].xid == j.prompter.xid, "the prompter in front of the Edit Window",
                 saw=lambda: f"top first: {stacking(j)}")
    j.wait_keys_in(j.prompter, "the keys in the prompter")

    j.step(f"{road}: Ctrl+Shift+E brings the Edit Window forward")
    j.key("ctrl+shift+e")
    j.wait_until(lambda: [w.title for w in j.shown_windows()][-1:] == ["Edit Window"],
                 "the Edit Window open, in front of the prompter", saw=lambda: f"top first: {stacking(j)}")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+Home")
    j.type(f"{road} ")
    r = editor.rect
    j.wait_text(road, Rect(r.x, r.y, min(r.w, 500), 40))
    j.save_shot(road.replace(" ", "-"))


def run(j):
    j.start_script("news.txt", numbered_script(60, "of the news"), shows="Line 001 of the news")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.settle()

    j.step("F2: a full-screen show")
    j.focus_window(j.prompter)
    prompt(j, "news.txt", start=False)
    forward_after_escape(j, editor, "fullscreen")

    j.step("F2 and Tab: a show in the prompter's window")
    j.focus_window(j.prompter)
    prompt_paused_in_window(j, "news.txt")
    forward_after_escape(j, editor, "window")
