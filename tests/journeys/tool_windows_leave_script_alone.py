"""The tool windows one after another, over an open script: the bookmark list, the toolbar, the command
window, the functions window, the key equivalents, the colour chart, the text merge window and the media
queue from the Windows menu, and the nonverbal-cue window from F5. Each opens whole inside the screen and
clear of the prompter's menu bar; the two that take typing (the command window's line and the cue window)
show the typed word; Ctrl+W closes the one in front. While the script scrolls (F2), Ctrl+Shift+M opens the
scroll monitor inside the screen with the script's lines in it, Ctrl+W closes it and Escape goes back to
editing. Then the script, quick-saved (Ctrl+Shift+S), is byte for byte what was opened, and the program
quits without asking about unsaved changes: no typed key and no window reached the script."""
from harness import SCREEN
from tool_windows import open_tool_window, tool_window

SCRIPT = b"Good evening.\nHere is the news.\n"

# (the tool window of the Windows menu, or the key that opens one, its title, a word to type into it or None)
TOOL_WINDOWS = [(tool_window(title), title, word) for title, word in (
    ("Bookmarks", None), ("Toolbar", None), ("Command", "zebra"), ("Functions", None),
    ("Key Equivalents", None), ("Colour Chart", None), ("Text Merge", None), ("Media Queue", None))]
TOOL_WINDOWS.append(("F5", "Cues", "SMILE"))


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news.")
    j.settle()
    bar = j.menu_bar()

    for opener, title, word in TOOL_WINDOWS:
        j.step(f"open the {title} window")
        if isinstance(opener, str):
            before = {w.xid for w in j.shown_windows()}
            j.key(opener)
            window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                                if w.xid not in before and w.title == title), None),
                                  f"a new window titled {title!r}")
            j.settle()
        else:
            window = open_tool_window(j, opener)
        frame = window.frame
        j.expect(frame.inside(SCREEN), f"the {title} window whole inside the screen", f"its frame is {frame}")
        j.expect(not frame.intersects(bar), f"the {title} window clear of the prompter's menu bar {bar}",
                 f"its frame is {frame}")
        if word:
            j.step(f"type into the {title} window")
            j.type(word)
            j.wait_text(word, window.rect)
        j.save_shot(title.replace(" ", "-"))
        j.step(f"close the {title} window")
        j.key("ctrl+w")
        j.wait_until(lambda: not window.viewable, f"Ctrl+W to close the {title} window")

    j.step("the scroll monitor while scrolling")
    j.key("F2")
    j.wait_window("Scrolling")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("ctrl+shift+m")
    monitor = j.wait_window("Scroll Monitor")
    j.settle()
    j.expect(monitor.frame.inside(SCREEN), "the scroll monitor whole inside the screen",
             f"its frame is {monitor.frame}")
    j.wait_text("Here is the news.", monitor.rect)
    j.save_shot("Scroll-Monitor")
    j.key("ctrl+w")
    j.wait_until(lambda: not monitor.viewable, "Ctrl+W to close the scroll monitor")
    j.key("Escape")
    j.wait_until(lambda: j.find_window("news.txt") and not j.find_window("Scrolling"), "the prompter editing")

    j.step("quick save and quit")
    j.wait_text("Here is the news.", j.prompter.rect)
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script as it was opened")
