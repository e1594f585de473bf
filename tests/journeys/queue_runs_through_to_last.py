"""A queue of three scripts, each set to go on to the next and to start by itself, runs through to the third:
started with F2 and Space, the first scrolls to its end, the second follows and scrolls to its end, and the
third follows, its name in the title and its words on the screen. Three scripts short enough to stand whole
in the window run through just the same: a script whose end is in view from the start still ends."""
from harness import SCREEN
from queues import queue_file


def scripts(j, names, lines):
    """Writes one script a name into the home folder, each of `lines` lines "<Name> 001 …"."""
    paths = []
    for name in names:
        body = "".join(f"{name} {i:03d} is read here tonight.\n" for i in range(1, lines + 1))
        path = j.home / f"{name}.txt"
        path.write_text(body)
        paths.append(path)
    return paths


def title_is(name, suffix=" - Scrolling"):
    """The prompter's title while the script `name` scrolls (paused, given that suffix)."""
    return lambda t: t.startswith(name) and t.endswith(suffix)


def run(j):
    long = scripts(j, ["Alpha", "Bravo", "Charlie"], 60)
    short = scripts(j, ["One", "Two", "Three"], 1)
    queue_file(j.home / "long.queue", long)
    queue_file(j.home / "short.queue", short)

    j.step("a queue of scripts longer than the window")
    j.start(j.home / "long.queue", wait_title="Alpha.txt")
    j.wait_text("Alpha 001", j.prompter.rect)
    window = j.prompter.rect
    j.key("F2")
    j.wait_window(title_is("Alpha.txt", " - Scrolling (paused)"))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    j.wait_window(title_is("Alpha.txt"))

    j.step("the first script goes on to the second")
    j.wait_window(title_is("Bravo.txt"), timeout=90)
    # Fast as it goes, the second script is held while the screen is read: Space pauses and goes on again.
    j.key("space")
    j.wait_window(title_is("Bravo.txt", " - Scrolling (paused)"))
    j.wait_text("Bravo", SCREEN)
    j.save_shot("long-second")
    j.key("space")
    j.wait_window(title_is("Bravo.txt"))

    j.step("the second script goes on to the third")
    j.wait_window(title_is("Charlie.txt"), timeout=90)
    j.wait_text("Charlie", SCREEN)
    j.save_shot("long-third")

    j.step("a queue of scripts that stand whole in the window")
    j.key("Escape")
    j.wait_window("Charlie.txt")
    j.wait_until(lambda: j.prompter.rect == window, "the window back at its place and size",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    j.settle()
    j.menu("File", "Open")
    j.file_dialog(j.home / "short.queue")
    j.wait_window("One.txt")
    j.wait_text("One 001", j.prompter.rect)
    j.key("F2")
    j.wait_window(title_is("One.txt", " - Scrolling (paused)"))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")

    j.step("the short scripts run through to the third")
    j.wait_window(title_is("Three.txt"), timeout=60)
    j.wait_text("Three 001", SCREEN)
    j.save_shot("short-third")
