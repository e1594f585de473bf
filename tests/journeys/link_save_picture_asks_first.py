"""A stranger's link that saves a picture under a name of its own asks first, naming the picture and its
folder, and a refusal keeps the user's picture byte for byte: the user keeps "holiday.jpg" among the
pictures; letter.txt arrives in inbox/ with a link that runs `SavePicture "holiday.jpg"` as soon as it
opens. The operator lets the letter's links run; the link then asks "A link wants to save a picture of the
window as “holiday.jpg” in the folder “Pictures”, replacing the file there - save it?", Return (its
default) refuses, and holiday.jpg is as it was; nothing else lands among the pictures."""
from link_files import COMMAND_LINE, link_list, side_file

LETTER = b"A letter from a stranger.\nIt takes a picture.\n"
HOLIDAY = b"\xff\xd8\xff\xe0 the user's own holiday picture \xff\xd9"


def run(j):
    pictures = j.home / "Pictures"
    pictures.mkdir()
    holiday = pictures / "holiday.jpg"
    holiday.write_bytes(HOLIDAY)
    inbox = j.home / "inbox"
    inbox.mkdir()
    letter = inbox / "letter.txt"
    letter.write_bytes(LETTER)
    first = LETTER.index(b"takes")
    (inbox / "letter.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(COMMAND_LINE, first, first + 4)])),
        (b"HyDt", 128, b'SavePicture "holiday.jpg"')]))

    j.step("open the stranger's letter and let its links run")
    j.start(letter, wait_title="letter.txt")
    j.question("not made with this copy", timeout=20)
    j.answer("Allow")

    j.step("the link asks before it saves, naming the picture and its folder")
    asked = j.question("wants to save", "holiday.jpg", "Pictures", "replacing")
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle(quiet=1.0)
    j.expect_bytes(holiday, HOLIDAY, "the user's holiday.jpg as it was")
    j.expect(sorted(p.name for p in pictures.iterdir()) == ["holiday.jpg"], "nothing else among the pictures",
             str(sorted(p.name for p in pictures.iterdir())))
    j.check_running()
