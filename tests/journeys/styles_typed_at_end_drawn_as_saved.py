"""Words typed at the end of a script between Ctrl+B, Ctrl+I and Ctrl+U presses, with nothing selected, are
drawn with the styles the text holds: news.txt (two lines, in a folder of its own) opened, and at its end
"Tonight: plain", then "bold" after Ctrl+B, "both" after Ctrl+I, "italic" after Ctrl+B again, "under" after
Ctrl+U, and "plain again" after Ctrl+I and Ctrl+U (each key turning its style over from the text before the
caret). The prompter's lines are then pixel for pixel what the same text shows once it is quick-saved
(Ctrl+Shift+S), the program quit (Ctrl+Q) and started again with news.txt: no italics, underlines or
strike-outs that the text does not hold, and none a word away from their words. Each word shows the style
the keys gave it as a reader sees it: the script's text is bold to begin with, so "plain" stands in thick
strokes, "bold" (Ctrl+B turning bold off) in thin ones, "both" and "italic" leaning, "plain" and "bold"
upright; and the side file saved beside news.txt gives each piece typed the faces the keys turned over."""
from PIL import ImageChops

from beside_script import open_script, script_in_own_folder
from harness import Rect
from letter_looks import lean, stroke_width
from side_resources import resources, style_runs

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"
TYPED = [("", "Tonight: plain "), ("ctrl+b", "bold "), ("ctrl+i", "both "), ("ctrl+b", "italic "),
         ("ctrl+u", "under "), ("ctrl+i ctrl+u", "plain again")]
LAST_WORDS = "plain again"
# The faces each key turns over, as the stored style runs give them: bold 1, italic 2, underline 4. Each piece
# typed holds the face of the text before it with these turned over.
TURNED = [0, 1, 2, 1, 4, 6]
TYPED_TEXT = "".join(words for _, words in TYPED)
WORDS = ("plain", "bold", "both", "italic")


def word_looks(j):
    """The stroke width and lean of the words "plain", "bold", "both" and "italic" as the prompter shows
    them."""
    looks = {}
    for text, box, _ in j.read_text(j.prompter.rect):
        if text in WORDS and text not in looks:
            word = j.shot(Rect(box.x - 3, box.y - 3, box.w + 6, box.h + 6))
            looks[text] = (stroke_width(word), lean(word))
    return looks if len(looks) == len(WORDS) else None


def faces_wanted(first):
    """The faces of the pieces typed, the first typed in the face `first`."""
    faces = []
    for turned in TURNED:
        first ^= turned
        faces.append(first)
    return faces


def faces_stored(data):
    """The face of the stored style run that holds each typed piece's first letter; None without runs."""
    found = resources(data) or {}
    if ("styl", 128) not in found:
        return None
    runs = style_runs(found[("styl", 128)])
    faces = []
    at = len(SCRIPT)
    for _, words in TYPED:
        held = [run for run in runs if run["start"] <= at]
        faces.append(held[-1]["face"] if held else None)
        at += len(words)
    return faces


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

    j.step("each word drawn in the style its keys gave it")
    looks = j.wait_until(lambda: word_looks(j), 'the words "plain", "bold" and "italic" read on the screen',
                         saw=lambda: j.screen_text(j.prompter.rect))
    print(f"  {j.step_name}: stroke width and lean {looks}")
    width = {word: looks[word][0] for word in WORDS}
    j.expect(width["plain"] >= 1.3 * width["bold"] and width["italic"] >= 1.3 * width["both"],
             '"plain" and "italic" in bold strokes a third thicker than "bold" and "both"', f"the words look {looks}")
    j.expect(all(abs(looks[word][1]) >= 0.1 for word in ("both", "italic")), '"both" and "italic" leaning',
             f"the words look {looks}")
    j.expect(all(abs(looks[word][1]) < 0.1 for word in ("plain", "bold")), '"plain" and "bold" upright',
             f"the words look {looks}")

    j.step("quick save, quit and start again")
    j.key("ctrl+shift+s")
    j.wait_file(side, lambda b: faces_stored(b) is not None, what="the style runs beside news.txt")
    j.wait_file(script, lambda b: b == SCRIPT + TYPED_TEXT.encode(), what="news.txt saved with the typed words")
    faces = faces_stored(side.read_bytes())
    j.expect(faces[0] & 1 and faces == faces_wanted(faces[0]),
             f"the stored runs giving the pieces typed, the first bold, the faces {faces_wanted(faces[0] | 1)}",
             f"they give {faces}")
    j.key("ctrl+q")
    j.wait_exit()
    open_script(j, script, LAST_WORDS)
    opened = lines_shot(j)
    j.save_shot("opened")

    j.step("the typed lines drawn as the opened ones")
    box = ImageChops.difference(typed.convert("RGB"), opened.convert("RGB")).getbbox()
    j.expect(box is None, "the typed words drawn pixel for pixel as the saved text opened again",
             f"they differ in {box} of the lines under the first")
