"""The music player's window is a tool window: a show on two monitors, the prompter full screen on the talent's
at the right and the menus on the operator's at the left. Scroll > Link to the Music Player from those menus
shows the "Music Player" window on the operator's monitor, off the talent's lines; its close box closes it (and
the link ends: the item is there to choose again). Linked again, Ctrl+W closes it (the window floats: the keys
stay in the prompter), the prompter still full screen on the talent's; linked a third time, Escape ends the
show and Escape again closes it."""
from close_box import click_close_box
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, TALENT, full_screen_on_talent, stacking  # noqa: F401

TITLE = "Music Player"


def link(j, menus, how):
    j.step(f"Scroll > Link to the Music Player, to close it by {how}")
    j.menu("Scroll", "Link to the Music Player", window=menus)
    player = j.wait_window(TITLE)
    j.settle()
    player = j.find_window(TITLE)
    j.expect(player.frame.inside(OPERATOR) and not player.frame.intersects(TALENT),
             "the music player's window on the operator's monitor, off the talent's",
             f"it stands at {player.frame}; {stacking(j)}")
    return player


def run(j):
    j.start_script("news.txt", numbered_script(120, "of the news"), shows="Line 001 of the news")
    menus = full_screen_on_talent(j, "news.txt")
    j.settle()

    player = link(j, menus, "its close box")
    j.save_shot("music-player")
    click_close_box(j, player)
    j.wait_no_window(TITLE)

    # The window floats and takes no keys: Ctrl+W and Escape pressed in the prompter close it first.
    link(j, menus, "Ctrl+W")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+w")
    j.wait_no_window(TITLE)

    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor",
             f"it stands at {j.prompter.rect}")

    # Escape in the prompter ends the show first; out of it, Escape closes the window.
    link(j, menus, "Escape")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == "news.txt", what="Escape to end the show")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_no_window(TITLE)
    j.check_running()
