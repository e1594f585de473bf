"""The tool windows of the Windows menu and of Scroll > Macros that open without a field for the keys, one
after another over an open script, each from its menu: the bookmark list, the toolbar, the instructions, the
text merge window, the record window, the media queue, the key equivalents, the colour chart, the functions
window, the format palette, the macro monitor and the edit window. Each is closed by Ctrl+W with the keys
back in the prompter, where a word is typed at the script's end (Ctrl+End). Then the script, quick-saved
(Ctrl+Shift+S), is what was opened with those words after it, each where it was typed: no window kept a
key meant for the script, nor let one go elsewhere."""
from tool_windows import TOOL_WINDOWS, close_and_type_into_prompter, open_tool_window

SCRIPT = b"Good evening.\nHere is the news.\n"

WINDOWS = [tool for tool in TOOL_WINDOWS if not tool.field]
WORDS = ["india", "juliet", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo", "sierra", "tango",
         "uniform", "victor"][:len(WINDOWS)]


def run(j):
    j.step("open the script")
    script = j.start_script("news.txt", SCRIPT, shows="Here is the news.")
    j.settle()

    for tool, word in zip(WINDOWS, WORDS):
        j.step(f"open the {tool.title} window")
        window = open_tool_window(j, tool)
        j.step(f"close the {tool.title} window and type into the prompter")
        # The words are read once, on disk: the journey stays short.
        close_and_type_into_prompter(j, window, tool.title, word, check_shown=False)

    j.step("quick save")
    want = SCRIPT + b"".join(b" " + word.encode() for word in WORDS)
    j.wait_text(WORDS[-1], j.prompter.rect)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == want, what="the script with the words typed into the prompter")
