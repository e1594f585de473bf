"""The operator's scroll monitor shows where the talent reads. With a mirrored script, the cue marker shown at
the upper third and the line at the cue highlighted, F2 and Ctrl+Shift+M open the monitor: at the top left,
large enough for a dozen lines in type read at a glance. A red arrow in a column at its left stands beside
the line the prompter's cue points at, at the start and again once the script has scrolled on (the keys
pressed while the monitor is in front steer the prompter). Tab takes the prompter out of full screen: the
monitor stands below the prompter's menu bar. Tab brings full screen back and ends it again: the monitor,
hidden while the prompter covered the screen, is back with its arrow."""
from PIL import ImageOps
from cue_marker import layout
from harness import SCREEN, Rect, numbered_script
from live_scroll import line_at_cue

ARROW_COLUMN = 18


def text_area(monitor):
    r = monitor.rect
    return Rect(r.x, r.y, r.w - 16, r.h - 16)


def arrow_row(j, monitor):
    """The screen row of the middle of the red arrow in the monitor's left column, or None."""
    area = text_area(monitor)
    picture = j.shot(Rect(area.x, area.y, ARROW_COLUMN, area.h))
    px = picture.load()
    rows = [y for y in range(picture.height)
            if any(px[x, y][0] > 200 and px[x, y][1] < 60 and px[x, y][2] < 60 for x in range(picture.width))]
    return area.y + (rows[0] + rows[-1]) // 2 if rows else None


def pointed_at(j, monitor):
    """The number of the monitor's line beside the arrow, or None. The arrow beside a line can read as a
    letter before it, or make its number read wrong ("028" as "026"): each line read counts its way from
    where it stands to the arrow's row, and most of them agree."""
    y = arrow_row(j, monitor)
    if y is None:
        return None
    lines = j.numbered_lines(text_area(monitor), anywhere=True)
    steps = sorted((b.y - a.y) / (m - n) for (n, a), (m, b) in zip(lines, lines[1:]) if m > n)
    if not steps:
        return next((n for n, r in lines if r.y - 4 <= y <= r.bottom + 4), None)
    pitch = steps[len(steps) // 2]
    guesses = [n + round((y - (r.y + r.bottom) / 2) / pitch) for n, r in lines]
    return max(guesses, key=guesses.count)


def prompter_cue_line(j):
    """The line the prompter's cue points at, read on the screen turned the right way round."""
    return line_at_cue(j, ImageOps.mirror(j.shot()))


def agree(j, monitor, what):
    seen = []

    def check():
        seen.append((prompter_cue_line(j), pointed_at(j, monitor)))
        cue, arrow = seen[-1]
        return cue is not None and cue == arrow and cue

    return j.wait_until(check, what, saw=lambda: f"(prompter's cue line, monitor's arrow line): {seen[-3:]}")


def run(j):
    j.start_script("evening.txt", numbered_script(300, "of the evening"), shows="Line 001 of the evening")
    j.menu("Windows", "Mirror Left to Right")
    layout(j, "Upper third", highlight="Line at the cue", show_cue=True)

    j.step("F2 and the scroll monitor")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window("evening.txt - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+shift+m")
    monitor = j.wait_window("Scroll Monitor")
    j.wait_text("Line 001 of the evening", text_area(monitor))
    j.save_shot("monitor-open")

    j.step("the monitor's place and size")
    frame, rect = monitor.frame, monitor.rect
    j.expect(frame.x < 100 and frame.y < 200, "the monitor at the top left", f"its frame at {frame}")
    j.expect(rect.w >= 500 and rect.h >= 400, "a monitor of at least 500 by 400", f"it is {rect.w} by {rect.h}")
    lines = j.numbered_lines(text_area(monitor))
    j.expect(len(lines) >= 12, "a dozen lines or more in the monitor", f"{len(lines)} lines read")
    pitch = (lines[-1][1].y - lines[0][1].y) / max(1, lines[-1][0] - lines[0][0])
    j.expect(pitch >= 20, "lines at least 20 pixels apart, read at a glance", f"{pitch:.1f} pixels apart")

    j.step("the arrow beside the line at the cue")
    first = agree(j, monitor, "the monitor's arrow beside the prompter's line at the cue")

    j.step("scrolled on: the arrow follows the cue")
    j.key("space")
    j.wait_window(lambda t: t == "evening.txt - Scrolling")
    j.key("9")
    j.wait_until(lambda: (prompter_cue_line(j) or 0) >= first + 12, "the prompter to scroll a dozen lines on")
    j.key("space")
    j.wait_window("evening.txt - Scrolling (paused)")
    j.settle()
    j.save_shot("paused-further-on")
    agree(j, monitor, "the arrow beside the prompter's line at the cue further on")

    j.step("out of full screen and back, and out again: the monitor comes back with its arrow")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter to leave full screen")
    j.wait_until(lambda: monitor.viewable, "the monitor on screen")
    j.settle()
    bar = j.menu_bar()
    j.expect(monitor.frame.y >= bar.bottom, f"the monitor below the prompter's menu bar (its rows to {bar.bottom})",
             f"the monitor's frame at {monitor.frame}")
    j.wait_keys_in(monitor, "the monitor, back in front, to have the keys")
    j.key("Tab")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen again")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter to leave full screen again")
    j.wait_until(lambda: monitor.viewable, "the monitor back on screen when full screen ends")
    j.wait_until(lambda: pointed_at(j, monitor), "the arrow in the monitor again")
    j.save_shot("monitor-back")
