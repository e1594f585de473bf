"""No caret on the talent's display: with the caret just moved to the start of a short script (so that it
shows), F2 fills the screen with the script, and left of its first line, where the caret stood, there is only
the background, while the prompter waits and after Space once the text moves."""
from harness import Rect, numbered_script


def ink_left_of(j, line):
    """The darkest pixel of the strip left of a line of text, from the screen's edge up to the line."""
    strip = j.shot(Rect(0, line.y - 10, max(1, line.x - 2), line.h + 20)).convert("L")
    return strip.getextrema()[0]


def run(j):
    j.step("open the script")
    j.start_script("news.txt", numbered_script(8, "of the evening news"), shows="Line 001")

    j.step("move the caret to the start and prompt at once")
    j.key("End", "Home", "F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.settle()
    first = j.wait_until(lambda: j.find_text("Line 001 of the evening news", Rect(0, 0, 900, 300)),
                         "the first line at the top of the screen")
    j.save_shot("waiting")
    j.expect(ink_left_of(j, first) > 128, "nothing but the background left of the first line",
             f"a mark as dark as {ink_left_of(j, first)} there: the caret")

    j.step("Space: no caret over the moving text")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling")
    for _ in range(3):
        shown = j.numbered_lines(Rect(0, 0, 900, 400))
        for _, line in shown[:2]:
            j.expect(ink_left_of(j, line) > 128, "nothing but the background left of the moving lines",
                     f"a mark as dark as {ink_left_of(j, line)} left of a line at {line}")
