"""Words typed at the end of a script between Ctrl+B, Ctrl+I and Ctrl+U presses, with nothing selected, are
drawn with the styles the text holds: news.txt (two lines, in a folder of its own) opened, and at its end
"Tonight: plain", then "bold" after Ctrl+B, "both" after Ctrl+I, "italic" after Ctrl+B again, "under" after
Ctrl+U, and "plain again" after Ctrl+I and Ctrl+U (each key turning its style over from the text before the
caret). The prompter's lines are then pixel for pixel what the same text shows once it is quick-saved
(Ctrl+Shift+S), the program quit (Ctrl+Q) and started again with news.txt: no italics, underlines or
strike-outs that the text does not hold, and none a word away from their words."""
from PIL import ImageChops

from beside_script import open_script, script_in_own_folder
from harness import Rect

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"
TYPED = [("", "Tonight: plain "), ("ctrl+b", "bold "), ("ctrl+i", "both "), ("ctrl+b", "italic "),
         ("ctrl+u", "under "), ("ctrl+i ctrl+u", "plain again")]
LAST_WORDS = "plain again"
def lines_shot(j):
    j.key("ctrl+Home")
    j.settle()
    r = j.prompter.rect
    bar = j.menu_bar()
    # The caret blinks at the start of the first line, reaching a little below it at the left edge: the
    # lines under it are compared, from a few columns in.
    first_line, edge = 90, 4
    return j.shot(Rect(r.x + edge, bar.bottom + first_line, r.w - 40 - edge,
                       min(500, r.bottom - bar.bottom - first_line)))


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    side = script.parent / "news.txt.rsrc"
    j.step("open the script and type words between the style keys")
    open_script(j, script, "Winds from the west.")
    j.key("ctrl+End")
    for keys, words in TYPED:
        if keys:
            j.key(*keys.split())
        j.type(words)
    j.wait_text(LAST_WORDS, j.prompter.rect)
    typed = lines_shot(j)
    j.save_shot("typed")

    j.step("quick save, quit and start again")
    j.key("ctrl+shift+s")
    j.wait_file(side, lambda b: len(b) > 0, what="the styles beside news.txt")
    j.wait_file(script, lambda b: b.endswith(b"plain again"), what="news.txt saved with the typed words")
    j.key("ctrl+q")
    j.wait_exit()
    open_script(j, script, LAST_WORDS)
    opened = lines_shot(j)
    j.save_shot("opened")

    j.step("the typed lines drawn as the opened ones")
    box = ImageChops.difference(typed.convert("RGB"), opened.convert("RGB")).getbbox()
    j.expect(box is None, "the typed words drawn pixel for pixel as the saved text opened again",
             f"they differ in {box} of the lines under the first")
