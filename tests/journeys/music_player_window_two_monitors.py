"""A show on two monitors, the operator's at the left and the talent's at the right. The operator links the music
player (Scroll > Link to the Music Player) with the prompter on the talent's monitor, before the show and again
during it, the prompter full screen there and the menus in their window on the operator's: the music player's
window stands whole on the operator's monitor while the prompter fills the talent's, which keeps the prompter
alone, as the harness checks after every step; the show then goes on with Space."""
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, drag_prompter_to_talent, menus_window  # noqa: F401


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")
    drag_prompter_to_talent(j)

    j.step("Scroll > Link to the Music Player before the show")
    # The prompter's menu bar stands on the talent's monitor, past the screen the harness reads: the menu is
    # opened by its key and its last item taken.
    j.key("alt+s")
    j.wait_until(lambda: j.popups(), "the Scroll menu to open")
    j.key("Up", "Return")
    window = j.wait_window("Music Player")
    j.settle()

    j.step("F2: the show full screen on the talent's monitor")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}")
    menus = j.wait_until(lambda: menus_window(j), "the menus in their own window on the operator's monitor")
    j.settle()
    j.save_shot("show-with-music-player")

    # The step above ends here: the harness finds any window but the prompter over the talent's monitor.
    j.step("the music player's window whole on the operator's monitor")
    j.expect(window.frame.inside(OPERATOR), f"the music player's window whole on the operator's monitor {OPERATOR}",
             window.frame)

    j.step("the link ended and made again during the show")
    j.menu("Scroll", "Link to the Music Player", window=menus)
    j.wait_until(lambda: not window.viewable, "the music player's window to close as the link ends")
    j.menu("Scroll", "Link to the Music Player", window=menus)
    window = j.wait_window("Music Player")
    j.settle()
    j.save_shot("music-player-on-air")

    j.step("the music player's window on the operator's monitor during the show")
    j.expect(window.frame.inside(OPERATOR), f"the music player's window whole on the operator's monitor {OPERATOR}",
             window.frame)
    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor", j.prompter.rect)

    j.step("Space, and the show goes on")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling", what="the title to say the script scrolls")
