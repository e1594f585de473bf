"""Typing into a Text Merge cell: Windows > Text Merge, its Add button gives a new row with the keys in its
keyword cell, and "NAME" typed lands in the cell, no dialog coming up and no key lost; Return ends it, Tab
goes on to the replace-with cell, where "Ann" lands the same way; each cell then shows its text. Ctrl+W closes the window with
the keys back in the prompter, where a word typed at the end shows. The quick-saved script (Ctrl+Shift+S)
holds only that word after what was opened, and its side data the merge entry as typed."""
from tool_windows import open_tool_window, tool_window

SCRIPT = b"Good evening.\nHere is the news.\n"


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news.")
    j.settle()

    j.step("a new row of the text merge window")
    merge = open_tool_window(j, tool_window("Text Merge"))
    r = merge.rect
    # The Add button stands at the right end of the strip under the list, left of the size box.
    j.click(r.x + r.w - 15 - 14, r.y + r.h - 16 + 8)
    # The new row's keyword cell is selected (white on black, which the screen reader cannot read): its
    # prompt cell shows the row.
    j.wait_text("(prompt)", merge.rect)
    known = {w.xid for w in j.shown_windows()}

    j.step("type the keyword and its value into their cells")
    # A selected cell shows white on black, which the screen reader cannot read: each is read once the
    # selection has gone on.
    j.type("NAME")
    j.key("Return", "Tab")
    j.wait_text("NAME", merge.rect)
    j.type("Ann")
    j.key("Return", "Left")
    j.wait_text("Ann", merge.rect)
    j.settle()
    j.save_shot("cells")
    j.expect(all(w.xid in known for w in j.shown_windows()), "no dialog for the typing",
             lambda: f"windows {j.shown_windows()}")

    j.step("close it and type into the prompter")
    j.key("ctrl+w")
    j.wait_until(lambda: not merge.viewable, "Ctrl+W to close the text merge window")
    j.settle()
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+End")
    j.type(" lima")
    j.wait_text("lima", j.prompter.rect)

    j.step("quick save")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b" lima", what="the script with only the word typed into it")
    j.wait_until(lambda: any(b"\x04NAME\x03Ann" in p.read_bytes() for p in script.parent.iterdir()
                             if p.is_file() and p != script),
                 "the merge entry NAME = Ann in the script's side data")
