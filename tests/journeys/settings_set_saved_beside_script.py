"""Saving the settings as a set never touches the open script: with news.txt open and a line typed into it,
Edit > Save Settings as a Set… asks for the set's name with an empty field (never the script's name), and
"Evening Show" is stored in the preference sets file of the preferences folder; news.txt on disk stays as it
was, nothing lands beside it and the prompter's title names it; the quick save (Ctrl+Shift+S) writes news.txt
with the typed line, and Edit > My Settings Sets lists the set."""

SCRIPT = b"The weather today is mild.\n"


def expect_script_kept(j, script, folder_files):
    j.expect_bytes(script, SCRIPT, f"{script.name} on disk as it was opened")
    j.expect(j.prompter.title == "news.txt", "the prompter still titled news.txt",
             lambda: f"it is titled {j.prompter.title!r}")
    now = sorted(p.name for p in script.parent.iterdir())
    j.expect(now == folder_files, f"nothing new beside the script (only {folder_files})", f"the folder holds {now}")


def submenu_rows(j, title, item):
    """The rows of the submenu that a menu's item leads to, as the screen shows them; the menus are closed
    again."""
    bar = j.menu_bar()
    spot = j.wait_until(lambda: j.find_text(title, bar, cutoff=0.7), f"the {title!r} menu's title")
    menu = j.open_popup(*spot.center, f"the {title!r} menu to open")
    spot = j.wait_until(lambda: j.find_text(item, menu, cutoff=0.72), f"{item!r} in the {title!r} menu",
                        saw=lambda: j.screen_text(menu))
    before = j.popups()
    j.click(menu.x + 30, spot.center[1])
    sub = j.wait_until(lambda: [p for p in j.popups() if p not in before], f"the {item!r} submenu to open")[-1]
    j.settle(quiet=0.2)
    rows = [text for text, _ in j.lines_of_text(sub)]
    j.save_shot(item.replace(" ", "-"))
    j.key("Escape")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "the menus to close")
    return rows


def run(j):
    shows = j.home / "shows"
    shows.mkdir()
    script = shows / "news.txt"
    script.write_bytes(SCRIPT)
    sets = j.home / ".config" / "Orvalis" / "Orvalis Preference Sets"
    j.step("open the script and type a line")
    j.start(script, wait_title="news.txt")
    j.wait_text("The weather today is mild.", j.prompter.rect)
    folder_files = sorted(p.name for p in shows.iterdir())
    j.key("ctrl+End")
    j.type("Tonight: rain.")
    j.wait_text("Tonight: rain.", j.prompter.rect)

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
    expect_script_kept(j, script, folder_files)

    j.step("the quick save writes the script")
    j.key("ctrl+shift+s")
    saved = SCRIPT + b"Tonight: rain."
    j.wait_file(script, lambda b: b == saved, what="the quick save written to news.txt")
    j.expect(j.prompter.title == "news.txt", "the prompter still titled news.txt",
             lambda: f"it is titled {j.prompter.title!r}")

    j.step("My Settings Sets lists the set")
    rows = submenu_rows(j, "Edit", "My Settings Sets")
    j.expect(any("evening show" in r.lower() for r in rows), 'My Settings Sets to list "Evening Show"',
             f"it reads: {rows}")
    j.expect(j.prompter.title == "news.txt", "the prompter still titled news.txt",
             lambda: f"it is titled {j.prompter.title!r}")
    j.expect_bytes(script, saved, "news.txt on disk as last saved")
