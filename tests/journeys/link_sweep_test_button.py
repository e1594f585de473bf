"""The link kinds swept by the Hypertext window's Test during a show in the prompter's window
(support/link_sweep.py), link after link by its ">" button: a command line, the text's font and size (the
letters of "Line" at the top seen in another font, then smaller), a jump and, last, a document opened; after
each the show goes on, and at the end the title, the prompter, the Edit Window and a quick save agree on one
document, no other file changed."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Command Line", "Text Font", "Text Size", "Jump", "Open Document Too"], "test")
