"""Every link kind that takes a file, given one that is not there (support/link_sweep.py), clicked on air in the
prompter's window: each says so in words, held in the title for the operator while the show goes on, and comes
up as a message once the show is over; the script stays the document and no file changes."""
from link_sweep import sweep


def run(j):
    sweep(j, ["Text File", "Picture File", "Music", "Sound", "Insert File", "Open Document and Return",
              "Open Document", "Open Document Too"], "window", missing=True)
