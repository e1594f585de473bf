"""Escape closes the tool windows of lists and media, one after another over an open script: the bookmark
list, the toolbar, the instructions, the text merge window, the record window and the media queue, each from
the Windows menu, and the scroll monitor by Ctrl+Shift+M. Each is gone at Escape with the keys back in the
prompter, where a word is typed at the script's end; the script, quick-saved, holds the words, each where it
was typed."""
from tool_windows import close_each_by_escape


def run(j):
    close_each_by_escape(j, ["Bookmarks", "Toolbar", "Orvalis Instructions", "Text Merge", "Record",
                             "Media Queue", "Scroll Monitor"])
