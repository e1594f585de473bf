"""The operator's scroll monitor: while a mirrored script is prompted, Ctrl+Shift+M opens the scroll monitor,
a small window showing the script the right way round. As the prompter scrolls the monitor's text moves
with it, and it shows at its top the line at the top of the prompter, also after H sends the script back to
its start. Escape closes it with the prompting; the next F2 brings it back."""
from PIL import ImageChops, ImageOps
from harness import SCREEN, SCREEN_HEIGHT, SCREEN_WIDTH, Rect, numbered_script


def monitor_text_area(monitor):
    r = monitor.rect
    return Rect(r.x, r.y, r.w - 16, r.h - 4)


def first_line(numbers):
    """The first of a run of the script's lines as read: each line below it counts its way back to the first,
    and most of them agree. The monitor marks the line at the cue with an arrow, which may make its number
    read wrong ("Line 028" as "Line 026") when that line stands at the top."""
    if not numbers:
        return None
    firsts = [n - i for i, n in enumerate(numbers[:6])]
    return max(firsts, key=lambda first: (firsts.count(first), -firsts.index(first)))


def top_lines(j, monitor):
    """The first script line the mirrored prompter shows (read beside the monitor, turned round) and the
    first the monitor shows."""
    beside = Rect(monitor.frame.right + 10, 0, SCREEN_WIDTH - monitor.frame.right - 10, SCREEN_HEIGHT)
    prompter = j.line_numbers(beside, ImageOps.mirror(j.shot(beside)), anywhere=True)
    shown = j.line_numbers(monitor_text_area(monitor), anywhere=True)
    return first_line(prompter), first_line(shown)


def agree(j, monitor, what):
    """Waits for the monitor's top line to be the prompter's, within two lines: the top line of either may be
    too cut to read, and the arrow at the cue may make the monitor's run of numbers read one off. Returns
    both."""
    seen = []

    def check():
        seen.append(top_lines(j, monitor))
        p, m = seen[-1]
        return p is not None and m is not None and abs(p - m) <= 2 and (p, m)

    return j.wait_until(check, what, saw=lambda: f"(prompter, monitor) top lines {seen[-3:]}")


def run(j):
    j.start_script("evening.txt", numbered_script(300, "of the evening"), shows="Line 001 of the evening")
    j.menu("Windows", "Mirror Left to Right")
    j.settle()

    j.step("F2 and the scroll monitor")
    j.key("F2")
    j.wait_window("evening.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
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
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window("evening.txt - Scrolling (paused)")
    monitor = j.wait_window("Scroll Monitor")
    j.wait_text("Line 001 of the evening", monitor_text_area(monitor))
