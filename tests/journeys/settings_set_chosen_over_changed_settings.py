"""A settings set chosen over settings the operator changed asks first, and each answer keeps what it says.
With news.txt open, the prompter's background is set to Yellow (Preferences…, Use) and saved as the set
"Evening Show"; the background is then set to Blue with Use: changed, not stored. Edit > My Settings Sets >
Evening Show asks whether to save the changed settings as those the program starts with, naming the set.
Escape (Cancel) keeps the blue prompter and writes nothing. Asked again, Ctrl+D (Don't Save) lets the set
replace them: the prompter turns yellow and the preferences file is as it was. Red set with Use and the set
chosen once more, Return (Save, the default) stores the red settings before the set turns the prompter
yellow. Quit and started again, the program starts with the red settings the operator saved, not with the
set's yellow nor the blue let go; news.txt stays byte for byte as it was throughout."""
from beside_script import open_script, script_in_own_folder
from prompter_background import background, is_yellow, set_background

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"
SET = "Evening Show"


def is_blue(rgb):
    r, g, b = rgb or (0, 0, 0)
    return b > 200 and r < 80 and g < 80


def is_red(rgb):
    r, g, b = rgb or (0, 0, 0)
    return r > 200 and g < 80 and b < 80


def wait_background(j, check, what):
    # Settings taken from a set may make the prompter anew: it is found again by its title.
    j.prompter = j.wait_window("news.txt")
    j.wait_until(lambda: check(background(j)), what, saw=lambda: f"it is {background(j)}")
    j.settle()


def choose_set(j):
    """Edit > My Settings Sets > the set; returns the question it asks, read and holding the keys."""
    j.menu("Edit", "My Settings Sets", SET)
    return j.question("settings were changed", "starts with", title=lambda t: t == "Orvalis")


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    prefs = j.home / ".config" / "Orvalis" / "Orvalis Preferences"
    j.step("open the script")
    open_script(j, script, "Winds from the west.")
    stored = j.wait_file(prefs, what="the preferences file written at the start")

    j.step("a yellow background saved as a set")
    set_background(j, "Yellow", is_yellow, button="Use")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SET)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    j.wait_file(j.home / ".config" / "Orvalis" / "Orvalis Preference Sets", lambda b: SET.encode() in b,
                what="the set stored in the preference sets file")

    j.step("the settings changed: a blue background, used and not stored")
    set_background(j, "Blue", is_blue, button="Use")

    j.step("the set chosen asks first, naming the set; Escape keeps the changed settings")
    asked = choose_set(j)
    said = " ".join(j.screen_text(asked.rect).split())
    j.expect(SET in said, f"the question to name the set {SET!r}", f"it reads: {said}")
    j.save_shot("asked")
    j.key("Escape")
    j.wait_closed(asked, "Escape to close the question")
    wait_background(j, is_blue, "the prompter still blue after Cancel")
    j.expect(prefs.read_bytes() == stored, "the preferences file as it was after Cancel", "it was written")

    j.step("asked again, Ctrl+D (Don't Save): the set takes their place and nothing is stored")
    asked = choose_set(j)
    j.key("ctrl+d")
    j.wait_closed(asked, "Ctrl+D to close the question")
    wait_background(j, is_yellow, "the set's yellow on the prompter after Don't Save")
    j.expect(prefs.read_bytes() == stored, "the preferences file as it was after Don't Save", "it was written")

    j.step("red used, the set chosen once more: Return (Save) stores the red settings first")
    set_background(j, "Red", is_red, button="Use")
    stamp = j.file_stamp(prefs)
    asked = choose_set(j)
    j.key("Return")
    j.wait_closed(asked, "Return to close the question")
    j.wait_file_written(prefs, stamp, lambda b: b != stored, what="the red settings stored by Save")
    wait_background(j, is_yellow, "the set's yellow on the prompter after Save")
    j.save_shot("set-chosen")

    j.step("quit and start again: the settings stored by Save")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "news.txt as it was")
    # Black letters on red are read poorly: the title names the script, and the colour says the rest.
    j.start(script, wait_title="news.txt")
    wait_background(j, is_red, "the red settings the operator saved after the restart")
    j.save_shot("restarted")
