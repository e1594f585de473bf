"""Escape closes the tool windows that open with the keys in a field, one after another over an open script:
the command window, the hypertext window, the overlay and mandala editors and the macro editor, each from
its menu. Each is gone at Escape, nothing typed into the script, with the keys back in the prompter, where a
word is typed at the script's end; the script, quick-saved, holds the words, each where it was typed."""
from tool_windows import TOOL_WINDOWS, close_each_by_escape


def run(j):
    close_each_by_escape(j, [tool.title for tool in TOOL_WINDOWS if tool.field])
