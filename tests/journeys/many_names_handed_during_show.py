"""A message raised during a show goes to the operator's strip, never over the talent's text: with the
information strip shown, a script runs full screen and the program is started again with 154 names (one
script named over and over; it takes 100 at once). The second copy ends; no window comes up over the
talent's text, the keys stay with the prompter (Space pauses the text, Space again runs it on) and the strip
says the program did not open 54 of the files. Escape stops the show: the message then comes up, Return
closes it, and the handed script opens."""
from harness import Rect, numbered_script
from info_strip import FIELD_LEFT, STRIP_HEIGHT, show_strip
from live_scroll import prompt

NAME = "first.txt"
HANDED = 154
SAID = "did not open 54 of the files"


def strip_words(j):
    """The words of the strip's last field, the script's name and what waits for the show to stop, along the
    bottom of the full-screen prompter."""
    r = j.prompter.rect
    left = FIELD_LEFT["name"]
    return " ".join(j.screen_text(Rect(r.x + left, r.bottom - STRIP_HEIGHT, r.w - left, STRIP_HEIGHT)).split())


def run(j):
    handed = j.home / "handed.txt"
    handed.write_bytes(b"Handed over during the show.\n")
    j.start_script(NAME, numbered_script(80, "of the first script"), shows="Line 001 of the first script")
    show_strip(j)

    j.step("full screen, running, and a second start with 154 names")
    prompt(j, NAME)
    known = {w.xid for w in j.shown_windows()}
    again = j.start_again(*[handed] * HANDED)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)

    def up():
        return [w for w in j.shown_windows() if w.xid not in known]
    # A message brought up over the talent's text ends the wait at once.
    j.wait_until(lambda: up() or SAID in strip_words(j), f'the strip to say "{SAID}"',
                 saw=lambda: f"it reads: {strip_words(j)}")
    j.save_shot("strip")
    j.expect(not up(), "no message over the talent's text", lambda: f"up: {up()}")
    j.expect(SAID in strip_words(j), f'the strip to say "{SAID}"', lambda: f"it reads: {strip_words(j)}")

    j.step("the keys stay with the prompter: Space pauses and runs the text")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(f"{NAME} - Scrolling (paused)", what="Space to pause the text")
    j.key("space")
    # The title names what waits for the show to stop after the mode.
    j.wait_window(lambda t: t.startswith(f"{NAME} - Scrolling") and "(paused)" not in t,
                  what="Space to run the text on")

    j.step("Escape stops the show: the message comes up, and the handed script opens")
    j.key("Escape")
    message = j.question(SAID)
    j.key("Return")
    j.wait_closed(message, "Return to close the message")
    j.wait_window("handed.txt", what="handed.txt opened once the show stopped")
