"""The mandala and the overlays are saved under names of their own: with news.txt open, the mandala editor's
Save… taken as offered writes a mandala file into the documents folder; the overlay editor's Save… (one
overlay made with New) then offers a name of its own too, so taken as offered it writes a second file beside
the first, asking nothing about replacing it, and the mandala's file is still the mandala."""
import time

from beside_script import open_script, script_in_own_folder
from effect_editors import save_mandala, save_new_overlay

SCRIPT = b"The weather today is mild.\n"


def saved(folder):
    """The files saved whole in the folder: a save writes beside the file first and renames when done."""
    return sorted(p for p in folder.iterdir() if ".saving-" not in p.name)


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    documents = j.home / "Documents"
    documents.mkdir()
    j.step("open the script")
    open_script(j, script, "The weather today is mild.")

    j.step("save the mandala as offered")
    mandalas, dialog = save_mandala(j)
    j.settle(quiet=0.3)
    j.key("Return")
    j.wait_until(lambda: not dialog.viewable, "the mandala's save dialog to close")
    files = j.wait_until(lambda: saved(documents), "the mandala's file in the documents folder")
    j.expect(len(files) == 1 and files[0].read_bytes().startswith(b"Mndl0001"), "one mandala file",
             f"the documents folder holds {[p.name for p in files]}")
    mandala = files[0]
    j.key("ctrl+w")
    j.wait_until(lambda: not mandalas.viewable, "Ctrl+W to close the mandala editor")

    j.step("save the overlays as offered")
    overlays, dialog = save_new_overlay(j)
    j.unselect_name()
    j.save_shot("overlay-dialog")
    j.key("Return")
    known = {j.prompter.xid, overlays.xid, dialog.xid}
    end = time.monotonic() + 10
    question = None
    while dialog.viewable and time.monotonic() < end and not question:
        question = next((w for w in j.shown_windows() if w.xid not in known), None)
        time.sleep(0.1)
    if question:
        j.save_shot("replace-question")
        text = " ".join(j.screen_text(question.rect).split())
        j.expect(False, "the overlays offered a name of their own, asking nothing about replacing the mandala",
                 f"the dialog asks: {text}")
    j.wait_until(lambda: not dialog.viewable, "the overlays' save dialog to close")
    j.wait_until(lambda: len(saved(documents)) == 2, "a second file in the documents folder",
                 saw=lambda: str(sorted(p.name for p in documents.iterdir())))
    j.expect(mandala.read_bytes().startswith(b"Mndl0001"), f"{mandala.name} still the mandala",
             f"it holds {mandala.read_bytes()[:40]!r}")
