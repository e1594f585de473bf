"""The movie export offers a movie's name: with news.txt open, Scroll > Save Movie… offers a name ending in
".mov" (its type reads "Movies (*.mov)"), and taken as offered, the scroll run for a moment and ended with
Escape, it leaves one movie in the videos folder whose name ends in ".mov", so that the program itself (which
knows movies by their endings) and other programs open it as a movie. Read by another program, it is the
scroll: one video stream of frames the size of the prompter's picture, a frame for each step of the scroll,
and the text moved between its first frame and its last. The scroll waits paused for a few seconds before
Space, and the movie holds none of that wait: it starts with the first frame that moves, and holds no more
frames than the time from Space to Escape can make."""
import re
import time

from beside_script import open_script, script_in_own_folder
from movies import MOST_FRAMES_A_SECOND, expect_movie, expect_moving_start, frame_size

LINES = [f"Line {n:02d} of the evening news." for n in range(1, 31)]
SCRIPT = ("\n".join(LINES) + "\n").encode()


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    videos = j.home / "Videos"
    videos.mkdir()
    j.step("open the script")
    open_script(j, script, LINES[0], at_top=True)

    j.step("Save Movie")
    j.menu("Scroll", "Save Movie")
    dialog = j.new_window({j.prompter.xid}, "the movie's save dialog")
    text = j.offered(dialog)
    j.save_shot("movie-dialog")

    j.step("export as offered")
    j.key("Return")
    paused = j.wait_window(re.compile(r"^news\.txt - Scrolling \(paused\)$"), what="the export's scroll, paused")
    j.wait_keys_in(paused, "the keys in the scrolling prompter")
    j.settle(quiet=0.3)
    size = frame_size(paused.rect)
    waited = time.monotonic()
    j.wait_until(lambda: time.monotonic() - waited > 3, "three seconds of the scroll waiting paused")
    started = time.monotonic()
    j.key("space")
    j.wait_window(re.compile(r"^news\.txt - Scrolling$"), what="the scroll running after Space")
    j.wait_until(lambda: time.monotonic() - started > 1, "a second of scroll")
    j.key("Escape")
    j.wait_window(re.compile(r"^news\.txt$"), what="the prompter editing again")
    seconds = time.monotonic() - started
    j.settle()
    names = j.wait_until(lambda: sorted(p.name for p in videos.iterdir()), "a file in the videos folder")
    j.expect(len(names) == 1 and names[0].endswith(".mov"), 'one movie named "….mov" in the videos folder',
             f"the videos folder holds {names}")

    j.step("the movie is the scroll")
    expect_movie(j, videos / names[0], size, 5, int(seconds * MOST_FRAMES_A_SECOND))
    expect_moving_start(j, videos / names[0])
    j.expect(re.search(r"\.\s*mov\b", text.split("Files of type")[0]), 'the dialog to offer a name ending ".mov"',
             f"it reads:\n{text}")
