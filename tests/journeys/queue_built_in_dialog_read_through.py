"""A show's queue built in the queue dialog and run through. Four scripts added one after another with the
dialog's Add… button (the one added last is selected, so the next goes after it) come out in the order they
were added: a two-line opening, shorter than the window; an RTF that fits the window; a script with a
bookmark to stop at; and a closing script. Each is set to start by itself, and all but the third to pause 5
seconds at its end. The queue is saved with File > Save Queue…, opened again and run with F2 and Space.
Each script is read to its end, in order: a short script scrolls its last line up to the top before its
pause shows it there; the bookmark stops the text with its line at the top, where the text is read when the
last line is not set to scroll up to the cue. Nothing asks to save, and no script is written on disk."""
import difflib
import struct

from harness import SCREEN, Rect
from queues import insert_script, on_air

OPENING = "Opening 001 good evening and welcome.\nOpening 002 here is the news tonight.\n"
WEATHER = ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs40 "
           + "\\par ".join(f"Weather {i:03d} {w}" for i, w in
                           enumerate(["sun in the morning", "{\\b rain} at noon", "wind in the evening",
                                      "cold at night", "fog tomorrow"], 1))
           + "\\par}")
SPORTS = "".join(f"Sports {i:03d} the results of the day.\n" for i in range(1, 9))
CLOSING = "".join(f"Closing {i:03d} thank you and good night.\n" for i in range(1, 4))
FILES = {"Opening.txt": OPENING, "Weather.rtf": WEATHER, "Sports.txt": SPORTS, "Closing.txt": CLOSING}

# Items of the queue dialog: top, left, bottom, right in its content area.
PAUSE_AT_END = (190, 330, 208, 560)
START_BY_ITSELF = (238, 330, 256, 640)
# The Extras tab of the Preferences and its "Pause at bookmarks" box.
EXTRAS_TAB = (10, 330, 32, 434)
PAUSE_AT_BOOKMARKS = (258, 24, 276, 274)

TOP = Rect(0, 0, 1000, 150)
# The last line of each script that pauses at its end, and how its first line starts.
ENDS = {"Opening.txt": ("Opening 002 here is the news tonight.", "Opening 001"),
        "Weather.rtf": ("Weather 005 fog tomorrow", "Weather 001"),
        "Closing.txt": ("Closing 003 thank you and good night.", "Closing 001")}


def queue_names(data):
    """The scripts' names a saved queue holds, in order: its data resource is found by the count of its
    header, big-endian, followed by that many 1,060-byte elements whose names stand 256 bytes in."""
    for at in range(0, max(len(data) - 780, 0)):
        count = struct.unpack_from(">I", data, at + 768)[0] if at + 772 <= len(data) else 0
        if 0 < count <= 16 and at + 780 + count * 1060 <= len(data):
            names = []
            for i in range(count):
                e = at + 780 + i * 1060 + 256
                names.append(data[e + 1:e + 1 + data[e]].decode("mac_roman", "replace"))
            if all(n in FILES for n in names):
                return names
    return []


def add_script(j, dialog, name, pause):
    insert_script(j, dialog, j.home / name)
    j.wait_active(dialog, "the queue dialog back in front")
    j.wait_text(name, Rect(dialog.rect.x + 394, dialog.rect.y + 80, 170, 22))
    j.click(*dialog.item_center(START_BY_ITSELF))
    if pause:
        j.click(*dialog.item_center(PAUSE_AT_END))
        j.settle()
        j.type("5")


def paused_at_end(j, name):
    """Waits for the script `name` to pause at its end and returns the screen as it stood then (read later:
    the show goes on meanwhile)."""
    j.wait_window(on_air(name, paused=True), timeout=40, what=f"{name} to pause at its end")
    screen = j.shot()
    j.save_shot(f"end-of-{name}")
    return screen


def ended_at_top(j, name, screen, last, first):
    """Checks that the script `name`, as it paused at its end (`screen`), showed its last line at the top and
    not its first: a script that ended unread shows its first line at the top."""
    top = [text for text, _ in j.lines_of_text(TOP, screen.crop((TOP.x, TOP.y, TOP.right, TOP.bottom)))]
    j.expect(any(alike(text, last) for text in top), f"{name} ended with its last line {last!r} at the top",
             f"the top reads {top}")
    j.expect(not any(text.startswith(first) for text in top), f"{name} scrolled its first line off the top",
             f"the top reads {top}")


