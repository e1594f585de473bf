"""A window that the window manager leaves off the screen just as it is shown comes back: with a script open,
Find and Replace is opened (Ctrl+F) and, the moment the X server shows it, taken off the screen again by another
client, as a window manager still letting go of an earlier showing does. The program, which still holds the
window shown, puts it back on the screen where it was, and the keyboard's focus stays with the prompter's
frame, as at the window's first showing: the activation the window manager gives a window shown again is
handed back as at any showing."""
import time

TEXT = "Good evening and welcome."
TITLE = "Find and Replace"


def run(j):
    j.step("open a script")
    j.start_script("welcome.txt", (TEXT + "\n").encode(), shows=TEXT)
    j.wait_keys_in(j.prompter, "the keys in the prompter")

    j.step("Find and Replace shown, and taken off the screen at once")
    asked = time.monotonic()
    j.key("ctrl+f")
    window = j.wait_window(TITLE)
    place = window.rect
    shown_after = time.monotonic() - asked
    j.dpy.create_resource_object("window", window.xid).unmap()
    j.dpy.sync()
    print(f"  {j.step_name}: shown {shown_after:.2f} s after Ctrl+F, then unmapped")
    j.wait_until(lambda: j.find_window(TITLE) is None, "the window off the screen", timeout=5)

    j.step("the window back where it was")
    back = j.wait_window(TITLE, timeout=10, what="the program to show the window again")
    j.save_shot("shown-again")
    j.wait_until(lambda: back.rect == place, f"the window back at {place}", saw=lambda: f"it is at {back.rect}")

    j.step("the keyboard's focus with the prompter, as before")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys in the prompter's frame")
    j.wait_active(j.prompter, "the prompter the active window")
