"""Two start-up settings of Preferences' first pane kept across two restarts: "Reload the last file" and, for
"Edit the script:", "In a separate edit window", chosen by clicks and taken with OK (Return). Quit and started
again with no file named, twice, the program opens the last script in its prompter and the edit window beside
it each time."""
from startup_settings import choose_reload_and_edit_window

TEXT = "Tonight's headlines."


def restart(j, round):
    j.step(f"quit and start again ({round})")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(wait_title=lambda t: bool(t))
    j.save_shot(f"started-{round}")
    edit = j.wait_window("Edit Window", what="the edit window opened at start-up")
    j.wait_text(TEXT, edit.rect)
    # The prompter's window takes the script's name (it may stand behind the edit window).
    j.wait_until(lambda: any(w.title == "news.txt" for w in j.windows()), "the last script reloaded",
                 saw=lambda: f"the windows are {[w.title for w in j.windows()]}")


def run(j):
    j.step("open a script")
    j.start_script("news.txt", (TEXT + "\n").encode(), shows=TEXT)

    j.step("choose the start-up settings")
    choose_reload_and_edit_window(j)
    j.wait_window("Edit Window", what="the edit window opened by the setting")

    restart(j, 1)
    restart(j, 2)
