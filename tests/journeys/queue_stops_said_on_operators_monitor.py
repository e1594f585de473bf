"""A queue that cannot go on says why at once on the operator's monitor, never on the talent's: on two
monitors, a queue of three whose first script has a bookmark set before the show (a change to it) runs full
screen on the talent's monitor, with the menus in their own window on the operator's and no Scroll Monitor. The
program's temporary folder cannot be made (TMPDIR names a folder that is not there), so the first script's
changes cannot be held for the show's end: at its end the first script stays on air, the next not coming, and
the menus' window says at once that the queue stops at One.txt and why, while the talent's screen shows no
question or message. No file is written."""
from held_changes import mark_before_show, questions, show_folder
from queues import on_air
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, menus_window, stacking  # noqa: F401

NAMES = ("One.txt", "Two.txt", "Three.txt")


def menus_read(j):
    menus = menus_window(j, OPERATOR)
    return " ".join(j.screen_text(menus.rect).split()) if menus else ""


def run(j):
    j.env["TMPDIR"] = str(j.home / "no-such-folder")
    folder, files = show_folder(j, NAMES, (12, 20, 20))
    j.start(folder / "show.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("a bookmark set on the first script before the show")
    mark_before_show(j)

    j.step("the show on the talent's monitor: the first script read to its end")
    full_screen_on_talent(j, "One.txt")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    j.wait_until(lambda: "queue stops" in menus_read(j).lower() and "One.txt" in menus_read(j),
                 "the menus' window to say the queue stops at One.txt", timeout=60,
                 saw=lambda: f"{stacking(j)}; the menus' window reads: {menus_read(j)}; the title is "
                 f"{j.prompter.title!r}")
    said = menus_read(j)
    j.expect("temporary folder" in said, "the menus' window saying why", said)
    j.shots += 1
    j.shot(OPERATOR).save(j.out / f"{j.shots:02d}-told.png")
    j.expect(on_air("One.txt")(j.prompter.title), "the first script still on air", repr(j.prompter.title))
    j.expect(not questions(j), "no question or message up during the show",
             lambda: f"{stacking(j)}")
    j.expect(j.find_text("queue stops", TALENT) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(TALENT))
    for name in NAMES:
        j.expect_bytes(folder / name, files[name])
