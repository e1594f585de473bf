"""Open Recent tells two scripts of one name apart: monday/sports.txt and tuesday/sports.txt opened one after
the other are listed each with its folder beside the name, the one opened last first, and choosing Monday's
opens Monday's script, not Tuesday's."""
from submenus import submenu_rows


def run(j):
    monday = j.home / "monday"
    tuesday = j.home / "tuesday"
    for folder, words in ((monday, b"Monday's sports.\n"), (tuesday, b"Tuesday's sports.\n")):
        folder.mkdir()
        (folder / "sports.txt").write_bytes(words)

    j.step("open Monday's, then Tuesday's")
    j.start(monday / "sports.txt", wait_title="sports.txt")
    j.wait_text("Monday's sports.", j.prompter.rect)
    j.key("ctrl+o")
    j.file_dialog(tuesday / "sports.txt")
    j.wait_text("Tuesday's sports.", j.prompter.rect)

    j.step("Open Recent names each with its folder")
    rows = submenu_rows(j, "File", "Open Recent")
    named = [row for row in rows if "sports" in row]
    j.expect(len(named) == 2 and "tuesday" in named[0] and "monday" in named[1],
             "two sports.txt, Tuesday's folder beside the first and Monday's beside the second",
             f"the menu reads {rows}")

    j.step("choosing Monday's opens Monday's script")
    j.menu("File", "Open Recent", "sports.txt (monday)")
    j.wait_text("Monday's sports.", j.prompter.rect)
    j.check_running()
