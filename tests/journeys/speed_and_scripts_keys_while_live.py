"""Speed and script keys while the show is live: the rundown folder holds first.txt and second.txt; first.txt
prompted full screen (F2, Space) at a steady speed (3). Right held with Shift speeds the text up only while
Shift is down: released, it goes back to its pace; Left held with Shift slows it the same way. Ctrl+] then
brings the next script of the folder on air, still running, and Space holding it shows its first lines at the
cue; Space again, then Ctrl+[ brings the first back, running, from its first lines."""
from live_scroll import preferences, prompt, wait_line_at_cue
from scrolling import settled_pace, uneven_script

# The second script's lines are numbered on from 501, so that the cue tells the two apart.
SECOND = "".join(f"Line {i:03d} of the second script\n" for i in range(501, 601))


def with_shift_held(j, key, what, ok):
    """Presses `key` four times with Shift held down (a step is about 5 %, near what a measured pace varies
    by), measures the pace while Shift is still held, then lets Shift go."""
    j._xdotool("keydown", "shift")
    try:
        j._xdotool("key", "--delay", "80", key, key, key, key)
        return settled_pace(j, what, ok)
    finally:
        j._xdotool("keyup", "shift")


def on_air_from_the_top(j, name, lines, what):
    """Once the title says `name` runs, Space holds it where it got to, so that a screen read slowly on a busy
    machine still finds the lines it started from (a script brought on at the last one's place would stand
    some forty lines on); Space then lets it run again."""
    j.wait_window(lambda t: t == f"{name} - Scrolling", what=f"{name} on air and running")
    j.key("space")
    j.wait_window(f"{name} - Scrolling (paused)")
    wait_line_at_cue(j, lines, what)
    j.key("space")
    j.wait_window(lambda t: t == f"{name} - Scrolling", what=f"{name} running again")


def run(j):
    rundown = j.home / "rundown"
    rundown.mkdir()
    (rundown / "second.txt").write_text(SECOND)
    first = rundown / "first.txt"
    first.write_text(uneven_script(300))
    j.start(first, wait_title="first.txt")
    j.wait_text("Line 001", j.prompter.rect)
    preferences(j, cue="Middle")

    j.step("prompt at a steady pace")
    prompt(j, "first.txt")
    j.key("3")
    steady = settled_pace(j, "the text to move up at a steady pace", lambda v: v > 20)

    j.step("Shift held with Right: faster while held, back when let go")
    with_shift_held(j, "Right", "a faster pace while Shift is held", lambda v: v > steady * 1.08 + 2)
    settled_pace(j, "the pace back once Shift is let go", lambda v: abs(v - steady) <= max(6, 0.12 * steady))

    j.step("Shift held with Left: slower while held, back when let go")
    with_shift_held(j, "Left", "a slower pace while Shift is held", lambda v: v < steady * 0.92 - 2)
    settled_pace(j, "the pace back once Shift is let go", lambda v: abs(v - steady) <= max(6, 0.12 * steady))

    j.step("Ctrl+]: the next script of the folder on air, running")
    j.key("ctrl+bracketright")
    on_air_from_the_top(j, "second.txt", range(501, 511), "the second script's first lines at the cue")
    j.save_shot("second")

    j.step("Ctrl+[: the first script back, running")
    j.key("ctrl+bracketleft")
    on_air_from_the_top(j, "first.txt", range(1, 11), "the first script's first lines at the cue")
