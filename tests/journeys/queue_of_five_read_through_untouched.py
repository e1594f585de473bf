"""Nothing but an edit makes a script changed: with a queue of five scripts open (the second an RTF file as a
word processor writes it), the operator types a type size into the format palette's Size field with nothing
selected and commits it with Return, then another with Tab, and opens and closes the Hypertext window and the
Mandala Editor. F2, Space and a fast speed then run the queue: every script comes on air in its turn, none
left out, with no question about saving on the way, and no script file is rewritten, not even with its own
bytes (each file the same file, its time of writing as it was)."""
from close_box import click_close_box
from format_palette import header_top
from queues import on_air, queue_of_scripts, read_in_turn
from tool_windows import open_tool_window, tool_window

NAMES = ("One.txt", "Two.rtf", "Three.txt", "Four.txt", "Five.txt")


def size_committed(j, palette, label, size, key):
    """Types `size` into the palette's Size field and commits it with `key`."""
    j.click(label.right + 25, label.center[1])
    j.key("End", *["BackSpace"] * 4)
    j.type(size)
    j.key(key)
    j.settle()


def opened_and_closed(j, title):
    window = open_tool_window(j, tool_window(title))
    click_close_box(j, window)
    j.wait_until(lambda: not window.viewable, f"its close box to close the {title} window")


def run(j):
    files = queue_of_scripts(j, NAMES, 24)
    stamps = {name: (lambda st: (st.st_ino, st.st_mtime_ns))((j.home / "show" / name).stat()) for name in NAMES}

    j.step("a size committed in the format palette with Return, then with Tab, nothing selected")
    palette = open_tool_window(j, tool_window("Format"))
    j.click(palette.rect.x + 60, palette.rect.y + header_top(1) + 8)
    label = j.wait_until(lambda: j.find_text("Size:", palette.rect), "the Characters panel's Size field")
    size_committed(j, palette, label, "48", "Return")
    size_committed(j, palette, label, "36", "Tab")
    j.save_shot("sizes-committed")

    j.step("the Hypertext window and the Mandala Editor opened and closed")
    opened_and_closed(j, "Hypertext")
    opened_and_closed(j, "Mandalas")

    j.step("the queue read through: every script in its turn, no question")
    j.click(j.prompter.rect.x + 300, j.prompter.rect.y + 400)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    read_in_turn(j, NAMES)
    j.save_shot("fifth")
    for name in NAMES:
        path = j.home / "show" / name
        j.expect_bytes(path, files[name])
        # A script written again with the same bytes is rewritten all the same: a save puts a new file in
        # the old one's place.
        now = path.stat()
        j.expect((now.st_ino, now.st_mtime_ns) == stamps[name], f"{name} not written again",
                 f"it was replaced or written at {now.st_mtime_ns} (inode {now.st_ino})")
