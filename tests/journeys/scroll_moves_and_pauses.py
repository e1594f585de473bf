"""Prompting a script and stopping: F2 fills the screen with the script, standing still until Space starts
it; the text then moves up steadily, Space holds it still where it is, and Escape goes back to editing with
the window as it was and the script where the reading stopped. A word typed there goes into that line of
the script and Ctrl+Shift+S writes it, the rest of the file untouched."""
from harness import SCREEN, SCREEN_HEIGHT, Rect
from scrolling import holds_still, moved_up, pace, uneven_script


def run(j):
    text = uneven_script(200)
    script = j.start_script("news.txt", text, shows="Line 001")
    window = j.prompter.rect

    j.step("F2: the script fills the screen and waits")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame),
                 "the prompter to cover the whole screen", saw=lambda: f"the prompter's frame {j.prompter.frame}")
    j.settle()
    start = j.shot()
    j.expect(holds_still(j, SCREEN, 1.5), "the text to stand still until Space", "it moved")
    j.save_shot("waiting")

    j.step("Space: the text moves up")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling")
    # Two pictures in a row, as a picture taken while a frame is drawn can be half the one, half the next.
    j.wait_until(lambda: moved_up(start, j.shot()) >= 300 and moved_up(start, j.shot()) >= 300,
                 "the text to move up by a few lines",
                 saw=lambda: f"it moved {moved_up(start, j.shot())} pixels")
    speed = pace(j)
    j.expect(15 <= speed <= 240, "the text to move up at a reading pace", f"{speed:.0f} pixels a second")
    j.save_shot("moving")

    j.step("Space: the text holds still where it is")
    # Measured from a picture just before the pause: by now the text has gone further than a comparison
    # with the first picture can follow.
    before = j.shot()
    j.key("space")
    j.wait_window("news.txt - Scrolling (paused)")
    j.settle(quiet=0.5)
    j.expect(holds_still(j, SCREEN, 1.5), "the text to stay still after Space", "it went on moving")
    paused = j.shot()
    j.expect(0 <= moved_up(before, paused) <= 120, "the text held where it had got to",
             f"it is {moved_up(before, paused)} pixels on from where Space was pressed")
    shown = j.numbered_lines(Rect(0, 0, 700, SCREEN_HEIGHT))
    j.expect(shown and shown[0][0] > 3, "the script to have moved on a few lines",
             f"the screen shows the lines {[n for n, _ in shown]}")
    reading = shown[0][0]
    j.save_shot("paused")

    j.step("Escape: back to editing where the reading stopped")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt")
    j.wait_until(lambda: j.prompter.rect == window, "the window back at its place and size",
                 saw=lambda: f"it is at {j.prompter.rect}, it was at {window}")
    j.settle()
    area = Rect(window.x, window.y + 30, 700, window.h - 60)
    shown = j.wait_until(lambda: j.numbered_lines(area), "the edit view to show the script",
                         saw=lambda: j.screen_text(area))
    j.expect(reading - 1 <= shown[0][0] <= reading + 1, f"the edit view to go on from line {reading}",
             f"it shows the lines {[n for n, _ in shown]}")
    j.save_shot("editing")

    j.step("type into a line shown and save")
    number, spot = shown[len(shown) // 2]
    j.click(spot.x + 20, spot.center[1])
    j.key("Home")
    j.type("Now: ")
    j.wait_text(f"Now: Line {number:03d}", area)
    j.key("ctrl+shift+s")
    lines = text.splitlines(keepends=True)
    lines[number - 1] = "Now: " + lines[number - 1]
    want = "".join(lines).encode()
    j.wait_file(script, lambda data: data == want, f"the script saved with 'Now: ' before line {number}")
