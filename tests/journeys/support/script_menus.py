"""The menus the program builds from the script (Bookmarks, Scripts, Queue, File > Open Recent) read as the
screen shows them, empty ones too (a menu with nothing in it opens as one blank row), and the sweep that looks
at each empty, filled and emptied again: the scripts it uses, the steps that fill and empty each menu and the
rows the menu then lists."""
import time

from queues import LIST, item_rect, rows as queue_rows


def _new_popup(j, before, timeout=3.0):
    """The pop-up opened since `before`, once drawn; None when none opens within `timeout` seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        new = [p for p in j.popups() if p not in before]
        if new:
            j.settle(quiet=0.2)
            return new[-1]
        time.sleep(0.1)
    return None


def _rows(j, popup):
    """The rows of an open menu, each the words read across it, left to right."""
    rows = []
    for text, r in j.lines_of_text(popup, variants=False):
        middle = r.y + r.h / 2
        for row in rows:
            if abs(row[0] - middle) < 8:
                row[1].append((r.x, text))
                break
        else:
            rows.append([middle, [(r.x, text)]])
    return [" ".join(t for _, t in sorted(pieces)) for _, pieces in sorted(rows, key=lambda row: row[0])]


def _close_menus(j):
    for _ in range(3):
        if not j.popups():
            break
        j.key("Escape")
        j.settle(quiet=0.2)
    j.wait_until(lambda: not j.popups(), "the menus to close")


def menu_rows(j, *path):
    """The rows of the menu at `path` (a bar menu's title, or a bar menu's title and the item that leads to
    the submenu); [] when it opens empty or not at all. The menus are closed again."""
    bar = j.menu_bar()
    spot = j.wait_until(lambda: j.find_text(path[0], bar, cutoff=0.7, apart=True), f"the {path[0]!r} menu's title",
                        saw=lambda: "the menu bar reads: " + j.screen_text(bar))
    before = j.popups()
    j.click(*spot.center)
    menu = _new_popup(j, before)
    try:
        if len(path) > 1:
            j.expect(menu is not None, f"the {path[0]!r} menu to open")
            item = j.wait_until(lambda: j.find_text(path[1], menu, cutoff=0.72, apart=True),
                                f"{path[1]!r} in the {path[0]!r} menu", saw=lambda: j.screen_text(menu))
            before = j.popups()
            j.click(menu.x + 30, item.center[1])
            menu = _new_popup(j, before)
        rows = _rows(j, menu) if menu else []
        j.save_shot("-".join(path).replace(" ", "-"))
    finally:
        _close_menus(j)
    return rows


SCRIPTS = {name: f"The {name} segment.\nIts second line.\n".encode() for name in ("alpha", "bravo", "charlie")}
REMOVE = (330, 250, 350, 314)  # the queue dialog's Remove button
UNTITLED = "Untitled.text"  # the new document's name


def open_script(j, path):
    j.key("ctrl+o")
    j.file_dialog(path)
    j.wait_window(path.name)


def set_bookmark(j):
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.menu("Scroll", "Bookmark Tools", "Set a Bookmark")


def remove_bookmark(j):
    j.menu("Scroll", "Bookmark Tools", "Remove a Bookmark")


def open_alpha(j):
    open_script(j, j.home / "rundown" / "alpha.txt")


def new_document(j):
    j.menu("File", "New")
    j.wait_window(UNTITLED, what="the new document")


def remove_brief(j):
    (j.home / "notes" / "brief.txt").unlink()


def open_brief(j):
    open_script(j, j.home / "notes" / "brief.txt")


def new_queue_with_bravo(j):
    j.menu("File", "New Queue")
    j.menu("File", "Open into Queue…")
    j.file_dialog(j.home / "rundown" / "bravo.txt")
    j.wait_until(lambda: j.active_window() and j.active_window().xid == j.prompter.xid,
                 "the prompter in front again")


def remove_bravo_from_queue(j):
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    spot = j.wait_until(lambda: j.find_text("bravo.txt", item_rect(dialog, LIST)), "bravo.txt in the queue",
                        saw=lambda: str(queue_rows(j, dialog)))
    j.click(*spot.center)
    j.click(*dialog.item_center(REMOVE))
    j.wait_until(lambda: queue_rows(j, dialog) == ["alpha.txt"], "the queue dialog to list alpha.txt alone",
                 saw=lambda: str(queue_rows(j, dialog)))
    j.key("Return")
    j.wait_closed(dialog)


OPEN_RECENT, SCRIPTS_MENU, BOOKMARKS, QUEUE = ("File", "Open Recent"), ("Scripts",), ("Bookmarks",), ("Queue",)
# Each menu's sweep, from a program started with no script of the user's: its state, the step that brings it
# (None: as the program stands) and the rows the menu then lists, each the words its row shows (None: no such
# menu in the bar). The Scripts menu of a script alone in its folder, or of a new document, lists it alone.
SWEEPS = {
    OPEN_RECENT: [
        ("empty", None, []),
        ("filled", open_brief, ["brief.txt"]),
        # The script gone from the disk stays, greyed (too faint to be read here), and the menu offers to find it.
        ("emptied", remove_brief, ["Try to find missing files"]),
    ],
    SCRIPTS_MENU: [
        ("empty", open_brief, ["brief.txt"]),
        ("filled", open_alpha, ["alpha.txt", "bravo.txt", "charlie.txt"]),
        ("emptied", new_document, [UNTITLED]),
    ],
    BOOKMARKS: [
        ("empty", open_alpha, []),
        # An item shows the first characters at its bookmark.
        ("filled", set_bookmark, ["The alpha"]),
        ("emptied", remove_bookmark, []),
    ],
    QUEUE: [
        ("empty", open_alpha, None),
        ("filled", new_queue_with_bravo, ["alpha.txt", "bravo.txt"]),
        ("emptied", remove_bravo_from_queue, ["alpha.txt"]),
    ],
}


def lists(rows, want):
    """Whether the menu's rows read `want`, row by row (each wanted text within its row)."""
    return len(rows) == len(want) and all(w.lower() in r.lower() for r, w in zip(rows, want))


def sweep(j, path):
    """Writes the scripts, starts the program with no script of the user's and sweeps the menu at `path` by its
    table in SWEEPS, checking after each step that the menu lists what the script then holds."""
    (j.home / "rundown").mkdir()
    for name, data in SCRIPTS.items():
        (j.home / "rundown" / f"{name}.txt").write_bytes(data)
    (j.home / "notes").mkdir()
    (j.home / "notes" / "brief.txt").write_bytes(b"A brief note.\n")
    j.start()
    j.settle()
    name = " > ".join(path)
    for state, step, want in SWEEPS[path]:
        j.step(f"{name} {state}")
        if step:
            step(j)
            j.settle()
        if want is None:
            j.expect(not j.find_text(path[0], j.menu_bar(), cutoff=0.7, apart=True), f"no {name} menu in the bar",
                     lambda: j.screen_text(j.menu_bar()))
            continue
        rows = menu_rows(j, *path)
        j.expect(lists(rows, want), f"{name} {state} to list {want}", f"it lists {rows}")
    j.check_running()
