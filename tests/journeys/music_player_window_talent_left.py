"""The music player's window on two monitors with the talent's at the left (the primary one) and the operator's at
the right, where the window's own place in the resources (near the top left of the first monitor) is the
talent's side. The show goes full screen on the talent's, the menus in their window on the operator's; Scroll >
Link to the Music Player from those menus shows the "Music Player" window whole on the operator's monitor, off
the talent's, at every look at the screen while it is up; the show then goes on with Space."""
from harness import numbered_script
from two_monitors import MONITORS_TALENT_AT_LEFT as MONITORS  # read by the runner: the monitors laid out
from two_monitors import OPERATOR_AT_RIGHT as OPERATOR
from two_monitors import TALENT_AT_LEFT as TALENT
from two_monitors import menus_window as menus_on
from two_monitors import stacking


def menus_window(j):
    return menus_on(j, OPERATOR)


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("F2: the show full screen on the talent's monitor at the left")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter exactly on {TALENT}",
                 saw=lambda: f"it is {j.prompter.rect}")
    menus = j.wait_until(lambda: menus_window(j), "the menus in their own window on the operator's monitor",
                         saw=lambda: stacking(j))
    j.settle()

    j.step("Scroll > Link to the Music Player during the show")
    j.menu("Scroll", "Link to the Music Player", window=menus)
    window = j.wait_window("Music Player")
    j.settle()
    j.save_shot("music-player-on-air")
    player = j.find_window("Music Player")
    j.expect(player.frame.inside(OPERATOR) and not player.frame.intersects(TALENT),
             f"the music player's window whole on the operator's monitor {OPERATOR}, off the talent's",
             f"it stands at {player.frame}; {stacking(j)}")
    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor", j.prompter.rect)

    j.step("the link ended: the window closes")
    j.menu("Scroll", "Link to the Music Player", window=menus)
    j.wait_until(lambda: not window.viewable, "the music player's window to close as the link ends")

    j.step("Space, and the show goes on")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == "news.txt - Scrolling", what="the title to say the script scrolls")
