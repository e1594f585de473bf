"""Escape closes the tool windows of charts and palettes, one after another over an open script: the key
equivalents, the colour chart, the functions window, the format palette and the macro monitor, each from its
menu, and the cues by F5. Each is gone at Escape with the keys back in the prompter, where a word is typed at
the script's end; the script, quick-saved, holds the words, each where it was typed."""
from tool_windows import close_each_by_escape


def run(j):
    close_each_by_escape(j, ["Key Equivalents", "Colour Chart", "Functions", "Format", "Macro Monitor", "Cues"])
