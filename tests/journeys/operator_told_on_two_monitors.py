"""What the program has to say during a show on two monitors reaches the operator's monitor: news.txt (its
"Open Document" link on SPORTS naming gone.txt, which is nowhere) runs full screen on the talent's monitor at
the left, and the Scroll Monitor (ticked in the Preferences) opens with the show on the operator's at the right,
clear of the menus' window there, behind the prompter that keeps the keys, its title saying the show waits
paused for Space, which the talent's screen does not. SPORTS clicked on air (its links allowed on the
operator's monitor) does nothing, and the Scroll Monitor's title names gone.txt and that it is not there; a file
dropped on the prompter during the show waits, and the Scroll Monitor's title names it as opening when the show
stops. Escape ends the show: the held message comes up, and the dropped script opens once it is closed."""
import re

from drag_source import drop_files
from harness import Rect
from linked_scripts import SPORTS_WORD, click_word, open_news_saved, shared_scripts
from questions import close_message
from two_monitors import use_scroll_monitor

TALENT = Rect(0, 0, 1600, 1000)
OPERATOR = Rect(1600, 0, 1600, 1000)
MONITORS = [TALENT, OPERATOR]

SAID = ("A link in the script did nothing", "gone.txt", "is not there")
WAITS = "opens when the show stops: dropped.txt"


def monitor(j, test=lambda t: True):
    """The Scroll Monitor on the operator's monitor, its title passing `test`; None while there is none."""
    return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor") and test(w.title)
                 and w.frame.inside(OPERATOR)), None)


def titles(j):
    return f"windows {[(w.title, str(w.frame)) for w in j.shown_windows()]}"


def run(j):
    news, _, _ = shared_scripts(j, sports_target="gone.txt")
    dropped = j.home / "dropped.txt"
    dropped.write_bytes(b"Dropped during the show.\n")
    open_news_saved(j, news)

    j.step("Preferences: Use the scroll monitor window")
    use_scroll_monitor(j)

    j.step("F2: full screen on the talent's monitor, the Scroll Monitor on the operator's")
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, "the prompter full screen on the talent's monitor")
    j.wait_until(lambda: monitor(j, lambda t: "Space" in t), "the Scroll Monitor on the operator's monitor, "
                 "its title saying the show waits for Space", saw=lambda: titles(j))
    j.wait_keys_in(j.prompter, "the keys left in the full-screen prompter")
    j.settle()
    menus = next((w for w in j.shown_windows() if w.title == "Orvalis" and w.frame.inside(OPERATOR)), None)
    j.expect(menus is not None and not menus.frame.intersects(monitor(j).frame),
             "the menus' window on the operator's monitor, clear of the Scroll Monitor", titles(j))
    j.expect(j.find_text("press Space", TALENT) is None, "no note for the operator on the talent's screen",
             lambda: j.screen_text(TALENT))
    j.save_shot("show-paused")

    click_word(j, SPORTS_WORD, "on the talent's monitor", first=True)
    j.wait_until(lambda: monitor(j, lambda t: all(w in t for w in SAID)),
                 "the Scroll Monitor's title to say the link did nothing, gone.txt not being there",
                 saw=lambda: titles(j))

    j.step("a file dropped on the prompter waits, and the operator is told")
    result = drop_files(j, TALENT.x + 800, TALENT.y + 500, [dropped])
    j.expect(result.accepted and result.finished, "the prompter to take the drop", repr(result))
    j.wait_until(lambda: monitor(j, lambda t: WAITS in t), f'the Scroll Monitor\'s title to say "{WAITS}"',
                 saw=lambda: titles(j))
    j.save_shot("told")

    j.step("Escape ends the show: the message, then the dropped script")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    close_message(j, "did nothing", names=["gone.txt"])
    j.wait_window(re.compile(r"^dropped\.txt$"), what="dropped.txt opened once the show stopped")
