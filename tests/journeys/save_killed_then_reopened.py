"""A save cut short by the program being killed leaves the script whole, and the next start clears what the
save left behind. The user opens a long script (in a folder of its own), types a word at its start and quick
saves (Ctrl+Shift+S); at a moment of the save, seen in the script's folder, the program is killed (SIGKILL),
with no chance to tidy up. Whatever moment that was, the script on disk holds either the old
text or the new one whole: never a mix, a part or nothing. The user starts the program again with the script:
it opens without a word about it, the file is as the kill left it, and beside it there is nothing but the
script and its side file, no half-written or temporary file; when the new text had reached the script's name,
its side file is the one that save wrote. The user does this twice: killed at the save's first change in the
folder, then (after typing again) just as the new text arrives under the script's name."""
import ctypes
import os
import select
import signal
import struct
import time

from harness import numbered_script

NAME = "long.txt"
# Long enough that writing it takes a while, so the kill lands while the save is under way.
OLD = numbered_script(12000, "of the long script, with words to make the line longer.").encode()

# What a save does in a folder, as inotify reports it.
IN_MODIFY, IN_ATTRIB, IN_CLOSE_WRITE, IN_MOVED_TO, IN_CREATE, IN_DELETE = 0x2, 0x4, 0x8, 0x80, 0x100, 0x200


def folder_state(folder):
    """The folder's names and each file's size, for the report."""
    state = []
    for entry in os.scandir(folder):
        try:
            state.append((entry.name, entry.stat(follow_symlinks=False).st_size))
        except FileNotFoundError:
            continue
    return sorted(state)


def folder_events(watch):
    """The (mask, name) of each inotify event waiting on the watch."""
    data = os.read(watch, 65536)
    events, at = [], 0
    while at + 16 <= len(data):
        _, mask, _, length = struct.unpack_from("iIII", data, at)
        name = data[at + 16:at + 16 + length].rstrip(b"\0").decode(errors="replace")
        events.append((mask, name))
        at += 16 + length
    return events


def save_and_kill(j, folder, when, timeout=60):
    """Quick saves and kills the program (SIGKILL) as soon as the kernel reports a change in the folder that
    `when(mask, name)` picks (a file made, written, truncated or renamed into it); returns what the folder
    held just after. While it saves the program yields the processor to anything else that wants it, so that
    on a busy machine too the kill lands at that moment of the save rather than after it."""
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    watch = libc.inotify_init1(os.O_CLOEXEC)
    j.expect(watch >= 0, "a watch on the script's folder", f"inotify_init1 failed: {ctypes.get_errno()}")
    try:
        mask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE
        j.expect(libc.inotify_add_watch(watch, bytes(folder), mask) >= 0, "a watch on the script's folder",
                 f"inotify_add_watch failed: {ctypes.get_errno()}")
        # The program's main thread, which saves, runs only when nothing else wants the processor.
        os.sched_setscheduler(j.app.pid, os.SCHED_IDLE, os.sched_param(0))
        j.key("ctrl+shift+s")
        end = time.monotonic() + timeout
        while True:
            if select.select([watch], [], [], 0.2)[0] and any(when(*e) for e in folder_events(watch)):
                break
            j.expect(time.monotonic() < end, "the save to reach the moment of the kill",
                     f"the folder holds {folder_state(folder)}")
            j.expect(j.app.poll() is None, "the program to be running while it saves",
                     f"it ended with {j.app.returncode}")
        os.kill(j.app.pid, signal.SIGKILL)
        return folder_state(folder)
    finally:
        os.close(watch)
        j.quit_expected = True
        j.wait_until(lambda: j.app.poll() is not None, "the killed program to end")


def killed_and_reopened(j, script, old, new, when):
    """A save killed at the moment `when` picks, checked, and the program started again with the script,
    checked; returns the script's text."""
    folder = script.parent
    j.step("quick save, killed at " + when.__doc__)
    seen = save_and_kill(j, folder, when)
    print(f"killed at {when.__doc__}: the folder held {seen}")
    # The side file the save had written whole, waiting to follow the text.
    built = folder / (NAME + ".rsrc.saving")
    built_side = built.read_bytes() if built.is_file() else None

    j.step("the script is the old text or the new one, whole")
    after_kill = script.read_bytes()
    j.expect(after_kill in (old, new), "the script to hold the old text or the new one whole",
             f"{len(after_kill)} bytes (old {len(old)}, new {len(new)}), starting {after_kill[:60]!r}")

    j.step("start again with the script")
    j.start(script, wait_title=NAME)
    # The caret, blinking at the start of the first line, is read as a letter of it: it goes a line down.
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Down")
    j.wait_text(after_kill[:after_kill.index(b",") + 1].decode(), j.text_rect(width=1400))
    j.settle()
    j.save_shot("reopened")
    j.expect(len(j.shown_windows()) == 1, "the script to open without a message", j.describe)

    j.step("nothing but the script and its side file beside it")
    j.expect_bytes(script, after_kill, "the script as the kill left it, untouched by opening it")
    beside = sorted(p.name for p in folder.iterdir())
    j.expect(set(beside) <= {NAME, NAME + ".rsrc"} and NAME in beside,
             "only the script and its side file in its folder", str(beside))
    if after_kill == new and built_side is not None:
        j.expect_bytes(folder / (NAME + ".rsrc"), built_side, "the side file of the new text put in place")
    return after_kill


def first_change(mask, name):
    """the save's first change in the folder"""
    return True


def script_replaced(mask, name):
    """the new text's arrival under the script's name"""
    return mask & IN_MOVED_TO and name == NAME


def type_at_start(j, typed, text):
    j.key("ctrl+Home")
    j.type(typed)
    # The script starts as the kill left it: with the words typed before, when their save landed.
    j.wait_text(typed + text.decode().split(",")[0] + ",", j.text_rect(width=1400))
    return typed.encode() + text


def run(j):
    folder = j.home / "Scripts"
    folder.mkdir()
    script = folder / NAME
    script.write_bytes(OLD)

    j.step("open the long script and type at its start")
    j.start(script, wait_title=NAME)
    j.wait_text("Line 001 of the long script,", j.text_rect(width=1400))
    new = type_at_start(j, "Edited. ", OLD)
    text = killed_and_reopened(j, script, OLD, new, first_change)

    j.step("type at the start of the reopened script")
    new = type_at_start(j, "Again. ", text)
    killed_and_reopened(j, script, text, new, script_replaced)
