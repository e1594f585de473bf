"""The mandala and the overlays are saved under names of their own: with news.txt open, the mandala editor's
Save… taken as offered writes a mandala file into the documents folder; the overlay editor's Save… (one
overlay made with New) then offers a name of its own too, so taken as offered it writes a second file beside
the first, asking nothing about replacing it. Read back, the first file holds the mandalas' records, the
second the one overlay's (numbered 1, with the default picture), and the mandala's file is byte for byte as
it was saved. The mandala's record holds what the editor shows of it: its centre at 350, 350, its radii of
340, its 120 points and its skip of 49."""
import time

from beside_script import open_script, script_in_own_folder
from effect_editors import save_mandala, save_new_overlay
from effect_files import mandala_records, mandalas_in, overlays_in

SCRIPT = b"The weather today is mild.\n"
# The editor's first mandala as it shows it: its centre, radii, points and skip.
SHOWN = {"XCen": "350", "YCen": "350", "XRad": "340", "YRad": "340", "NPts": "120", "Skip": "49"}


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
    j.expect(len(files) == 1, "one file in the documents folder", f"it holds {[p.name for p in files]}")
    mandala = files[0]
    mandala_bytes = mandala.read_bytes()
    count = mandalas_in(mandala_bytes)
    j.expect(isinstance(count, int) and count >= 1, f"{mandala.name} to hold the editor's mandalas", count)
    first = mandala_records(mandala_bytes)[0]
    j.expect({k: first.get(k) for k in SHOWN} == SHOWN, f"{mandala.name}'s first mandala as the editor shows it: {SHOWN}",
             f"it holds {first}")
    # The keys come back to the editor whose Save… asked for the name.
    j.wait_keys_in(mandalas, "the keys back in the mandala editor after its save dialog")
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
    second = next(p for p in saved(documents) if p != mandala)
    overlays = overlays_in(second.read_bytes())
    j.expect(isinstance(overlays, list) and len(overlays) == 1 and overlays[0]["number"] == 1
             and overlays[0]["picture"].endswith("DefaultOverlay.jpg"),
             f"{second.name} to hold the one overlay made, numbered 1, with the default picture", overlays)
    j.expect_bytes(mandala, mandala_bytes, f"{mandala.name} still the mandala, byte for byte as saved")
