"""The tool windows with fields, one after another over an open script: Find and Replace, the command window,
the hypertext window and the mandala and overlay editors, each
from its menu. Each opens with the keys in its first field: "19" typed there, Shift+Left and Backspace take
the selected 9 away, Ctrl+A selects the field's text and "12" replaces it. Ctrl+W closes the window and the
keys are back in the prompter, where a word typed at the script's end (Ctrl+End) lands. Then the script,
quick-saved (Ctrl+Shift+S), is what was opened with only those words after it: no key meant for a field,
not even Ctrl+A, reached the script."""
from harness import SCREEN

SCRIPT = b"Good evening.\nHere is the news, read slowly and clearly for everyone at home.\n"

# (the menu path that opens it, the window's title, the word typed into the prompter once it is closed)
FIELD_WINDOWS = [
    (("Edit", "Find and Replace"), "Find and Replace", "alpha"),
    (("Windows", "Command Window"), "Command", "bravo"),
    (("Windows", "Hypertext"), "Hypertext", "charlie"),
    (("Windows", "Mandala Editor"), "Mandalas", "echo"),
    (("Windows", "Overlay Editor"), "Overlays", "foxtrot"),
]


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news")
    j.settle()

    for path, title, word in FIELD_WINDOWS:
        j.step(f"open the {title} window")
        before = {w.xid for w in j.shown_windows()}
        j.menu(*path)
        window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                            if w.xid not in before and w.title == title), None),
                              f"a new window titled {title!r}")
        j.settle()
        j.expect(window.frame.inside(SCREEN), f"the {title} window inside the screen", f"its frame is {window.frame}")

        j.step(f"type into the {title} window's first field, take a selection away, select all and type over it")
        j.type("19")
        j.key("shift+Left", "BackSpace", "ctrl+a")
        j.type("12")
        j.settle()
        j.save_shot(title.replace(" ", "-"))

        j.step(f"close the {title} window and type into the prompter")
        j.key("ctrl+w")
        j.wait_until(lambda: not window.viewable, f"Ctrl+W to close the {title} window")
        j.wait_keys_in(j.prompter, "the keys back in the prompter")
        j.key("ctrl+End")
        j.type(" " + word)
        j.wait_text(word, j.prompter.rect)

    j.step("quick save")
    want = SCRIPT + b"".join(b" " + word.encode() for _, _, word in FIELD_WINDOWS)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == want, what="the script with only the words typed into the prompter")
