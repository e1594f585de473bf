"""A movie opened with File > Open is shown whole: with news.txt open, Ctrl+O and a wide movie (1280 x 720,
wider than the place it gets) chosen in the open dialog: it plays at the prompter's right, scaled down whole
in its own proportions (16:9), clear of the window's edges, and the script's lines read in full beside it."""
from harness import Rect
from media_place import LINES, make_movie, moves, saturated, strong_box, text_beside


def run(j):
    movie = make_movie(j, "wide.mp4", 60, "1280x720")
    j.start_script("news.txt", LINES, shows="Line 001")
    r = j.prompter.rect

    j.step("File > Open: the movie")
    j.key("ctrl+o")
    dialog = j.wait_window(lambda t: "open" in t.lower(), what="the open dialog")
    title = dialog.title
    j.file_dialog(movie, title=title)
    j.wait_no_window(title)

    j.step("it plays whole beside the script")
    inside = Rect(r.x, r.y + 30, r.w, r.h - 30)
    box = j.wait_until(lambda: (b := strong_box(j, inside)) and b.w > 200 and b, "the movie's pictures")
    moves(j, box)
    box = j.wait_until(lambda: strong_box(j, inside), "the movie's pictures")
    j.save_shot("movie-opened")
    j.expect(abs(box.w / box.h - 16 / 9) < 0.05, "the whole movie in its own proportions (16:9)", f"{box.w}x{box.h}")
    j.expect(box.x > r.x + r.w // 2 and box.right < r.right - 16 and box.y > r.y + 30 and box.bottom < r.bottom - 4,
             "the movie inside the prompter's right half, clear of its edges", f"its pictures at {box}, the prompter at {r}")
    beside = text_beside(r, box)
    j.wait_until(lambda: j.shows_text("Line 005 of the evening news.", beside), "a whole line of the script beside it",
                 saw=lambda: j.screen_text(beside))
    j.expect(saturated(j.shot(beside)) < 0.005, "no picture of the movie over the script's lines",
             f"{saturated(j.shot(beside)):.1%} of them in strong colours")
