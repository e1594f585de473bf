"""Renaming bookmarks in the Bookmark List leaves the script alone: with morning.txt marked at lines 5 and 9
and Windows > Bookmark List open, Rename with no row chosen asks the name of the first bookmark, and a name
typed there with Return names it. A click on the second row chooses it, Rename asks its name the same way and
Return names it; Rename then, with a name typed and Escape, leaves it as it was. While a name is asked the keys are the
question's alone: the list shows the new names, and a save writes the script back byte for byte, with the
two names stored beside it."""
import struct

from harness import Rect, numbered_script
from list_rows import readable, text_rows
from side_resources import resources

# The Rename button of the list's strip, in the window's content.
RENAME = (139, 49, 152, 95)
QUESTION = "Name the selected bookmark"


def stored_names(side):
    """The bookmark names a side file holds, in slot order: after the resource's 8-byte header, a count and
    that many length-prefixed names."""
    found = resources(side.read_bytes()) or {}
    body = next((b for (kind, _), b in found.items() if kind == "BmkN"), None)
    if body is None or len(body) < 10:
        return []
    count, at, names = struct.unpack_from(">h", body, 8)[0], 10, []
    for _ in range(count):
        names.append(body[at + 1:at + 1 + body[at]].decode("mac_roman"))
        at += 1 + body[at]
    return names


def run(j):
    original = numbered_script(40, "of the morning show").encode()
    script = j.start_script("morning.txt", original, shows="Line 001 of the morning show")

    j.step("mark lines 5 and 9")
    j.key("ctrl+Home")
    j.key(*["Down"] * 4)
    j.key("alt+1")
    j.key(*["Down"] * 4)
    j.key("alt+2")

    j.step("open the Bookmark List")
    j.menu("Windows", "Bookmark List")
    marks = j.wait_window("Bookmarks")
    window = marks.rect
    rows = Rect(window.x, window.y, window.w - 16, window.h - 17)

    def reads():
        return j.block_lines(rows, picture=readable(j.shot(rows)))

    def lists(*names):
        j.wait_until(lambda: all(n in reads() for n in names), f"the list to show {names}",
                     saw=lambda: f"it reads {reads()}")

    j.wait_until(lambda: len(text_rows(j.shot(rows))) == 2, "the two bookmarks listed",
                 saw=lambda: f"it reads {reads()}")
    top, bottom = text_rows(j.shot(rows))[1]
    second = Rect(rows.x, rows.y + top, rows.w, bottom - top)

    j.step("Rename with no row chosen names the first bookmark")
    j.click(*marks.item_center(RENAME))
    question = j.question(QUESTION)
    j.type("Weather")
    j.key("Return")
    j.wait_closed(question)
    lists("Weather")

    j.step("choose the second row, Rename: its name is asked, Return names it")
    j.click(*second.center)
    j.click(*marks.item_center(RENAME))
    question = j.question(QUESTION)
    j.type("Opening")
    j.key("Return")
    j.wait_closed(question)
    lists("Weather", "Opening")
    j.save_shot("renamed")

    j.step("Rename, a name typed and Escape: the name stays")
    j.click(*marks.item_center(RENAME))
    question = j.question(QUESTION)
    j.type("Closing")
    j.key("Escape")
    j.wait_closed(question)
    lists("Weather", "Opening")

    j.step("save: the script as it was, the names beside it")
    # The question gave the keys back as it went: they are the prompter's again, unasked.
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+shift+s")
    side = j.home / "morning.txt.rsrc"
    j.wait_until(lambda: side.exists() and stored_names(side) == ["Weather", "Opening"],
                 "the two names stored beside the script",
                 saw=lambda: f"the side file holds {stored_names(side) if side.exists() else 'nothing'}")
    j.expect_bytes(script, original, "the script's text untouched by the names typed")
