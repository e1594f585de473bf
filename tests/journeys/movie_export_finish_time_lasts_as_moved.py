"""A movie of a script paced to end at a time lasts as long as the text moved. With rehearsal.txt open, the
Scroll Control dialog set to "Finish time", 0 minutes and 10 seconds, and Scroll > Save Movie… taken as
offered, the export's scroll waits paused; Space runs it, the text moves for about ten seconds and stops at
its end, and Escape ends the export a while later. The time the text moved is read from the screen, each
picture stamped by the X server's own clock; the movie, read back by ffprobe, lasts that time within 2 %:
neither the wait before Space nor the still end after the text stopped, and no second compressed or
stretched. The program is then quit, its settings put away, and the same is done with a script of three
lines, whose text moves less than a pixel a frame: each frame still lasts its share of the time, whether or
not the text moved a whole pixel in it, and the movie lasts the time the text moved within 5 %."""
import re
import shutil
import time

from PIL import ImageChops

from finish_time import set_finish_time
from harness import Rect
from movies import probe
from server_clock import ServerClock

SECONDS = 10
# A prompter of this size makes frames the movie's encoder takes in time on a busy machine: one that cannot
# keep up holds the scroll back, frame by frame, and the screen then moves slower than the movie plays.
WIDTH, HEIGHT = 640, 400
LINES = [f"Line {n:02d} of the rehearsal, read at an even pace." for n in range(1, 31)]
# A script this short moves less than a pixel a frame in ten seconds.
SHORT = LINES[:3]
# The information strip along the prompter's foot says how long the movie holds: the text is watched above it.
FOOT = 40


def run(j):
    videos = j.home / "Videos"
    videos.mkdir()
    exported(j, videos, "rehearsal.txt", LINES, 0.02)
    j.step("quit, and the same with a script of three lines")
    # The second export is offered the first one's name: the first movie, checked, is put away.
    for movie in videos.iterdir():
        movie.unlink()
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
    # Started afresh, as the first time: the settings the first export left are not the second's.
    shutil.rmtree(j.home / ".config" / "Orvalis")
    # Moving less than a pixel a frame, its first and last steps show on the screen up to a few frames after
    # their time.
    exported(j, videos, "short.txt", SHORT, 0.05)


def exported(j, videos, name, lines, within):
    """The script `name` of `lines` paced to end in ten seconds and exported as a movie: the movie lasts as
    long as the text moved, `within` a share of it."""
    known = set(videos.iterdir())
    j.step(f"open {name} and pace it to end in ten seconds")
    j.start_script(name, "\n".join(lines) + "\n", shows=lines[0])
    set_finish_time(j, SECONDS)

    j.step("the prompter kept in a window of 640 by 400 while it scrolls")
    j.menu("Windows", "Command Window")
    command = j.wait_window("Command")
    j.settle()
    # Each line shows what it did: the prompter's new size here, and below the export's scroll in a window.
    for line in ("FullScreen off", f"SizeWindow {WIDTH} {HEIGHT} prompter"):
        j.type(line)
        j.key("Return")
    j.wait_until(lambda: j.find_window(name).rect.w == WIDTH, f"the prompter {WIDTH} wide")
    j.key("Escape")
    j.wait_closed(command)
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")

    j.step("Save Movie, as offered")
    j.menu("Scroll", "Save Movie")
    j.new_window({j.prompter.xid}, "the movie's save dialog")
    j.key("Return")
    paused = j.wait_window(re.compile("^" + re.escape(name) + r" - Scrolling \(paused\)$"),
                           what="the export's scroll, paused")
    j.wait_keys_in(paused, "the keys in the scrolling prompter")
    j.settle(quiet=0.3)
    r = paused.rect
    j.expect(r.w == WIDTH, f"the export's scroll in the prompter's window, {WIDTH} wide", f"it is {r}")
    text = Rect(r.x, r.y, min(r.w - 20, 700), r.h - FOOT)
    clock = ServerClock(j)
    still, _ = clock.shot(text)

    j.step("Space: the text moves for about ten seconds and stops")
    j.key("space")
    # Each change is dated halfway between the picture that shows it and the one before.
    last, before = still, None
    started = ended = None
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < 2.0:
        j.expect(time.monotonic() - quiet_since < SECONDS + 20, "the text to move and then stop",
                 "it went on moving" if started else "it never moved")
        picture, stamp = clock.shot(text)
        if ImageChops.difference(last, picture).getbbox():
            if started is None:
                started = (before + stamp) / 2 if before is not None else stamp
            ended = (before + stamp) / 2 if before is not None else stamp
            last, quiet_since = picture, time.monotonic()
        elif started is None:
            quiet_since = time.monotonic()
        before = stamp
    clock.close()
    moved = ended - started
    j.save_shot(f"the-end-{name}")
    print(f"  {j.step_name}: the text moved for {moved:.3f} s by the X server's clock")
    j.expect(abs(moved - SECONDS) <= 1.0, f"the text to move for about {SECONDS} s", f"it moved for {moved:.2f} s")

    j.step("Escape ends the export: the movie lasts as long as the text moved")
    j.key("Escape")
    j.wait_window(re.compile("^" + re.escape(name) + "$"), what="the prompter editing again")
    movie = j.wait_until(lambda: sorted(set(videos.iterdir()) - known), "a movie in the videos folder")[0]
    j.wait_file(movie, lambda b: b[4:8] == b"ftyp", what=f"a movie file at {movie.name}")
    streams, said = j.wait_until(lambda: (lambda s: s if s[0] else None)(probe(movie)), "ffprobe to read it")
    seconds = float(streams[0].get("duration") or 0)
    print(f"  {j.step_name}: the movie lasts {seconds:.3f} s, {streams[0].get('nb_read_frames')} frames")
    j.expect(abs(seconds - moved) <= within * moved, f"the movie to last {moved:.2f} s within {within:.0%}",
             f"it lasts {seconds:.3f} s ({(seconds / moved - 1) * 100:+.1f} %)")
