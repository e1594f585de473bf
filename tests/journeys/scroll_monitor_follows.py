"""The operator's scroll monitor: while a mirrored script is prompted, Ctrl+Shift+M opens the scroll monitor,
a small window showing the script the right way round. As the prompter scrolls the monitor's text moves
with it, and it shows at its top the line at the top of the prompter, also after H sends the script back to
its start. Escape closes it with the prompting; the next F2 brings it back."""
import re

from PIL import ImageChops, ImageOps
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Rect

FULL = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


def numbered_script(count=300):
    return "".join(f"Line {i:03d} of the evening\n" for i in range(1, count + 1))


def lines_of_picture(j, picture):
    """The lines of text a picture shows, read the way the harness reads the screen."""
    j.shot = lambda rect=None: picture.crop((rect.x, rect.y, rect.right, rect.bottom))
    try:
        return j.lines_of_text(Rect(0, 0, picture.width, picture.height))
    finally:
        del j.shot


def script_lines(lines):
    return [int(m.group(1)) for m in (re.search(r"Line\s+(\d{3})\s+of", t) for t, _ in lines) if m]


def monitor_text_area(monitor):
    r = monitor.rect
    return Rect(r.x, r.y, r.w - 16, r.h - 4)


def top_lines(j, monitor):
    """The first script line the mirrored prompter shows (read beside the monitor, turned round) and the
    first the monitor shows."""
    beside = Rect(monitor.frame.right + 10, 0, SCREEN_WIDTH - monitor.frame.right - 10, SCREEN_HEIGHT)
    prompter = script_lines(lines_of_picture(j, ImageOps.mirror(j.shot(beside))))
    shown = script_lines(j.lines_of_text(monitor_text_area(monitor)))
    return (prompter[0] if prompter else None), (shown[0] if shown else None)


def agree(j, monitor, what):
    """Waits for the monitor's top line to be the prompter's (or the one after, as the top line of either
    may be too cut to read) and returns it."""
    seen = []

    def check():
        seen.append(top_lines(j, monitor))
        p, m = seen[-1]
        return p is not None and m is not None and abs(p - m) <= 1 and (p, m)

    return j.wait_until(check, what, saw=lambda: f"(prompter, monitor) top lines {seen[-3:]}")


def wait_keys_in(j, window, what):
    """Waits until the keyboard's focus is in `window`: the window manager passes it through a window of its
    own while it takes a frame off a window or puts one back, and a key pressed then is lost."""
    def focused():
        focus = j.dpy.get_input_focus().focus
        return (focus if isinstance(focus, int) else focus.id) == window.xid
    j.wait_until(focused, what)


def run(j):
    script = j.home / "evening.txt"
    script.write_bytes(numbered_script().encode())
    j.start(script, wait_title="evening.txt")
    j.wait_text("Line 001 of the evening", j.prompter.rect)
    j.menu("Windows", "Mirror Left to Right")
    j.settle()

    j.step("F2 and the scroll monitor")
    j.key("F2")
    j.wait_window("evening.txt - Scrolling (paused)")
    j.wait_until(lambda: FULL.inside(j.prompter.frame), "the prompter to cover the screen")
    wait_keys_in(j, j.prompter, "the prompter to have the keys")
    j.key("ctrl+shift+m")
    monitor = j.wait_window("Scroll Monitor")
    j.wait_text("Line 001 of the evening", monitor_text_area(monitor))
    agree(j, monitor, "the monitor and the prompter both at the first line")
    j.save_shot("monitor-open")

    j.step("scroll: the monitor's text moves with the prompter's")
    j.key("space")
    j.wait_window(lambda t: t == "evening.txt - Scrolling")
    j.key("9")
    before = j.shot(monitor_text_area(monitor))
    j.wait_until(lambda: ImageChops.difference(before, j.shot(monitor_text_area(monitor))).getbbox(),
                 "the monitor's text to move while the prompter scrolls")
    j.wait_until(lambda: (top_lines(j, monitor)[0] or 0) >= 25, "the prompter to get past line 25")
    j.key("space")
    j.wait_window("evening.txt - Scrolling (paused)")
    j.settle()
    j.save_shot("paused-further-on")
    p, m = agree(j, monitor, "the monitor to show at its top the prompter's top line")
    j.expect(p >= 25, "the prompter past line 25", f"its top line is {p}")

    j.step("H: both back at the start")
    j.key("h")
    j.settle()
    p, m = agree(j, monitor, "the monitor to follow the prompter back to the start")
    j.expect(p <= 2 and m <= 2, "both at the first lines", f"the prompter at {p}, the monitor at {m}")

    j.step("Escape closes the monitor; F2 brings it back")
    j.key("Escape")
    j.wait_window(lambda t: t == "evening.txt")
    j.wait_no_window("Scroll Monitor")
    wait_keys_in(j, j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window("evening.txt - Scrolling (paused)")
    monitor = j.wait_window("Scroll Monitor")
    j.wait_text("Line 001 of the evening", monitor_text_area(monitor))
