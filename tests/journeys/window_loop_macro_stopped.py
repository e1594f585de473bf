"""A macro that opens and closes five tool windows over and over is stopped by Escape, and by Scroll >
Macros > Stop Running Macros: a new macro in the macro editor (Scroll > Macros > New Macro) opens Bookmarks,
the Media Queue, Text Merge, Hypertext and the Macro Monitor one after another, closes them again and jumps
back to its start. Run with the editor's Test button, the windows come and go. Escape, pressed the moment a
window has just come up, ends the loop: the windows on the screen stay as they are from then on, and the
script takes keys again ("Done. " typed at its caret and a quick save write it in front of the script). Run
again, the loop leaves the menus in reach: Scroll > Macros > Stop Running Macros, chosen from the prompter's
menu bar while the windows come and go, ends it the same way."""
import time

from macro_editor import new_macro, test_button

SCRIPT = b"Good evening.\n"
WINDOWS = {"bookmarks": "Bookmarks", "mediaqueue": "Media Queue", "textmerge": "Text Merge",
           "hypertext": "Hypertext", "macromonitor": "Macro Monitor"}
LOOP = ("".join(f"OpenWindow {name}\n" for name in WINDOWS)
        + "".join(f"SizeWindow 0 0 {name}\n" for name in WINDOWS) + "GoTo top\n")


def tool_windows(j):
    """The loop's windows on the screen, by title, with their X windows."""
    return frozenset((w.title, w.xid) for w in j.shown_windows() if w.title in WINDOWS.values())


def wait_coming_and_going(j, what):
    """Waits until the loop's windows have changed on the screen a few times: the loop runs."""
    seen = {tool_windows(j)}
    j.wait_until(lambda: len(seen) >= 4 or seen.add(tool_windows(j)), what)


def expect_still(j, what):
    """Waits for the loop to have stopped: the loop's windows then stay as they are for a second and a half
    (a loop still running opens or closes one within a few hundredths of a second)."""
    last = tool_windows(j)
    since = time.monotonic()

    def unchanged_long_enough():
        nonlocal last, since
        now = tool_windows(j)
        if now != last:
            last, since = now, time.monotonic()
        return time.monotonic() - since >= 1.5

    j.wait_until(unchanged_long_enough, what, timeout=20,
                 saw=lambda: f"the windows still come and go: {sorted(t for t, _ in tool_windows(j))}")


def expect_keys_in_script(j, script, typed, after):
    """The script takes keys again: `typed` at the caret and a quick save write `after`."""
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    stamp = j.file_stamp(script)
    j.type(typed)
    j.key("ctrl+shift+s")
    return j.wait_file_written(script, stamp, lambda b: b == after,
                               what=f"the script saved as {after!r}")


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")

    j.step("a macro that opens and closes five windows for ever")
    editor = new_macro(j, "windows.macro", "Label top")
    j.type(LOOP)
    j.wait_text("GoTo top", editor.rect)

    j.step("test it: the windows come and go")
    j.click(*test_button(editor))
    wait_coming_and_going(j, "the five windows to come and go")
    j.save_shot("looping")

    j.step("Escape the moment a window has come up")
    known = {xid for _, xid in tool_windows(j)}

    def fresh_window():
        return next((xid for _, xid in tool_windows(j) if xid not in known), None) \
            or known.update(xid for _, xid in tool_windows(j))

    j.wait_until(fresh_window, "a window of the loop just come up")
    j.key("Escape")
    expect_still(j, "the windows to stay as they are after Escape")
    j.save_shot("stopped-by-escape")
    expect_keys_in_script(j, script, "Done. ", b"Done. " + SCRIPT)

    j.step("run it again: Stop Running Macros from the menu")
    j.focus_window(editor)
    j.wait_keys_in(editor, "the keys in the macro editor")
    j.click(*test_button(editor))
    wait_coming_and_going(j, "the five windows to come and go again")
    j.menu("Scroll", "Macros", "Stop Running Macros")
    expect_still(j, "the windows to stay as they are after Stop Running Macros")
    j.save_shot("stopped-from-menu")
    expect_keys_in_script(j, script, "Again. ", b"Done. Again. " + SCRIPT)
