"""The link kinds swept by a click on the prompter full screen (support/link_sweep.py): a sound and nothing,
each leaving the picture as it was, the direction reversed so that the text started no longer moves up, and, last, a document opened with a way back; after each the show goes on, and at
the end the title, the prompter, the Edit Window and a quick save agree on one document, no other file
changed."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Sound", "Reverse", "Nothing", "Open Document and Return"], "full screen")
