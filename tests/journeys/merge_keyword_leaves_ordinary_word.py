"""A form letter prompted: a script holds the placeholder HOST and, once, the ordinary word "host". Windows >
Text Merge, Import, and a merge file whose three lines say HOST is replaced by Dana. F2 prompts the script:
each HOST reads DANA (the keyword is in capitals, so its replacement is too) and the ordinary "host" is as
written. Escape goes back to editing with the placeholders there again, and the file is untouched."""

from harness import Rect

SCRIPT = b"Tonight HOST welcomes you.\nOur host tonight is HOST.\n"

# The strip under the merge window's list: its Import button, in the window's content.
IMPORT_BUTTON = (139, 71, 152, 121)


def run(j):
    script = j.start_script("letter.txt", SCRIPT, shows="Tonight HOST welcomes you.")
    merge_file = j.home / "guests.txt"
    merge_file.write_bytes(b"HOST\nDana\nWho hosts tonight?\n")

    j.step("import the merge file")
    j.menu("Windows", "Text Merge")
    merge = j.wait_window("Text Merge")
    j.settle()
    j.click(*merge.item_center(IMPORT_BUTTON))
    j.file_dialog(merge_file)
    j.wait_text("Dana", merge.rect)
    j.save_shot("imported")

    j.step("F2: the script prompted with the placeholders filled in")
    j.key("F2")
    j.wait_window("letter.txt - Scrolling (paused)")
    j.settle()
    j.wait_text("Tonight DANA welcomes you.")
    j.wait_text("Our host tonight is DANA.")
    # Read word for word: the loose match above would take "dana" for "host" too.
    shown = j.screen_text(j.text_rect(1000, 300)).lower()
    j.expect("our host tonight" in shown and "dana tonight" not in shown,
             "the ordinary word 'host' as written", shown)
    j.save_shot("prompted")

    j.step("Escape: the script as written")
    j.key("Escape")
    j.wait_window(lambda t: t == "letter.txt")
    j.settle()
    # The merge window stands over the start of the lines: their ends are read beside it.
    beside = Rect(merge.frame.right + 5, j.prompter.rect.y, 800, 300)
    j.wait_text("is HOST.", beside)
    j.expect_bytes(script, SCRIPT)
