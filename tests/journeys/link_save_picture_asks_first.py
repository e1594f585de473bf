"""A stranger's link that saves a picture under a name of its own asks first, naming the picture and its
folder; a refusal keeps the user's picture byte for byte, and an agreed save writes the picture there. The
user keeps "holiday.jpg" among the pictures; letter.txt arrives in inbox/ with two links that each run
`SavePicture "holiday.jpg"` as soon as it opens. The operator lets the letter's links run; the first link asks
"A link wants to save a picture of the window as “holiday.jpg” in the folder “Pictures”, replacing the file
there - save it?", Return (its default) refuses, and holiday.jpg is as it was. The second asks the same and a
click on OK agrees: holiday.jpg then holds a JPEG picture of the prompter, the letter's words on it, and
nothing else lands among the pictures, beside the letter or in the home folder."""
import io

from PIL import Image

from harness import Rect
from link_files import COMMAND_LINE, link_list, side_file

LETTER = b"A letter from a stranger.\nIt takes a picture.\n"
HOLIDAY = b"\xff\xd8\xff\xe0 the user's own holiday picture \xff\xd9"


def files_under(folder):
    # The program's own folders (its settings, caches and the runtime folder of its hand-over socket) aside.
    own = {".local", ".config", ".cache", "run"}
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*")
                  if not own & set(p.relative_to(folder).parts[:1]))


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
    second = LETTER.index(b"picture")
    (inbox / "letter.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(COMMAND_LINE, first, first + 4), (COMMAND_LINE, second, second + 6)])),
        (b"HyDt", 128, b'SavePicture "holiday.jpg"'),
        (b"HyDt", 129, b'SavePicture "holiday.jpg"')]))
    before = files_under(j.home)

    j.step("open the stranger's letter and let its links run")
    j.start(letter, wait_title="letter.txt")
    j.question("not made with this copy", timeout=20)
    j.answer("Allow")

    j.step("the first link asks before it saves, naming the picture and its folder; Return refuses")
    asked = j.question("wants to save", "holiday.jpg", "Pictures", "replacing")
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")

    j.step("the second link asks the same; OK agrees and the picture is written there")
    asked = j.question("wants to save", "holiday.jpg", "Pictures", "replacing")
    # The first refusal left the user's picture as it was, up to the moment the second link asked.
    j.expect_bytes(holiday, HOLIDAY, "the user's holiday.jpg as it was after the refusal")
    j.answer("OK")
    j.wait_closed(asked, "the question to close")
    data = j.wait_file(holiday, lambda b: b != HOLIDAY and b.endswith(b"\xff\xd9"),
                       what="holiday.jpg written again, whole")
    picture = Image.open(io.BytesIO(data))
    j.expect(picture.format == "JPEG", "holiday.jpg a JPEG picture", picture.format)
    shown = j.prompter.rect
    j.expect(abs(picture.width - shown.w) <= 20 and abs(picture.height - shown.h) <= 20,
             f"a picture of the prompter's {shown.w}x{shown.h}", f"it is {picture.width}x{picture.height}")
    lines = j.lines_of_text(Rect(0, 0, picture.width, picture.height), picture.convert("RGB"))
    j.expect(any("A letter from a stranger" in t for t, _ in lines), "the letter's words on the picture",
             [t for t, _ in lines])
    j.save_shot("agreed")
    j.expect(sorted(p.name for p in pictures.iterdir()) == ["holiday.jpg"], "nothing else among the pictures",
             str(sorted(p.name for p in pictures.iterdir())))
    j.expect(files_under(j.home) == before, "nothing written beside the letter or in the home folder",
             f"before {before}, now {files_under(j.home)}")
    j.expect_bytes(letter, LETTER, "the letter as it was")
    j.check_running()
