"""More link kinds swept by the Hypertext window's Test during a show in the prompter's window
(support/link_sweep.py): the scroll mode made editable on air, a selection made (Copy takes it), a file
inserted, the user's own compiled macro run
(it finds line 60), a text found and, last, a new
document that the show goes on with; after each the show goes on, and at the end the title, the prompter, the
Edit Window and a quick save agree on one document, no other file changed."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Scroll Mode", "Select", "Insert File", "Run Macro", "Find Text", "New Document"], "test")
