"""The open script left alone: news.txt in a folder of its own, for the journeys that save something else (a
macro, a mandala, a shape, a recording…) and check that nothing of it reaches the script."""


def script_in_own_folder(j, content):
    """Writes `content` into news.txt in a folder of its own ("shows", in the home folder); returns its path."""
    shows = j.home / "shows"
    shows.mkdir()
    script = shows / "news.txt"
    script.write_bytes(content)
    return script


def folder_names(folder):
    return sorted(p.name for p in folder.iterdir())


def open_script(j, script, text, at_top=False):
    """Starts the program with `script` and waits for its title and for `text` in the prompter (read in the
    top of the text alone given `at_top`, quicker for a long script); returns the names in the script's folder
    then, what `expect_script_kept` compares with."""
    j.start(script, wait_title=script.name)
    j.wait_text(text, j.text_rect() if at_top else j.prompter.rect)
    return folder_names(script.parent)


def type_at_end(j, text):
    """Types `text` at the end of the script and waits for the prompter to show it."""
    j.key("ctrl+End")
    j.type(text)
    j.wait_text(text, j.prompter.rect)


def expect_titled(j, script):
    j.expect(j.prompter.title == script.name, f"the prompter still titled {script.name}",
             lambda: f"it is titled {j.prompter.title!r}")


def expect_script_kept(j, script, want, folder_files):
    """The script on disk holds `want` byte for byte, the prompter's title still names it and its folder holds
    `folder_files` and nothing new."""
    j.expect_bytes(script, want, f"{script.name} on disk byte for byte as it was")
    expect_titled(j, script)
    now = folder_names(script.parent)
    j.expect(now == folder_files, f"nothing new beside the script (only {folder_files})", f"the folder holds {now}")


def expect_only_script(j, script):
    """Nothing but the script and its side file in its folder, once the saves in flight (written beside their
    files first, then renamed) are done; returns the folder's names."""
    def settled():
        names = folder_names(script.parent)
        return None if any(".saving" in n for n in names) else names

    now = j.wait_until(settled, "the saves beside the script to finish",
                       saw=lambda: f"the folder holds {folder_names(script.parent)}")
    j.expect(all(n.startswith(script.name) for n in now),
             f"nothing but {script.name} and its side file in its folder", f"the folder holds {now}")
    return now
