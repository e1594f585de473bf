"""A stranger's link that saves the script under a name of its own, agreed to, writes only a copy: the user
keeps "Talk.txt" among the scripts saved without a dialog; letter.txt arrives in inbox/ with a link that runs
`SaveText "Talk.txt"` as soon as it opens. The operator lets the letter's links run and, asked "A link wants
to save the script as “Talk.txt” …, replacing the file there - save it?", agrees with a click on OK (the
question's default refuses). Talk.txt then holds the letter, byte for byte; the letter stays the script on the
screen, and words typed into it and a quick save (Ctrl+Shift+S) go to letter.txt, never to Talk.txt."""
from link_files import LETTER, letter_asking_to_save_talk


def run(j):
    talk, letter, asked = letter_asking_to_save_talk(j)

    j.step("OK agrees to the save: Talk.txt becomes a copy of the letter")
    j.answer("OK")
    j.wait_closed(asked, "the question to close")
    j.wait_file(talk, lambda b: b == LETTER, what="Talk.txt written as a copy of the letter")
    j.save_shot("agreed")
    j.expect(j.find_window(lambda t: t == "letter.txt") is not None, "the letter still the script on the screen",
             j.describe)

    j.step("typed words and a quick save go to the letter, the copy kept")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+Home")
    j.type("Kept. ")
    stamp = j.file_stamp(letter)
    j.key("ctrl+shift+s")
    j.wait_file_written(letter, stamp, lambda b: b == b"Kept. " + LETTER,
                        what="the letter saved with the typed words")
    j.expect_bytes(talk, LETTER, "Talk.txt still the copy the operator agreed to")
    j.check_running()
