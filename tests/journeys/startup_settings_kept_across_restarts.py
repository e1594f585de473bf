"""Two start-up settings of Preferences' first pane kept across two restarts: "Reload the last file" and, for
"Edit the script:", "In a separate edit window", chosen by clicks and taken with OK (Return). Quit and started
again with no file named, twice, the program opens the last script in its prompter and the edit window beside
it each time."""

# Items of the Preferences dialog: top, left, bottom, right in its content area.
RELOAD_LAST_FILE = (126, 300, 144, 530)
SEPARATE_EDIT_WINDOW = (224, 34, 242, 264)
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
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.wait_text("At start-up:", dialog.rect)
    j.click(*dialog.item_center(RELOAD_LAST_FILE))
    j.click(*dialog.item_center(SEPARATE_EDIT_WINDOW))
    j.settle()
    j.save_shot("chosen")
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")
    j.wait_window("Edit Window", what="the edit window opened by the setting")

    restart(j, 1)
    restart(j, 2)
