"""A queue of three scripts, each set to go on to the next and to start by itself, runs through to the third:
started with F2 and Space, the first scrolls to its end, the second follows and scrolls to its end, and the
third follows, its name in the title and its words on the screen. Three scripts of three lines, short enough
to stand whole in the window and each pausing a few seconds at its end, run through just the same: each is
read to its end, its last line scrolled up to the top and its first gone before its pause shows it, and the
next follows."""
import difflib

from harness import SCREEN, Rect
from queues import queue_file

TOP = Rect(0, 0, 1000, 150)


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


def paused_at_end(j, name):
    """Waits for the short script `name` to pause at its end and returns the screen as it stood then (read
    later: the queue goes on meanwhile)."""
    j.wait_window(title_is(f"{name}.txt", " - Scrolling (paused)"), timeout=40,
                  what=f"{name}.txt to pause at its end")
    screen = j.shot()
    j.save_shot(f"end-of-{name}")
    return screen


def read_to_end(j, name, screen):
    """Checks that the short script `name` paused at its end with its last line at the top of the screen and
    its first line gone."""
    top = [text for text, _ in j.lines_of_text(TOP, screen.crop((TOP.x, TOP.y, TOP.right, TOP.bottom)))]
    last = f"{name} 003 is read here tonight."
    j.expect(any(t.split()[:2] == [name, "003"] and difflib.SequenceMatcher(None, t.lower(), last.lower()).ratio()
                 >= 0.85 for t in top),
             f"{name}.txt read to its end, its last line {last!r} at the top", f"the top reads {top}")
    j.expect(not any(t.startswith(f"{name} 001") for t in top), f"{name}.txt's first line scrolled away",
             f"the top reads {top}")


def run(j):
    long = scripts(j, ["Alpha", "Bravo", "Charlie"], 60)
    short = scripts(j, ["One", "Two", "Three"], 3)
    queue_file(j.home / "long.queue", long)
    queue_file(j.home / "short.queue", short, pause_at_end=2)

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

    screens = {}
    for name in ("One", "Two", "Three"):
        j.step(f"the short script {name}.txt pauses at its end")
        screens[name] = paused_at_end(j, name)
    for name, screen in screens.items():
        j.step(f"the short script {name}.txt was read to its end")
        read_to_end(j, name, screen)
