"""The tool windows that open with the keys in a field, one after another over an open script, each from its
menu: Find and Replace, the command window, the hypertext window, the mandala and overlay editors and the
macro editor (Scroll > Macros > New Macro). Each takes what is typed into its field: "19" typed, Shift+Left
and Backspace take the selected 9 away, Ctrl+A selects the field's text and "12" replaces it: the field
shows 12 alone, the only 12 in the window (a field of words then "12 kilo"). Ctrl+W closes the window (the macro editor asks
first, and is answered Don't Save with Ctrl+D) and the keys are back in the prompter, where a word
typed at the script's end (Ctrl+End) lands and shows. Then the script, quick-saved (Ctrl+Shift+S), is what
was opened with only those words after it: no key meant for a field, not even Ctrl+A, reached the script."""
from PIL import ImageChops

from harness import SCREEN, Rect
from tool_windows import FIND_WINDOW, TOOL_WINDOWS, close_and_type_into_prompter, open_tool_window

SCRIPT = b"Good evening.\nHere is the news, read slowly and clearly for everyone at home.\n"

WINDOWS = [FIND_WINDOW] + [tool for tool in TOOL_WINDOWS if tool.field]
WORDS = ["alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"][:len(WINDOWS)]


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news")
    j.settle()

    for tool, word in zip(WINDOWS, WORDS):
        title = tool.title
        j.step(f"open the {title} window")
        window = open_tool_window(j, tool)
        j.expect(window.frame.inside(SCREEN), f"the {title} window inside the screen", f"its frame is {window.frame}")

        j.step(f"type into the {title} window's first field, take a selection away, select all and type over it")
        j.settle()
        untyped = j.shot(window.rect)
        j.type("19")
        j.key("shift+Left", "BackSpace", "ctrl+a")
        j.type("12")
        if tool.field == "words":
            j.type(" kilo")
            j.wait_text("12 kilo", window.rect)
        else:
            # The field reads back the number alone: not 112 (Ctrl+A lost) nor 1912 (the selection kept). It is
            # read where the window changed as it was typed into.
            j.settle()
            changed = ImageChops.difference(untyped, j.shot(window.rect)).getbbox()
            j.expect(changed, f"the number typed shown in the {title} window", "the window as it was")
            left, top, right, bottom = changed
            r = window.rect
            field = Rect(r.x + left - 8, r.y + top - 6, right - left + 16, bottom - top + 12)
            j.wait_text("12", field)
        j.settle()
        j.save_shot(title.replace(" ", "-"))

        j.step(f"close the {title} window and type into the prompter")
        # The macro editor's text was typed into: closing it asks first.
        close_and_type_into_prompter(j, window, title, word, asks=title == "Macro Editor")

    j.step("quick save")
    want = SCRIPT + b"".join(b" " + word.encode() for word in WORDS)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == want, what="the script with only the words typed into the prompter")
