"""The Macro Editor's save question names the text by its own file. A macro text kept in cues.txt, whose name
line still reads "untitled.macro", is opened (Scroll > Macros > Open Macro Source…) and typed into: the
editor's close box asks about "cues.txt", and Escape keeps the editor. Scroll > Macros > Save Macro Source…
and its dialog cancelled by Escape: the close box still asks about "cues.txt", never "untitled.txt", and
cues.txt is as it was."""
from close_box import click_close_box
from questions import save_question

CUES = b'<Orvalis Macro>\n<M "untitled.macro">\n<D "">\n\nSay "good evening"\n<End>\n'


def asked_about(j, editor, name, when):
    click_close_box(j, editor)
    box = save_question(j, "macro editor")
    said = " ".join(j.screen_text(box.rect).split())
    j.save_shot(f"question-{when}")
    j.expect(name in said and "untitled" not in said, f"the question to name {name} ({when})",
             f"it reads: {said}")
    j.key("Escape")
    j.wait_closed(box, "Escape to close the question")
    j.settle()


def run(j):
    j.start_script("news.txt", b"The weather today is mild.\n", shows="The weather today is mild.")
    cues = j.home / "cues.txt"
    cues.write_bytes(CUES)

    j.step("cues.txt opened in the Macro Editor and typed into: the close box asks about cues.txt")
    j.menu("Scroll", "Macros", "Open Macro Source…")
    j.file_dialog(cues)
    editor = j.wait_window("Macro Editor")
    j.wait_text('Say "good evening"', editor.rect)
    # A click into the text gives the editor the keys.
    r = editor.rect
    j.click(r.x + r.w // 2, r.y + r.h // 3)
    j.settle()
    j.key("ctrl+End")
    j.type('Say "welcome"\n')
    j.wait_text('Say "welcome"', editor.rect)
    asked_about(j, editor, "cues.txt", "typed into")

    j.step("Save Macro Source… cancelled: the close box still asks about cues.txt")
    known = {w.xid for w in j.shown_windows()}
    j.menu("Scroll", "Macros", "Save Macro Source…")
    dialog = j.new_window(known, "the save dialog")
    j.wait_keys_in(dialog, "the keys in the save dialog")
    j.settle(quiet=0.3)
    j.key("Escape")
    j.wait_closed(dialog, "Escape to close the save dialog")
    j.settle()
    asked_about(j, editor, "cues.txt", "save cancelled")
    j.expect_bytes(cues, CUES, "cues.txt as it was, nothing saved")
