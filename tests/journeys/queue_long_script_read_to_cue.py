"""A long script in a queue is read to its last line: a queue of two scripts far longer than the window, the
first set to pause 4 seconds at its end and go on to the second. Prompted full screen (F2, Space, fast), the
first scrolls on until its last line has come up to the cue at the top of the screen, not just into view at
the bottom; there it waits its end pause, still on air, and only then the second script loads and starts."""
import struct

from harness import SCREEN, numbered_script
from queues import on_air, queue_file

LINES = 50
END_PAUSE = 4


def run(j):
    scripts = []
    for name in ("Alpha", "Bravo"):
        path = j.home / f"{name}.txt"
        path.write_text(numbered_script(LINES, f"of the {name.lower()} script"))
        scripts.append(path)
    queue = j.home / "show.queue"
    queue_file(queue, scripts)
    # The first script pauses at its end before the queue goes on.
    data = bytearray(queue.read_bytes())
    struct.pack_into(">H", data, 780 + 1048, END_PAUSE)
    queue.write_bytes(bytes(data))

    j.step("the first script prompted and started")
    j.start(queue, wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.key("F2")
    j.wait_window(on_air("Alpha.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    j.wait_window(on_air("Alpha.txt", paused=False))

    j.step("the first script's end: its last line at the cue, the script still on air")
    j.wait_window(on_air("Alpha.txt", paused=True), timeout=90)
    j.settle()
    last = f"Line {LINES:03d} of the alpha script"
    place = j.wait_until(lambda: j.find_text(last, SCREEN), f"the screen to show {last!r}",
                         saw=lambda: j.screen_text(SCREEN))
    j.save_shot("first-at-its-end")
    j.expect(place.y < SCREEN.y + SCREEN.h // 3, "the last line up at the cue, in the top third of the screen",
             lambda: f"it stands at {place}, the screen is {SCREEN}")
    j.expect(not j.shows_text(f"Line 001 of the bravo script", SCREEN), "the second script not loaded yet",
             lambda: j.screen_text(SCREEN))

    j.step("after the end pause the second script loads and scrolls")
    j.wait_window(on_air("Bravo.txt", paused=False), timeout=30)
    j.key("space")
    j.wait_window(on_air("Bravo.txt", paused=True))
    j.wait_text("of the bravo script", SCREEN)
    j.save_shot("second")
