"""The link kinds swept by a click in the prompter's window during a show (support/link_sweep.py): a message, a
text file and a picture shown, the pause toggled, a jump with its way back, a file inserted below the link's
line, a text found further on and, last, a document opened; after each the show goes on and a window it opened
closes by its close box, and at the end the title, the prompter, the Edit Window and a quick save agree on one
document, no other file changed."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Message", "Text File", "Picture File", "Pause", "Jump and Return", "Insert File", "Find Text",
              "Open Document"], "window")
