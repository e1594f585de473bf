"""Writing in the edit window: Windows > Edit Window opens the script in a window of its own; words typed
at its start and its end show there, and in the prompter when F2 starts prompting (at the end, where the
editing was; H goes to the start). Ctrl+Shift+S writes them into the script, the rest of its bytes as they
were. Closing the edit window puts the prompter back in its window, and typing goes into the prompter again."""
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Rect

FULL = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def numbered_script(count=120):
    return "".join(f"Line {i:03d} of the weather\n" for i in range(1, count + 1))


def same_rect(a, b):
    return (a.x, a.y, a.w, a.h) == (b.x, b.y, b.w, b.h)


def wait_keys_in(j, window, what):
    """Waits until the keyboard's focus is in `window`: the window manager passes it through a window of its
    own while it takes a frame off a window or puts one back, and a key pressed then is lost."""
    def focused():
        focus = j.dpy.get_input_focus().focus
        return (focus if isinstance(focus, int) else focus.id) == window.xid
    j.wait_until(focused, what)


def run(j):
    script = j.home / "weather.txt"
    original = numbered_script()
    script.write_bytes(original.encode())
    j.start(script, wait_title="weather.txt")
    j.wait_text("Line 001 of the weather", j.prompter.rect)
    window = j.prompter.rect

    j.step("open the edit window")
    j.menu("Windows", "Edit Window")
    editor = j.wait_window("Edit Window")
    wait_keys_in(j, editor, "the edit window to have the keys")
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
    j.wait_until(lambda: FULL.inside(j.prompter.frame) and j.shown_windows()[-1].xid == j.prompter.xid,
                 "the prompter over the whole screen, in front")
    # Prompting starts where the editing was: at the end.
    j.wait_text("Closing words tonight.", FULL)
    j.save_shot("prompting-the-end")
    j.key("h")
    j.wait_text("Breaking story here. Line 001 of the weather", Rect(0, 0, SCREEN_WIDTH, 200))
    j.save_shot("prompting-the-start")
    j.key("Escape")
    j.wait_window(lambda t: t == "Edit Window")
    wait_keys_in(j, editor, "the edit window to have the keys again")

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = ("Breaking story here. " + original + "Closing words tonight.").encode()
    j.wait_file(script, lambda data: data == want, "the script with the words typed at its start and end")

    j.step("close the edit window: the prompter takes the typing again")
    f = editor.frame
    j.click(f.right - 8, f.y + (editor.rect.y - f.y) // 2)
    j.wait_no_window("Edit Window")
    j.wait_until(lambda: same_rect(j.prompter.rect, window), "the prompter back at its window",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    wait_keys_in(j, j.prompter, "the prompter to have the keys")
    j.key("ctrl+Home")
    j.type("Good evening. ")
    j.wait_text("Good evening. Breaking story here.", j.prompter.rect)
    j.key("ctrl+shift+s")
    want = ("Good evening. Breaking story here. " + original + "Closing words tonight.").encode()
    j.wait_file(script, lambda data: data == want, "the script with the words typed in the prompter")
