"""Saving a mandala or the overlays never touches the open script: with news.txt open from a folder of its own
and a line typed into it, the mandala editor's Save… (Windows > Mandala Editor) offers a ".text" name in the
documents folder under a filter that takes ".text", never the script's name or folder, and writes the mandala
where the user says; news.txt on disk stays as it was, the prompter's title names it and the quick save
(Ctrl+Shift+S) writes it with the typed line. Then, with another line typed, the overlay editor's Save…
(Windows > Overlay Editor, one overlay made with New) does the same for the overlays, and quitting still asks
about news.txt's unsaved changes and saves them into news.txt."""
import re

from beside_script import expect_only_script, expect_script_kept, open_script, script_in_own_folder, type_at_end
from effect_editors import save_mandala, save_new_overlay
from effect_files import mandalas_in, overlays_in
from questions import save_question

SCRIPT = b"The weather today is mild.\n"


def check_effect_dialog(j, dialog, label):
    text = j.offered(dialog)
    j.save_shot(f"{label}-dialog")
    j.expect(re.search(r"Untitled\s*\w*\s*\.\s*text", text), f'the {label} dialog to offer a ".text" name',
             f"it reads:\n{text}")
    j.expect(re.search(r"home\s*/\s*Documents", text), f"the {label} dialog to open in the documents folder",
             f"it reads:\n{text}")
    j.expect(re.search(r"\*\s*\.\s*text\b", text), f'the {label} dialog\'s file type to take ".text" files',
             f"it reads:\n{text}")
    j.expect("news" not in text.lower(), f"the {label} dialog not to offer the script's name",
             f"it reads:\n{text}")
    j.expect(not re.search(r"/\s*shows\b", text), f"the {label} dialog not to open in the script's folder",
             f"it reads:\n{text}")


def type_into_script(j, text):
    """Types `text` at the end of the script, the prompter first brought forward from behind the editors."""
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    type_at_end(j, text)


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    documents = j.home / "Documents"
    documents.mkdir()
    j.step("open the script and type a line")
    folder_files = open_script(j, script, "The weather today is mild.")
    type_into_script(j, "Tonight: rain.")

    j.step("save the mandala")
    mandalas, dialog = save_mandala(j)
    check_effect_dialog(j, dialog, "mandala")
    mandala = documents / "stars.text"
    j.file_dialog(mandala)
    mandala_bytes = j.wait_file(mandala, lambda b: isinstance(mandalas_in(b), int),
                                what="the mandala written where the user said")
    j.wait_until(lambda: not dialog.viewable, "the save dialog to close")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("the quick save writes the script")
    j.key("ctrl+shift+s")
    saved = SCRIPT + b"Tonight: rain."
    j.wait_file(script, lambda b: b == saved, what="the quick save written to news.txt")
    folder_files = expect_only_script(j, script)
    j.key("ctrl+w")
    j.wait_until(lambda: not mandalas.viewable, "Ctrl+W to close the mandala editor")

    j.step("type another line and save the overlays")
    type_into_script(j, " Wind later.")
    _, dialog = save_new_overlay(j)
    check_effect_dialog(j, dialog, "overlay")
    overlay_file = documents / "corner pictures.text"
    j.file_dialog(overlay_file)
    j.wait_file(overlay_file, lambda b: [o["number"] for o in overlays_in(b) if isinstance(o, dict)
                                         and o["picture"].endswith("DefaultOverlay.jpg")] == [1],
                what="the one overlay, numbered 1 with the default picture, written where the user said")
    j.wait_until(lambda: not dialog.viewable, "the save dialog to close")
    expect_script_kept(j, script, saved, folder_files)
    j.expect_bytes(mandala, mandala_bytes, "the mandala file left as it was saved")

    j.step("quitting asks about the script's changes and saves them into it")
    j.key("ctrl+q")
    save_question(j, "news.txt")
    j.save_shot("quit-question")
    j.key("Return")
    j.wait_exit()
    j.wait_file(script, lambda b: b == saved + b" Wind later.", what="news.txt saved with both lines at quit")