def ended_with(j, name, screen, first):
    """Checks that the script `name` paused at its end with its first line gone from the whole screen."""
    shown = [text for text, _ in j.lines_of_text(SCREEN, screen)]
    j.expect(not any(text.startswith(first) for text in shown), f"{name} scrolled its first line away",
             f"the screen reads {shown}")


def alike(read, want):
    return difflib.SequenceMatcher(None, read.lower(), want.lower()).ratio() >= 0.85


def run(j):
    for name, text in FILES.items():
        (j.home / name).write_text(text)

    j.step("a bookmark on the fifth line of the sports")
    j.start(j.home / "Sports.txt", wait_title="Sports.txt")
    spot = j.wait_until(lambda: j.find_text("Sports 005", j.prompter.rect), "the fifth line")
    j.click(*spot.center)
    j.key("alt+1")
    j.key("ctrl+shift+s")
    side = j.home / "Sports.txt.rsrc"
    j.wait_file(side)
    j.settle()
    kept = {path: path.read_bytes() for path in j.home.iterdir() if path.is_file()}

    j.step("stop at bookmarks")
    j.key("ctrl+comma")
    prefs = j.wait_window("Preferences")
    j.settle()
    j.click(*prefs.item_center(EXTRAS_TAB))
    j.wait_text("Pause at bookmarks", prefs.rect)
    j.click(*prefs.item_center(PAUSE_AT_BOOKMARKS))
    j.settle()
    j.key("Return")
    j.wait_no_window("Preferences")

    j.step("four scripts added in the queue dialog, in order")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    for name, pause in (("Opening.txt", True), ("Weather.rtf", True), ("Sports.txt", False),
                        ("Closing.txt", True)):
        add_script(j, dialog, name, pause)
    j.save_shot("queue-dialog")
    j.key("Return")
    j.wait_closed(dialog)

    j.step("the queue saved and opened again")
    j.menu("File", "Save Queue…")
    j.file_dialog(j.home / "show.queue")
    saved = j.wait_file(j.home / "show.queue", lambda b: len(queue_names(b)) == 4,
                        what="the queue of four scripts saved")
    j.expect(queue_names(saved) == list(FILES), f"the scripts queued in the order added {list(FILES)}",
             f"the saved queue holds {queue_names(saved)}")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+o")
    j.file_dialog(j.home / "show.queue")
    j.wait_window(on_air("Opening.txt"))
    j.wait_text("Opening 001 good evening and welcome.", j.prompter.rect)

    j.step("run: the opening scrolls to its last line")
    j.key("F2")
    j.wait_window(on_air("Opening.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "6")
    opening = paused_at_end(j, "Opening.txt")

    j.step("the RTF follows and scrolls to its last line")
    weather = paused_at_end(j, "Weather.rtf")

    j.step("the sports stop with the bookmark's line at the top")
    j.wait_window(on_air("Sports.txt", paused=True), timeout=40, what="the bookmark to stop the sports")
    j.wait_text("Sports 005 the results of the day.", TOP)
    j.save_shot("at-the-bookmark")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space")

    j.step("the closing follows and scrolls to its last line")
    closing = paused_at_end(j, "Closing.txt")
    # The screens are read once the show is through: reading them takes longer than a pause at an end lasts
    # on a busy machine, and the queue does not wait for it.
    for name, screen in (("Opening.txt", opening), ("Weather.rtf", weather), ("Closing.txt", closing)):
        j.step(f"{name} was read to its end")
        ended_at_top(j, name, screen, *ENDS[name])
        ended_with(j, name, screen, ENDS[name][1])
    j.key("Escape")
    j.wait_window(lambda t: "Closing.txt" in t and "Scrolling" not in t)

    j.step("no script written")
    j.expect([w.title for w in j.shown_windows() if w.xid != j.prompter.xid] == [], "no question asked",
             f"windows: {[w.title for w in j.shown_windows()]}")
    for path, data in kept.items():
        j.expect_bytes(path, data)
    now = sorted(p.name for p in j.home.iterdir() if p.is_file())
    j.expect(now == sorted([p.name for p in kept] + ["show.queue"]), "no file beside the scripts but the queue",
             f"the folder holds {now}")
