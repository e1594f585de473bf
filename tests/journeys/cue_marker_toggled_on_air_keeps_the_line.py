"""The cue marker shown and hidden on air leaves the text where it stands: with the marker in the middle and
positions measured from the top, a script prompted in its window is scrolled some way and paused, and
Windows > Cue Marker, chosen twice, lays the text out again around the marker's column each time. The line
at the top stays the line at the top, as the talent reads it; it does not jump on by the marker's distance."""
from harness import SCREEN, Rect, numbered_script
from live_scroll import preferences, prompt_paused_in_window

NAME = "marker.txt"
SCRIPT = numbered_script(150, "of the marker")


def line_at_top(j):
    """The number of the first whole line read in the top third of the prompter's text."""
    r = j.prompter.rect
    numbers = j.line_numbers(Rect(r.x, r.y, r.w, r.h // 3))
    return numbers[0] if numbers else None


def run(j):
    j.start_script(NAME, SCRIPT, shows="Line 001 of the marker")
    preferences(j, cue="Middle")

    j.step("prompted in the window, some way into the script and paused")
    prompt_paused_in_window(j, NAME)
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    j.wait_until(lambda: (line_at_top(j) or 0) >= 6, "the text scrolled past its fifth line", timeout=40)
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.settle()
    top = j.wait_until(lambda: line_at_top(j), "a numbered line at the top")

    for shown in ("hidden", "shown again"):
        j.step(f"Windows > Cue Marker: the marker {shown}")
        j.menu("Windows", "Cue Marker")
        j.settle()
        now = j.wait_until(lambda: line_at_top(j), "a numbered line at the top")
        j.save_shot(f"marker-{shown.split()[0]}")
        j.expect(abs(now - top) <= 1, f"line {top} still at the top with the marker {shown}",
                 f"line {now} is at the top")
        j.expect(j.find_window(f"{NAME} - Scrolling (paused)") is not None, "the show still paused on air",
                 j.describe)
    j.expect(not SCREEN.inside(j.prompter.frame), "the prompter still in its window", j.describe)
