"""What the program has to say during a show on two monitors reaches the operator's monitor with the Scroll
Monitor not in use: news.txt (its "Open Document" link on SPORTS naming gone.txt, which is nowhere) runs full
screen on the talent's monitor at the left, the menus in their own window on the operator's at the right and no
Scroll Monitor (its setting is off). SPORTS clicked on air (its links allowed on the operator's monitor) does
nothing, and the menus' window says so under the menus, naming gone.txt; a file dropped on the prompter during
the show waits, and the menus' window names it as opening when the show stops, and so does a file a second start
hands over; the talent's screen says none of it. Escape ends the show: the held message comes up on the operator's
monitor, the first file waiting opens, and a message there says the second was not opened, one script opening at
a time."""
import re

from drag_source import drop_files
from linked_scripts import SPORTS_WORD, click_word, open_news_saved, shared_scripts
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # noqa: F401 (MONITORS: the display)
from two_monitors import OPERATOR_AT_RIGHT as OPERATOR, TALENT_AT_LEFT as TALENT, menus_window, stacking

SAID = "Opens when the show stops: dropped.txt"


def menus_say(j, words):
    """The menus' window on the operator's monitor when it reads all of `words`; None otherwise."""
    menus = menus_window(j, OPERATOR)
    if menus is None:
        return None
    said = " ".join(j.screen_text(menus.rect).split())
    return menus if all(w in said for w in words) else None


def menus_text(j):
    menus = menus_window(j, OPERATOR)
    return f"{stacking(j)}; the menus' window reads: " + (" ".join(j.screen_text(menus.rect).split())
                                                         if menus else "(none)")


def operator_shot(j, label):
    """What the operator's monitor shows, saved beside the journey's other screenshots."""
    j.shots += 1
    j.shot(OPERATOR).save(j.out / f"{j.shots:02d}-{label}.png")


def run(j):
    news, _, _ = shared_scripts(j, sports_target="gone.txt")
    dropped = j.home / "dropped.txt"
    dropped.write_bytes(b"Dropped during the show.\n")
    handed = j.home / "handed.txt"
    handed.write_bytes(b"Handed over during the show.\n")
    open_news_saved(j, news)

    j.step("F2: full screen on the talent's monitor, the menus in their own window on the operator's")
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, "the prompter full screen on the talent's monitor")
    strip = j.wait_until(lambda: menus_window(j, OPERATOR), "the menus' window on the operator's monitor",
                         saw=lambda: stacking(j)).frame
    j.expect(not any(w.title.startswith("Scroll Monitor") for w in j.shown_windows()),
             "no Scroll Monitor with its setting off", lambda: stacking(j))
    j.wait_keys_in(j.prompter, "the keys left in the full-screen prompter")
    j.save_shot("show-paused")

    click_word(j, SPORTS_WORD, "on the talent's monitor", first=True)
    told = j.wait_until(lambda: menus_say(j, ("did nothing", "gone.txt")),
                        "the menus' window to say the link did nothing, naming gone.txt",
                        saw=lambda: menus_text(j))
    j.expect(told.frame.inside(OPERATOR), "the menus' window whole on the operator's monitor", str(told.frame))
    j.expect(told.frame.h > strip.h, "the menus' window grown to hold the line under the menus",
             f"it was {strip}, it is {told.frame}")
    j.expect(j.find_text("did nothing", TALENT) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(TALENT))
    operator_shot(j, "link-told")

    j.step("a file dropped on the prompter waits, and the operator is told")
    result = drop_files(j, TALENT.x + 800, TALENT.y + 500, [dropped])
    j.expect(result.accepted and result.finished, "the prompter to take the drop", repr(result))
    j.wait_until(lambda: menus_say(j, ("dropped.txt", "show stops")),
                 f'the menus\' window to say "{SAID}"', saw=lambda: menus_text(j))
    operator_shot(j, "drop-told")

    j.step("a second start hands over another file, which waits too, and the operator is told")
    j.start_again(handed)
    j.wait_until(lambda: menus_say(j, ("dropped.txt", "handed.txt", "show stops")),
                 "the menus' window to name both files waiting for the show's end", saw=lambda: menus_text(j))
    j.expect(j.find_text("handed.txt", TALENT) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(TALENT))
    operator_shot(j, "handed-told")

    j.step("Escape ends the show: the messages, and the first file waiting opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    seen = []
    for _ in range(2):
        box = j.wait_until(lambda: next((w for w in j.shown_windows() if w.title == "Orvalis" and w.frame.h > 100),
                                        None), f"a message once the show stopped (seen so far: {seen})",
                           saw=lambda: stacking(j))
        seen.append(" ".join(j.screen_text(box.rect).split()))
        j.expect(box.frame.inside(OPERATOR), "the message on the operator's monitor, where the show was run from",
                 f"{seen[-1]!r} stands at {box.frame}")
        j.wait_keys_in(box, "the keys in the message")
        j.key("Return")
        j.wait_closed(box, "Return to close the message")
    j.expect(any("did nothing" in s and "gone.txt" in s for s in seen), "the link's message held for the end",
             f"the messages read: {seen}")
    j.expect(any("handed.txt" in s for s in seen), "a message that handed.txt waits, one script opening at a time",
             f"the messages read: {seen}")
    j.wait_window(re.compile(r"^dropped\.txt$"), what="dropped.txt opened once the show stopped")
