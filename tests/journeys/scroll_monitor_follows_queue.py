"""The operator's scroll monitor through a queue: with a queue of two scripts prompted (F2, Space),
Ctrl+Shift+M opens the scroll monitor. It names the script on air in its title and shows its text. When the first script ends and the queue goes on,
the monitor names and shows the second. Tab takes the prompter out of full screen and back in: the monitor,
in front with the keys, keeps them as full screen ends; hidden while the prompter covers the screen, it is
back on screen when full screen ends."""
from harness import SCREEN, Rect, numbered_script
from queues import on_air, queue_file


def text_area(monitor):
    r = monitor.rect
    return Rect(r.x, r.y, r.w - 16, r.h - 4)


def wait_monitor_shows(j, monitor, text):
    """Waits for the monitor to show `text`, read where the monitor stands at each look: it is moved clear of
    the talent's lines just after it comes up."""
    j.wait_until(lambda: j.find_text(text, text_area(monitor)), f"the monitor to show {text!r}",
                 saw=lambda: f"the monitor at {monitor.rect} reads: {j.screen_text(text_area(monitor))}")


def run(j):
    scripts = []
    for name, count in (("Alpha", 14), ("Bravo", 40)):
        path = j.home / f"{name}.txt"
        path.write_text(numbered_script(count, f"of the {name.lower()} script"))
        scripts.append(path)
    queue_file(j.home / "show.queue", scripts)

    j.step("the first script prompted, the monitor opened")
    j.start(j.home / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.key("F2")
    j.wait_window(on_air("Alpha.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+shift+m")
    monitor = j.wait_window("Scroll Monitor - Alpha.txt", what="the monitor naming the first script")
    wait_monitor_shows(j, monitor, "Line 001 of the alpha script")
    j.save_shot("monitor-first")

    j.step("the queue goes on: the monitor names and shows the second script")
    # Keys pressed while the monitor is in front steer the prompter.
    j.key("space", "9")
    j.wait_window(on_air("Bravo.txt"), timeout=45)
    monitor = j.wait_window("Scroll Monitor - Bravo.txt", what="the monitor naming the second script")
    wait_monitor_shows(j, monitor, "of the bravo script")
    j.expect(not j.shows_text("of the alpha script", text_area(monitor)), "the first script gone from the monitor",
             j.screen_text(text_area(monitor)))
    j.save_shot("monitor-second")

    j.step("out of full screen and back: the monitor comes back")
    j.key("space")
    j.wait_window(on_air("Bravo.txt", paused=True))
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter to leave full screen")
    j.wait_until(lambda: monitor.viewable, "the monitor on screen")
    # The monitor was in front with the keys before full screen ended and keeps them: the window manager's
    # activation of the prompter it frames anew is handed back. Keys typed there still steer the prompter.
    j.wait_keys_in(monitor, "the monitor, in front before, to keep the keys")
    j.key("Tab")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter to leave full screen again")
    j.wait_until(lambda: monitor.viewable, "the monitor back on screen when full screen ends")
    wait_monitor_shows(j, monitor, "of the bravo script")
    j.save_shot("monitor-back")
