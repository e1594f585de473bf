"""The scroll monitor follows every script of a queue whatever opened it: in a queue of two scripts, the second
coming on with its own settings set, the operator opens the monitor in a first show (Ctrl+Shift+M) and ends it
(Escape, which closes the monitor with it). The next F2 brings the monitor back by itself; as the talent reads
the first script and then the second, the monitor's text moves with the reading: two pictures of it some
seconds apart differ, and it shows lines well past the script's first."""
import time

from PIL import ImageChops

from harness import SCREEN, Rect, numbered_script
from queues import on_air, queue_file


def text_area(monitor):
    r = monitor.rect
    return Rect(r.x, r.y, r.w - 16, r.h - 4)


def moves(j, monitor, what):
    """Two pictures of the monitor's text three seconds apart differ while the text scrolls."""
    before = j.shot(text_area(monitor))
    taken = time.monotonic()
    j.wait_until(lambda: time.monotonic() - taken >= 3, "three seconds of reading")
    after = j.shot(text_area(monitor))
    j.expect(ImageChops.difference(before, after).getbbox() is not None, what,
             "the two pictures of the monitor three seconds apart are the same")


def run(j):
    scripts = []
    for name, count in (("Alpha", 30), ("Bravo", 80)):
        path = j.home / f"{name}.txt"
        path.write_text(numbered_script(count, f"of the {name.lower()} script"))
        scripts.append(path)
    queue_file(j.home / "show.queue", scripts, settings_sets=[None, "Large white text on black"])
    j.start(j.home / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)

    j.step("a first show: the monitor opened by hand, then Escape ends the show")
    j.key("F2")
    j.wait_window(on_air("Alpha.txt", paused=True))
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+shift+m")
    j.wait_window("Scroll Monitor - Alpha.txt", what="the monitor naming the first script")
    # Keys pressed while the monitor is in front steer the prompter.
    j.key("Escape")
    j.wait_no_window(lambda t: t.startswith("Scroll Monitor"))
    j.wait_window(lambda t: t.startswith("Alpha.txt") and "Scrolling" not in t, what="the show ended")

    j.step("F2: the monitor back by itself, following the first script")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    monitor = j.wait_window("Scroll Monitor - Alpha.txt", what="the monitor back by itself")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.settle()
    j.key("space", "9")
    j.wait_window(on_air("Alpha.txt", paused=False))
    moves(j, monitor, "the monitor's text moving with the first script")
    j.save_shot("monitor-first")

    j.step("the second script, with its own settings set: the monitor follows it too")
    j.wait_window(on_air("Bravo.txt", paused=False), timeout=90)
    monitor = j.wait_window("Scroll Monitor - Bravo.txt", what="the monitor naming the second script")
    moves(j, monitor, "the monitor's text moving with the second script")
    j.wait_until(lambda: any(n >= 8 for n in j.line_numbers(text_area(monitor), anywhere=True)),
                 "the monitor showing the second script's lines past its first screen", timeout=30)
    j.save_shot("monitor-second")
