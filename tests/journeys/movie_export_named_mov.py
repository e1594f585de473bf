"""The movie export offers a movie's name: with news.txt open, Scroll > Save Movie… offers a name ending in
".mov" (its type reads "Movies (*.mov)"), and taken as offered, the scroll run for a moment and ended with
Escape, it leaves one movie in the videos folder whose name ends in ".mov", so that the program itself (which
knows movies by their endings) and other programs open it as a movie."""
import re
import time

LINES = [f"Line {n:02d} of the evening news." for n in range(1, 31)]
SCRIPT = ("\n".join(LINES) + "\n").encode()


def run(j):
    shows = j.home / "shows"
    shows.mkdir()
    videos = j.home / "Videos"
    videos.mkdir()
    script = shows / "news.txt"
    script.write_bytes(SCRIPT)
    j.step("open the script")
    j.start(script, wait_title="news.txt")
    j.wait_text(LINES[0], j.text_rect())

    j.step("Save Movie")
    j.menu("Scroll", "Save Movie")
    dialog = j.wait_until(lambda: next((w for w in reversed(j.shown_windows()) if w.xid != j.prompter.xid), None),
                          "the movie's save dialog")
    j.wait_keys_in(dialog, "the keys in the save dialog")
    j.settle(quiet=0.3)
    # The offered name stands selected in the name field: End shows it as plain text to read.
    j.key("End")
    j.settle(quiet=0.3)
    j.save_shot("movie-dialog")
    text = j.screen_text(dialog.rect)

    j.step("export as offered")
    j.key("Return")
    paused = j.wait_window(re.compile(r"^news\.txt - Scrolling \(paused\)$"), what="the export's scroll, paused")
    j.wait_keys_in(paused, "the keys in the scrolling prompter")
    j.settle(quiet=0.3)
    j.key("space")
    j.wait_window(re.compile(r"^news\.txt - Scrolling$"), what="the scroll running after Space")
    started = time.monotonic()
    j.wait_until(lambda: time.monotonic() - started > 1, "a second of scroll")
    j.key("Escape")
    j.wait_window(re.compile(r"^news\.txt$"), what="the prompter editing again")
    j.settle()
    names = j.wait_until(lambda: sorted(p.name for p in videos.iterdir()), "a file in the videos folder")
    j.expect(len(names) == 1 and names[0].endswith(".mov"), 'one movie named "….mov" in the videos folder',
             f"the videos folder holds {names}")
    j.expect(re.search(r"\.\s*mov\b", text.split("Files of type")[0]), 'the dialog to offer a name ending ".mov"',
             f"it reads:\n{text}")
