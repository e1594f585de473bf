"""A macro that opens and closes five tool windows over and over is stopped by Escape, and by Scroll >
Macros > Stop Running Macros: a new macro in the macro editor (Scroll > Macros > New Macro) opens Bookmarks,
the Media Queue, Text Merge, Hypertext and the Macro Monitor one after another, closes them again and jumps
back to its start. Run with the editor's Test button, the windows come and go. Escape, pressed the moment a
window has just come up, ends the loop: the windows on the screen stay as they are from then on, and the
script takes keys again ("Done. " typed at its caret and a quick save write it in front of the script). Run
again, the loop leaves the menus in reach: Scroll > Macros > Stop Running Macros, chosen from the prompter's
menu bar while the windows come and go, ends it the same way."""
from macro_editor import new_macro, test_button
from macro_loops import LOOP, escape_stops_the_loop, expect_still, wait_coming_and_going

SCRIPT = b"Good evening.\n"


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

    escape_stops_the_loop(j)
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
