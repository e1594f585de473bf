"""A live correction inside a running queue, on two monitors (the talent's at the left, the operator's at the
right): a queue of three scripts, each going on to the next by itself, scrolls editable full screen on the
talent's monitor with the Edit Window on the operator's. The second script comes on air scrolling editable, as
the first did. While it scrolls, the operator mends its typo "wether" in the Edit Window: the talent's screen
shows "weather". The queue then goes on by itself to the third script, with no question on the way: the
correction is kept for the end of the show. Escape ends it, and the question about the second script comes,
naming it; Return (Save) answers. The second script's file holds the correction and
every other byte as it was, and the first and third are byte for byte as they were."""
import time

from harness import numbered_script
from live_correction import (MONITORS, TALENT, edit_window_on_operator, expect_place_kept,
                             retype_word_in_editor, scroll_editable, set_pace, talent_shown)
from held_changes import end_show_and_answer, on_air_without_question
from queues import on_air, queue_file

NAMES = ("One.txt", "Two.txt", "Three.txt")
SPEED = 25


def scripts():
    texts = {name: numbered_script(count, f"of script {name[:-4].lower()}")
             for name, count in zip(NAMES, (2, 12, 3))}
    texts["Two.txt"] = texts["Two.txt"].replace("Line 007 of script two", "Line 007 the wether is mild")
    return {name: text.encode() for name, text in texts.items()}


def run(j):
    files = scripts()
    mended = files["Two.txt"].replace(b"wether", b"weather")
    folder = j.home / "show"
    folder.mkdir()
    for name, data in files.items():
        (folder / name).write_bytes(data)
    queue_file(folder / "show.queue", [folder / name for name in NAMES])
    j.start(folder / "show.queue", wait_title=on_air("One.txt"))
    set_pace(j, SPEED)
    editor = edit_window_on_operator(j)
    scroll_editable(j, "One.txt")

    j.step("the second script on air: its typo mended in the Edit Window")
    j.wait_window(on_air("Two.txt"), what="the queue to go on to the second script", timeout=30)
    j.expect(j.prompter.title == "Two.txt - Scrolling, editable",
             "the second script scrolling editable, as the first did", lambda: repr(j.prompter.title))
    # A few seconds of the second script read first: the text has left its top, where a jump back would show.
    came = time.monotonic()
    j.wait_until(lambda: time.monotonic() - came >= 5, "five seconds of the second script")
    before = talent_shown(j, TALENT)
    retype_word_in_editor(j, editor, editor.rect, "wether", "weather", "the second script's typo in the Edit Window")
    seen = {}

    def talent_shows():
        # The talent's large type is read once, as it stands.
        seen["shown"] = talent_shown(j, TALENT)
        return any("weather is mild" in t for t in seen["shown"].texts())
    j.wait_until(talent_shows, "the mended word on the talent's screen",
                 saw=lambda: f"it reads {seen['shown'].texts() if 'shown' in seen else None}")
    expect_place_kept(j, before, seen["shown"], SPEED)
    j.expect(on_air("Two.txt")(j.prompter.title) and j.prompter.rect == TALENT,
             "the second script still scrolling full screen on the talent's monitor",
             lambda: f"{j.prompter.title!r} at {j.prompter.rect}")
    j.save_shot("mended")

    j.step("the queue goes on to the third script with no question on the way")
    on_air_without_question(j, "Three.txt")
    for name in NAMES:
        j.expect_bytes(folder / name, files[name])

    j.step("Escape ends the show: the question names the second script; Save")
    end_show_and_answer(j, ["Two.txt"], "Return")
    j.wait_file(folder / "Two.txt", lambda b: b == mended, what="Two.txt with the correction alone")
    for name in ("One.txt", "Three.txt"):
        j.expect_bytes(folder / name, files[name])
