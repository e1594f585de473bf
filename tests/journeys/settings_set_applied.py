"""A settings set chosen takes effect: with news.txt (in a folder of its own) open, the prompter's background set
to Yellow in Preferences… (its Format pane, then Use: applied, not stored) and the settings saved as the set
"Yellow Show" (Edit > Save Settings as a Set…). Edit > Built-in Settings > Settings at Start-up makes the
prompter white again; choosing Edit > My Settings Sets > Yellow Show turns it yellow behind the script's text.
news.txt stays byte for byte as it was, nothing new lands beside it and the prompter is still titled news.txt.
Edit > Save Settings Now writes the preferences file anew; quit (no question: the script was not changed) and
started again with news.txt, the prompter is yellow."""
from beside_script import expect_script_kept, open_script, script_in_own_folder
from prompter_background import background, is_white, is_yellow, set_background

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"
SET = "Yellow Show"


def wait_background(j, check, what):
    # Settings taken from a set may make the prompter anew: it is found again by its title.
    j.prompter = j.wait_window("news.txt")
    j.wait_until(lambda: check(background(j)), what, saw=lambda: f"it is {background(j)}")
    # Drawn anew, menu bar and all, before the next menu is read from the screen.
    j.settle()


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    folder_of_prefs = j.home / ".config" / "Orvalis"
    sets = folder_of_prefs / "Orvalis Preference Sets"
    prefs = folder_of_prefs / "Orvalis Preferences"
    j.step("open the script")
    folder = open_script(j, script, "Winds from the west.")
    j.expect(is_white(background(j)), "a white prompter at first", lambda: f"it is {background(j)}")
    stored = j.wait_file(prefs, what="the preferences file written at the start")

    j.step("a yellow background, saved as a set")
    set_background(j, "Yellow", is_yellow, button="Use")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SET)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    j.wait_file(sets, lambda b: SET.encode() in b, what="the set stored in the preference sets file")

    j.step("the settings of the start: a white background")
    j.menu("Edit", "Built-in Settings", "Settings at Start-up")
    wait_background(j, is_white, "the prompter white with the settings of the start")

    j.step("choose the set")
    j.menu("Edit", "My Settings Sets", SET)
    wait_background(j, is_yellow, "the prompter yellow once the set is chosen")
    j.wait_text("Winds from the west.", j.prompter.rect)
    j.save_shot("set-chosen")
    expect_script_kept(j, script, SCRIPT, folder)

    j.step("save the settings now, quit and start again")
    j.expect(prefs.read_bytes() == stored, "the preferences file as it was before Save Settings Now",
             "it has changed")
    j.menu("Edit", "Save Settings Now")
    j.wait_file(prefs, lambda b: b != stored, what="the preferences file written anew")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "news.txt as it was after the quit")
    open_script(j, script, "Winds from the west.")
    wait_background(j, is_yellow, "the prompter yellow after the restart")
