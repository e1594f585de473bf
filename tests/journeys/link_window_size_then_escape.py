"""A "Window Size" link during a show, then Escape: news.txt (saved by the program) prompted full screen, paused,
a click on its RESIZE link (400 300) makes the prompter that small; the show goes on in it. Escape puts the
prompter back in its window at its old place and size, and the text fills that window again: lines stand in
its lower part, well below the 300 pixels the link asked for, and to the right of its 400 pixels the lines read
whole."""
import re

from harness import Rect, numbered_script
from link_files import link_list, side_file

WINDOW_SIZE = 29
WORD = "RESIZE"
LINES = numbered_script(60, "of the news and the weather").splitlines()
LINES[1] = f"Line 002 {WORD} of the news and the weather"
SCRIPT = ("\n".join(LINES) + "\n").encode()


def run(j):
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)
    first = SCRIPT.index(WORD.encode())
    (j.home / "news.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(WINDOW_SIZE, first, first + len(WORD) - 1)], activation=0, styled=True)),
        (b"HyDt", 128, b"400 300")]))
    j.start(script, wait_title="news.txt")
    j.wait_text("Line 001 of the news and the weather", j.prompter.rect)
    window, framed = j.prompter.rect, j.prompter.frame

    j.step("the show, full screen, and a click on the window-size link")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    word = j.wait_text(WORD, j.prompter.rect)
    j.click(*word.center)
    j.question("not made with this copy")
    j.answer("Allow")
    j.wait_until(lambda: j.prompter.rect.w <= 420 and j.prompter.rect.h <= 320,
                 "the prompter made 400 by 300 by the link", saw=lambda: f"it is {j.prompter.rect}")
    j.wait_window("news.txt - Scrolling (paused)", what="the show going on")
    j.save_shot("small-on-air")

    j.step("Escape: the prompter back in its window, the text filling it")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: j.prompter.rect == window and j.prompter.frame == framed,
                 "the prompter back at its place and size",
                 saw=lambda: f"it is {j.prompter.rect} framed {j.prompter.frame}, it was {window} framed {framed}")
    j.settle()
    j.save_shot("editing-again")
    lower = Rect(window.x, window.y + 340, window.w, window.h - 360)
    j.expect(window.h > 420 and window.w > 520, "a window larger than the link's 400 by 300 to check in",
             f"it is {window}")
    j.wait_until(lambda: any(t.startswith("Line ") for t, _ in j.lines_of_text(lower)),
                 "lines of the text in the lower part of the window, below the link's 300 pixels",
                 saw=lambda: j.screen_text(lower))
    # A line whole, "Line NNN of the news and the weather", its end read past the link's 400 pixels.
    whole = re.compile(r"Line \d{3} of the news and the weather$")
    j.wait_until(lambda: any(whole.match(t) and r.right > window.x + 440 for t, r in j.lines_of_text(window)),
                 "a line read whole and reaching past the link's 400 pixels across the window",
                 saw=lambda: [(t, r.right - window.x) for t, r in j.lines_of_text(window)])
    j.check_running()
