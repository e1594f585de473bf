"""Saving the settings as a set never touches the open script: with news.txt open and a line typed into it,
Edit > Save Settings as a Set… asks for the set's name with an empty field (never the script's name), and
"Evening Show" is stored in the preference sets file of the preferences folder; news.txt on disk stays as it
was, nothing lands beside it and the prompter's title names it; the quick save (Ctrl+Shift+S) writes news.txt
with the typed line, and Edit > My Settings Sets lists the set."""
from beside_script import expect_script_kept, expect_titled, open_script, script_in_own_folder, type_at_end
from submenus import submenu_rows

SCRIPT = b"The weather today is mild.\n"


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    sets = j.home / ".config" / "Orvalis" / "Orvalis Preference Sets"
    j.step("open the script and type a line")
    folder_files = open_script(j, script, "The weather today is mild.")
    type_at_end(j, "Tonight: rain.")

    j.step("save the settings as a set")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.settle(quiet=0.3)
    j.save_shot("set-name")
    text = j.screen_text(ask.rect)
    j.expect("news" not in text.lower(), "the name question not to offer the script's name", f"it reads:\n{text}")
    j.type("Evening Show")
    j.key("Return")
    j.wait_until(lambda: not ask.viewable, "the name question to close")
    j.wait_file(sets, lambda b: b"Evening Show" in b, what="the set stored in the preference sets file")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("the quick save writes the script")
    j.key("ctrl+shift+s")
    saved = SCRIPT + b"Tonight: rain."
    j.wait_file(script, lambda b: b == saved, what="the quick save written to news.txt")
    expect_titled(j, script)

    j.step("My Settings Sets lists the set")
    rows = submenu_rows(j, "Edit", "My Settings Sets")
    j.expect(any("evening show" in r.lower() for r in rows), 'My Settings Sets to list "Evening Show"',
             f"it reads: {rows}")
    expect_titled(j, script)
    j.expect_bytes(script, saved, "news.txt on disk as last saved")
