"""A paused movie stays paused until the operator plays it: with news.txt open, a long movie added through
Windows > Media Queue plays beside the script. F2 prompts and Tab puts the prompter back in its window,
where the media queue shows; Pause there stops the movie's pictures. Escape goes back to edit mode: the
paused movie's picture is still shown in its place and stays still. Pause again plays it: its pictures move."""
from harness import SCREEN, Rect
from media_place import LINES, PAUSE, add_to_queue, make_movie, moves, open_queue, still_for, strong_box


def pictures(j, rect, what):
    return j.wait_until(lambda: (b := strong_box(j, rect)) and b.w > 150 and b, what)


def run(j):
    movie = make_movie(j, "clip.mp4", 120, "320x240")
    j.start_script("news.txt", LINES, shows="Line 001")
    r = j.prompter.rect
    queue = open_queue(j)
    below = Rect(r.x, queue.frame.bottom + 10, r.w - 20, r.bottom - queue.frame.bottom - 20)
    add_to_queue(j, queue, movie)
    moves(j, pictures(j, below, "the movie's pictures in the prompter"))

    j.step("F2, then Tab: prompting in the prompter's window")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter over the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter back in its window")
    queue = j.wait_window("Media Queue")
    j.settle()

    j.step("Pause in the media queue stops the movie")
    j.click(*queue.item_center(PAUSE))
    p = j.prompter.rect
    place = Rect(p.x + p.w // 2, queue.frame.bottom + 10, p.w // 2 - 20, p.bottom - queue.frame.bottom - 20)
    box = pictures(j, place, "the paused movie's picture while prompting")
    j.wait_until(lambda: still_for(j, box, 1.5), "the movie's pictures to stop moving")
    j.save_shot("paused-while-prompting")

    j.step("Escape: back in edit mode the paused movie's picture stays, still")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in its window for editing")
    queue = j.wait_window("Media Queue")
    box = pictures(j, below, "the paused movie's picture in edit mode")
    j.save_shot("paused-in-edit-mode")
    j.expect(still_for(j, box, 3), "the paused movie to stay still in edit mode", "its pictures moved")
    j.expect(j.shows_text("Now playing", queue.rect), "the queue still naming it", j.screen_text(queue.rect))

    j.step("Pause again plays it")
    j.click(*queue.item_center(PAUSE))
    moves(j, box)
