"""The information strip says what the text does from F3 on. With the strip's fields shown, the script is
prompted and run a few seconds at 120 pixels a second, then held. F3 takes it back to its top, still paused:
"Scrolled" reads 0 seconds, a new start. Space starts it; once it has moved, "Scrolled" counts the seconds it
moved, rounded up. Space holds it: the strip reads "Paused" as soon as the text stands, not a second later.
Space and the Up arrow turn the text back towards its top: the strip no longer promises a finish but says how
long the way back to the top takes, at most the time the text moved forwards."""
from PIL import ImageChops

from harness import SCREEN, Rect
from info_strip import DIGITS_NAME, FIELD_LEFT, show_strip, strip_rect, timed, wait_strip
from server_clock import ServerClock

NAME = DIGITS_NAME


def still_and_strip(j, clock, seconds):
    """Pictures of the prompter stamped by the X server's clock for `seconds` of the server's time: each
    as (time, the upper text, the strip's pause field)."""
    strip = strip_rect(j)
    pause = Rect(strip.x + FIELD_LEFT["pause"], strip.y, FIELD_LEFT["name"] - FIELD_LEFT["pause"], strip.h)
    # The upper half of the text, clear of the note drawn at the bottom while paused.
    text = Rect(j.prompter.rect.x, j.prompter.rect.y, min(j.prompter.rect.w, SCREEN.w), j.prompter.rect.h // 2)
    box = Rect(text.x, text.y, text.w, strip.bottom - text.y)
    pictures = []
    while not pictures or pictures[-1][0] - pictures[0][0] < seconds:
        picture, stamp = clock.shot(box)
        upper = picture.crop((0, 0, text.w, text.h))
        field = picture.crop((pause.x - box.x, pause.y - box.y, pause.right - box.x, pause.bottom - box.y))
        pictures.append((stamp, upper, field))
    return pictures


def changed(a, b):
    return ImageChops.difference(a, b).getbbox() is not None


def run(j):
    j.start_script(NAME, "".join(f"Line {i:03d} of the evening news\n" for i in range(1, 201)), shows="Line 001")
    show_strip(j)

    j.step("F2, Space and 4: the text runs a few seconds; Space holds it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{NAME} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space", "4")
    wait_strip(j, lambda r: r.shows("Running") and timed(r) and r.scrolled >= 2, "two seconds scrolled")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)")

    j.step("F3: from the top, waiting paused, nothing scrolled")
    j.key("F3")
    # Read once F3 has landed: the strip read just before it also says "Paused".
    first = wait_strip(j, lambda r: r.shows("Paused") and timed(r) and r.finish > 100 and r.scrolled == 0,
                       'the strip to read "Paused" with the whole script to go and nothing scrolled')
    j.save_shot("f3")
    j.expect(first.scrolled == 0, '"Scrolled 0 seconds" right after F3', f"the strip reads {first!r}")

    j.step("Space: the text moves, and the time scrolled counts it")
    j.key("space")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    clock = ServerClock(j)
    try:
        moving = still_and_strip(j, clock, 1.6)
        j.step("Space: paused, the strip says so at once")
        j.key("space")
        held = still_and_strip(j, clock, 2.2)
    finally:
        clock.close()
    pictures = moving + held
    # The text moved from the first picture on; it stands from the first picture that the rest repeat.
    stood = next(k for k in range(1, len(pictures))
                 if not any(changed(pictures[k][1], p[1]) for p in pictures[k + 1:]))
    stopped_at = pictures[stood][0]
    # By the end of its moving pictures the strip had long been drawn for the moving text.
    running_field = moving[-1][2]
    told = next((stamp for stamp, _, field in held if changed(field, running_field)), None)
    j.save_shot("paused")
    j.expect(told is not None and told - stopped_at <= 0.4,
             'the strip to read "Paused" within 0.4 s of the text standing',
             "it never changed" if told is None else f"it changed {told - stopped_at:.2f} s after")
    moved_for = stopped_at - moving[0][0]
    paused = wait_strip(j, lambda r: r.shows("Paused") and timed(r), 'the strip to read "Paused"')
    j.expect(moved_for >= 1.3 and abs(paused.scrolled - moved_for) <= 1.0,
             f'"Scrolled" to count the {moved_for:.1f} s the text moved', f"the strip reads {paused!r}")

    j.step("Space and Up: back towards the top; the strip says when the text is back there")
    j.key("space", "Up")
    j.wait_window(lambda t: t == f"{NAME} - Scrolling")
    back = wait_strip(j, lambda r: r.shows("Running", "Top in") and r.top is not None,
                      'the strip to read "Running" and the time back to the top')
    j.save_shot("backwards")
    j.expect(not back.shows("Finish in"), 'no "Finish in" while the text goes back', f"the strip reads {back!r}")
    j.expect(back.top <= moved_for + 1.5,
             f"the way back to the top at most the {moved_for:.1f} s the text moved", f"the strip reads {back!r}")
