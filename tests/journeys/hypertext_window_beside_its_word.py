"""A link made for a word near the top of the script: the word "WAVE" on the second line double-clicked in
the prompter, Windows > Hypertext opens beside it, leaving the word in sight; the Mandala Editor opened next
from the Windows menu stands clear of the hypertext window and of the word, so that both stay whole in
sight. The hypertext window's Activation pop-up set to Reading Position shows the whole of it."""
from harness import SCREEN

WORD = "WAVE"
LINES = [f"Line {n:03d} of the news" for n in range(1, 21)]
LINES[1] = f"Line 002 {WORD} to camera"
SCRIPT = ("\n".join(LINES) + "\n").encode()
# The hypertext window's Activation pop-up: top, left, bottom, right in its content.
ACTIVATION_POPUP = (86, 288, 106, 398)


def run(j):
    j.start_script("news.txt", SCRIPT, shows="Line 001 of the news")

    j.step("double-click the word and open Windows > Hypertext on it")
    word = j.wait_text(WORD, j.prompter.rect)
    j.click(*word.center, count=2)
    j.settle()
    j.menu("Windows", "Hypertext")
    hypertext = j.wait_window("Hypertext")
    j.settle()
    j.save_shot("hypertext")
    frame = hypertext.frame
    j.expect(not frame.intersects(word), f"the hypertext window beside the word at {word}, not over it",
             f"it stands at {frame}")
    j.expect(frame.inside(SCREEN), "the hypertext window on the screen", frame)

    j.step("the Activation pop-up set to Reading Position shows all of it")
    popup = j.open_popup(*hypertext.item_center(ACTIVATION_POPUP), "the activations")
    j.choose("Reading Position", popup)
    j.wait_item_text(hypertext, ACTIVATION_POPUP, "Reading Position", timeout=5)

    j.step("the Mandala Editor opens clear of the hypertext window and of the word")
    j.menu("Windows", "Mandala Editor")
    mandalas = j.wait_window("Mandalas")
    j.settle()
    j.save_shot("mandalas")
    editor = mandalas.frame
    j.expect(not editor.intersects(hypertext.frame), f"the Mandala Editor clear of the hypertext window at "
             f"{hypertext.frame}", f"it stands at {editor}")
    j.expect(not editor.intersects(word), f"the Mandala Editor clear of the word at {word}", editor)
    j.expect(editor.inside(SCREEN), "the Mandala Editor on the screen", editor)
