"""A stranger's link that saves the script under a name of its own asks first, naming the file, and a
refusal keeps the user's file byte for byte: the user keeps "Talk.txt" among the scripts saved without a
dialog; letter.txt arrives in inbox/ with a link that runs `SaveText "Talk.txt"` as soon as it opens. The
operator lets the letter's links run; the link then asks "A link wants to save the script as “Talk.txt” …,
replacing the file there - save it?", Return (its default) refuses, and Talk.txt is as it was. Words typed
into the letter and a quick save (Ctrl+Shift+S) go to letter.txt, never to Talk.txt."""
from link_files import LETTER, TALK, letter_asking_to_save_talk


def run(j):
    talk, letter, asked = letter_asking_to_save_talk(j)
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle(quiet=1.0)
    j.expect_bytes(talk, TALK, "the user's Talk.txt as it was")

    j.step("typed words and a quick save go to the letter")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.type("Read. ")
    j.key("ctrl+shift+s")
    j.wait_file(letter, lambda b: b == b"Read. " + LETTER, what="the letter saved with the typed words")
    j.expect_bytes(talk, TALK, "the user's Talk.txt still as it was")
    j.check_running()
