"""A link the operator makes to save a picture asks when its Test button runs it, as the same command from a
stranger's macro does, and writes the picture when agreed, though the user had no pictures folder when the
program started: news.txt opened, Windows > Hypertext, its Type pop-up set to Command Line and
`SavePicture "shot.jpg"` typed as its parameter; Test asks "A link wants to save a picture of the window as
“shot.jpg” in the folder “Pictures” - save it?". Return (the default) refuses and nothing is written, not even
the folder; Test again and OK (clicked) makes the user's Pictures folder and writes shot.jpg there, a JPEG."""

TYPE_POPUP = (86, 62, 106, 218)
PARAMETER_FIELD = (116, 84, 132, 326)
TEST = (166, 232, 186, 312)
LINE = 'SavePicture "shot.jpg"'


def run(j):
    pictures = j.home / "Pictures"
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")

    j.step("Windows > Hypertext: a command line that saves a picture")
    j.menu("Windows", "Hypertext")
    window = j.wait_window("Hypertext")
    j.settle()
    popup = j.open_popup(*window.item_center(TYPE_POPUP), "the link types")
    j.choose("Command Line", popup)
    j.click(*window.item_center(PARAMETER_FIELD))
    j.key("ctrl+a")
    j.type(LINE)
    j.wait_text("SavePicture", window.rect)

    j.step("Test asks before it saves; Return refuses")
    j.click(*window.item_center(TEST))
    asked = j.question("wants to save a picture", "shot.jpg", "Pictures", timeout=20)
    j.save_shot("asked")
    j.key("Return")
    j.wait_closed(asked, "the question to close")
    j.settle(quiet=1.0)
    j.expect(not pictures.exists(), "nothing written, not even the pictures folder", "the folder made")

    j.step("Test again; OK writes the picture")
    j.click(*window.item_center(TEST))
    j.question("wants to save a picture", "shot.jpg")
    j.answer("OK")
    j.wait_file(pictures / "shot.jpg", lambda b: b[:2] == b"\xff\xd8", what="shot.jpg, a JPEG")
    j.check_running()
