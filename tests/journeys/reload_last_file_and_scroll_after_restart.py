"""'Reload the last file and scroll' chosen in the Preferences' first pane, where 'Start in edit mode' is
chosen: choosing it chooses 'Start scrolling' beside it, and after a restart with no file named the program
reloads the last script and prompts it, waiting paused, rather than opening it for editing."""
from startup_settings import choose_reload_and_scroll

TEXT = "Tonight's headlines."


def run(j):
    j.step("open a script")
    j.start_script("news.txt", (TEXT + "\n").encode(), shows=TEXT)

    j.step('choose "Reload the last file and scroll"')
    j.expect(choose_reload_and_scroll(j), '"Start scrolling" chosen with it', "the start stays in edit mode")

    j.step("quit and start again: the script reloaded and prompted")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(wait_title=lambda t: bool(t))
    j.wait_window("news.txt - Scrolling (paused)", what="the last script reloaded and scrolling")
    j.wait_text(TEXT, j.prompter.rect)
    j.save_shot("started")
