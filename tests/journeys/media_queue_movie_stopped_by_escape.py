"""Escape stops the media that play, and the script stays readable while they play: with news.txt open in
edit mode, Windows > Media Queue set to go round (Repeat) and a short movie added there: it plays over and over
in a place of its own at the prompter's right, whole and in its own proportions, and the script's lines read
in full beside it, none of them under its pictures. With the keys back in the prompter, Escape stops it: the
queue no longer names it as playing and its place shows no picture of it any more."""
from harness import Rect
from media_place import LINES, REPEAT, add_to_queue, make_movie, moves, open_queue, saturated, strong_box, text_beside

SECONDS = 8


def run(j):
    movie = make_movie(j, "clip.mp4", SECONDS, "320x240")
    j.start_script("news.txt", LINES, shows="Line 001")
    r = j.prompter.rect
    queue = open_queue(j)
    # The prompter below the media queue window, without its scroll bar.
    below = Rect(r.x, queue.frame.bottom + 10, r.w - 20, r.bottom - queue.frame.bottom - 20)

    j.step("a movie added to the media queue, set to go round, plays beside the script")
    j.click(*queue.item_center(REPEAT))
    add_to_queue(j, queue, movie)
    box = j.wait_until(lambda: (b := strong_box(j, below)) and b.w > 150 and b, "the movie's pictures in the prompter")
    j.save_shot("movie-beside-script")
    j.expect(box.x > r.x + r.w // 2 and box.right <= r.right - 16, "the movie whole, in the prompter's right half",
             f"its pictures at {box}, the prompter at {r}")
    j.expect(abs(box.w / box.h - 4 / 3) < 0.05, "the movie in its own proportions (4:3)",
             f"{box.w}x{box.h}")
    beside = text_beside(r, box)
    j.wait_until(lambda: j.shows_text("Line 005 of the evening news.", beside), "a whole line of the script beside it",
                 saw=lambda: j.screen_text(beside))
    j.expect(saturated(j.shot(beside)) < 0.005, "no picture of the movie over the script's lines",
             f"{saturated(j.shot(beside)):.1%} of them in strong colours")

    moves(j, box)

    j.step("Escape in the prompter stops it")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_until(lambda: not j.shows_text("Now playing", queue.rect), "the queue to name nothing as playing",
                 saw=lambda: j.screen_text(queue.rect))
    j.wait_until(lambda: saturated(j.shot(below)) < 0.002, "no picture of the movie left in the prompter",
                 saw=lambda: f"{saturated(j.shot(below)):.1%} of it in strong colours")
    j.wait_until(lambda: j.shows_text("Line 005 of the evening news.", beside), "the script as it was",
                 saw=lambda: j.screen_text(beside))
