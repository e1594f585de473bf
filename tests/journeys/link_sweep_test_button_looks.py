"""More link kinds swept by the Hypertext window's Test during a show in the prompter's window
(support/link_sweep.py): the text's style and colour (the letters of "Line" at the top seen in italics, and red)
and a scroll to a character (its line brought into the prompter); after each the show goes on, and at the end
the title, the prompter, the Edit Window and a quick save agree on one document, no other file changed."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Text Style", "Text Colour", "Scroll To"], "test")
