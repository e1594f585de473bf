"""A file handed over by a second start during a show waits for the show to stop: with the information
strip shown, a script runs full screen and the program is started again with another script's name. The
second copy ends; the script on the air stays there and goes on moving, and the strip tells the operator
that the other script opens when the show stops. Out of full screen (Tab), the prompter's title says so too.
Escape stops the show, and the handed script opens; the first script's file is as it was."""
from harness import numbered_script
from info_strip import show_strip, text_above_strip, wait_strip
from live_scroll import prompt

WAITS = "opens when the show stops: handed.txt"


def run(j):
    handed = j.home / "handed.txt"
    handed.write_bytes(b"Handed over during the show.\n")
    first_text = numbered_script(80, "of the first script")
    first = j.start_script("first.txt", first_text, shows="Line 001 of the first script")
    show_strip(j)

    j.step("full screen, running, and a second start with handed.txt")
    prompt(j, "first.txt")
    again = j.start_again(handed)
    j.wait_until(lambda: again.poll() is not None, "the second start to end", timeout=60)
    j.expect(again.returncode == 0, "the second start to end normally", f"it ended with {again.returncode}")
    reading = wait_strip(j, lambda r: r.shows(WAITS), f'the strip to say "{WAITS}"')
    j.save_shot("waits")
    j.expect(reading.shows("first.txt", "Running"), "first.txt still on the air and running",
             f"the strip reads {reading!r}")
    j.expect(j.prompter.title.startswith("first.txt - Scrolling"), "first.txt still on the air",
             j.prompter.title)
    j.wait_text("of the first script", text_above_strip(j))

    j.step("out of full screen, the title names the script that waits")
    j.key("Tab")
    j.wait_window(lambda t: t.startswith("first.txt - Scrolling") and t.endswith(" - " + WAITS),
                  what="the prompter's title to name handed.txt as waiting")

    j.step("Escape stops the show and handed.txt opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_window("handed.txt", what="handed.txt opened once the show stopped")
    j.wait_text("Handed over during the show.", j.text_rect(width=1200))
    j.expect_bytes(first, first_text.encode())
