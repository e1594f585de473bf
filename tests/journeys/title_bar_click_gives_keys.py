"""The keys follow the window the operator turns to, the desktop's frames included. Scroll > Macros > New Macro
opens the macro editor over the script, with the keys in its text; a click on the prompter's title bar
gives the keys back to the script (a word typed at its end shows there and not in the editor), and a click
on the editor's title bar gives them to the editor again (a word typed shows in it); Ctrl+W asks about the
editor's changed text and Ctrl+D (Don't Save) closes it. Then the command window
has the keys in its line; F2 fills the screen with the script and hides the window, Escape brings it back,
and typing goes into its line again, as before the scroll. Once it is closed, the quick-saved script
(Ctrl+Shift+S) holds only the words typed into the prompter."""
from harness import Rect
from questions import answer_save_question
from tool_windows import open_tool_window, tool_window

SCRIPT = b"Good evening.\nHere is the news.\n"


def title_bar_point(j, window):
    """A point on the title bar of `window` that no window above it covers."""
    shown = j.shown_windows()
    ids = [w.xid for w in shown]
    above = shown[ids.index(window.xid) + 1:] if window.xid in ids else []
    f, r = window.frame, window.rect
    y = f.y + max(2, (r.y - f.y) // 2)
    for x in range(f.x + 60, f.right - 60, 20):
        if not any(Rect(x, y, 1, 1).intersects(other.frame) for other in above):
            return x, y
    j.expect(False, f"a part of the {window.title} title bar in sight", f"it is covered by {above}")


def typed_in(j, editor, text):
    """The editor shows `text` typed at its end: the plain face draws the end mark close behind it, so the
    words read as one ("xray<End>")."""
    j.wait_until(lambda: text in j.screen_text(editor.rect).replace(" ", ""), f"the macro editor to show {text!r}",
                 saw=lambda: j.screen_text(editor.rect))


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news.")
    j.settle()

    j.step("the macro editor opens with the keys")
    editor = open_tool_window(j, tool_window("Macro Editor"))
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.type("xray")
    typed_in(j, editor, "xray")

    j.step("a click on the prompter's title bar gives the keys to the script")
    j.click(*title_bar_point(j, j.prompter))
    j.settle()
    j.key("ctrl+End")
    j.type(" yankee")
    j.wait_text("yankee", j.prompter.rect)
    j.expect(not j.shows_text("yankee", editor.rect), "no typing in the macro editor",
             lambda: j.screen_text(editor.rect))

    j.step("a click on the editor's title bar gives it the keys again")
    j.click(*title_bar_point(j, editor))
    j.settle()
    j.type("zulu")
    typed_in(j, editor, "xrayzulu")
    j.save_shot("editor")
    j.key("ctrl+w")
    answer_save_question(j, "ctrl+d", "macro editor")
    j.wait_until(lambda: not editor.viewable, "Ctrl+W and Don't Save to close the macro editor")

    j.step("the command window has the keys, and full screen hides it")
    command = open_tool_window(j, tool_window("Command"))
    j.type("12")
    j.key("F2")
    j.wait_window("Scrolling")
    j.wait_until(lambda: not command.viewable, "the command window hidden while the script fills the screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Escape")
    j.wait_until(lambda: command.viewable, "the command window back once the scroll stops")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys in the program")

    j.step("the keys are in the command window's line again")
    j.type(" kilo")
    j.wait_text("12 kilo", command.rect)
    j.save_shot("command")
    j.key("ctrl+w")
    j.wait_until(lambda: not command.viewable, "Ctrl+W to close the command window")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+End")
    j.type(" whiskey")
    j.wait_text("whiskey", j.prompter.rect)

    j.step("quick save")
    j.key("ctrl+shift+s")
    want = SCRIPT + b" yankee whiskey"
    j.wait_file(script, lambda b: b == want, what="the script with only the words typed into the prompter")
