"""Held keys never stall a queue: with Momentum ticked in the Preferences (the text slows to a pause and
speeds up again), a queue of three scripts prompted full screen. Near the end of the first, the operator holds
Right for two seconds (the key repeating, the text ever faster) and then presses Space ten times, asking for
a pause and going on five times over as the script comes to its end. The queue goes on: the second script
loads and scrolls to its end, and the third comes on air after it, each in its turn; no script file is
rewritten."""
import time

from harness import SCREEN, numbered_script
from live_scroll import EXTRAS_TAB
from queues import on_air, queue_file, read_in_turn, script_on_air

MOMENTUM = (170, 24, 188, 124)


def momentum_on(j):
    """Ticks Momentum on the Extras pane of the Preferences and closes them with OK."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(EXTRAS_TAB))
    j.wait_text("Momentum", dialog.rect)
    j.click(*dialog.item_center(MOMENTUM))
    j.settle()
    j.save_shot("momentum")
    j.key("Return")
    j.wait_no_window("Preferences")


def run(j):
    scripts = []
    texts = {}
    for name, count in (("Alpha", 16), ("Bravo", 14), ("Charlie", 60)):
        path = j.home / f"{name}.txt"
        texts[path] = numbered_script(count, f"of the {name.lower()} script").encode()
        path.write_bytes(texts[path])
        scripts.append(path)
    queue_file(j.home / "show.queue", scripts)

    j.step("the first script prompted and started")
    j.start(j.home / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    momentum_on(j)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window(on_air("Alpha.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")
    j.wait_window(on_air("Alpha.txt", paused=False))

    j.step("near the end: Right held for two seconds, then Space ten times")
    # The first script is a few lines longer than the screen: its end is seconds away.
    j._xdotool("keydown", "Right")
    time.sleep(2)
    j._xdotool("keyup", "Right")
    for _ in range(10):
        j.key("space")
        time.sleep(0.05)

    j.step("the queue goes on to the second script and through it to the third")
    names = [path.name for path in scripts]
    # The first script may have gone on already while the keys were pressed: the turns are followed from the
    # script on air.
    on = script_on_air(j.prompter.title)
    read_in_turn(j, names[names.index(on):] if on in names else names, timeout=60)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")
    j.wait_window(on_air("Charlie.txt", paused=True))
    j.wait_text("of the charlie script", SCREEN)
    j.save_shot("third")
    for path in scripts:
        j.expect_bytes(path, texts[path])
