"""An overlay added to the script is a change of the script: with first.txt open, Windows > Overlay Editor and
its New make an overlay. File > Quit asks to save first.txt, and Escape (Cancel) keeps the program running.
Quit again, answered with Return (Save), writes the overlay into first.txt's side file and the program ends."""
from effect_editors import OVERLAY_NEW
from harness import numbered_script
from questions import answer_save_question
from side_resources import resources


def run(j):
    first = j.start_script("first.txt", numbered_script(12, "of the first script"), shows=None)
    side = j.home / "first.txt.rsrc"

    j.step("an overlay made with the editor's New")
    j.menu("Windows", "Overlay Editor")
    overlays = j.wait_window("Overlays")
    j.settle()
    j.click(*overlays.item_center(OVERLAY_NEW))
    j.settle()
    j.save_shot("overlay-added")

    j.step("Quit asks about first.txt; Escape keeps the program and the overlay")
    j.menu("File", "Quit")
    answer_save_question(j, "Escape", "first.txt")
    j.settle()
    j.check_running()
    j.expect(not side.exists(), "nothing written on Cancel", f"{side} exists")

    j.step("Quit again, Save: the overlay is written with the script")
    j.menu("File", "Quit")
    answer_save_question(j, "Return", "first.txt")
    j.wait_file(side, lambda b: any(kind == "OvLy" for kind, _ in (resources(b) or {})),
                what="the side file holding the overlay")
    j.wait_exit()
    j.expect_bytes(first, numbered_script(12, "of the first script").encode())
