"""The Edit Window opened at start-up stays in front of the prompter when the window manager leaves the prompter
off the screen as it first shows it. With "Reload the last file" and "In a separate edit window" chosen in the
Preferences, the program is quit and started again; the moment the X server shows the prompter, another client
takes it off the screen again, as a busy window manager may. The program shows the prompter again where it was,
and behind the Edit Window, which keeps the keys: the script's text reads in the Edit Window's own small type,
and a word typed there shows in it, over the prompter."""
import time

from harness import Rect
from startup_settings import choose_reload_and_edit_window

TEXT = "Tonight's headlines."


def stacked(j, below, above):
    """Whether the window titled `above` stands over the one titled `below` on the screen."""
    titles = [w.title for w in j.shown_windows()]
    return below in titles and above in titles and titles.index(above) > titles.index(below)


def run(j):
    j.step("open a script and choose the start-up settings")
    j.start_script("news.txt", (TEXT + "\n").encode(), shows=TEXT)
    choose_reload_and_edit_window(j)
    j.wait_window("Edit Window", what="the edit window opened by the setting")

    j.step("quit; start again, the prompter taken off the screen as it is shown")
    j.key("ctrl+q")
    j.wait_exit()
    asked = time.monotonic()
    j.quit_expected = False
    j.app = j._spawn([str(j.program)], env=j.env, log="program.txt")
    prompter = j.wait_until(lambda: j.find_window("news.txt"), "the prompter shown at start-up", timeout=90)
    j.dpy.create_resource_object("window", prompter.xid).unmap()
    j.dpy.sync()
    print(f"  {j.step_name}: the prompter shown {time.monotonic() - asked:.2f} s after the start, then unmapped")

    j.step("the prompter back, behind the Edit Window")
    j.prompter = j.wait_window("news.txt", timeout=10, what="the program to show the prompter again")
    editor = j.wait_window("Edit Window", what="the edit window opened at start-up")
    j.settle()
    j.wait_until(lambda: stacked(j, "news.txt", "Edit Window"), "the Edit Window in front of the prompter")
    head = Rect(editor.rect.x + 2, editor.rect.y, 600, 60)
    j.wait_text(TEXT, head)
    j.save_shot("shown-again")

    j.step("a word typed goes to the Edit Window, in sight")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.type("Now ")
    j.wait_text("Now " + TEXT, head)
    j.check_running()
