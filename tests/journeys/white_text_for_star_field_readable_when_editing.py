"""White text chosen for the star field stays readable on the edit page: news.txt (two lines, in a folder of
its own) opened, the star field chosen as the background in the Preferences, the whole text made white
(Ctrl+A, Format > Colour > White) for the night sky it will scroll over, quick-saved (Ctrl+Shift+S) and the
program quit (Ctrl+Q). Started again with news.txt, the edit page, where no star field is drawn, shows the
script's lines readable in white letters, each set apart from the page by its outline, and so it does with the
whole text selected (Ctrl+A): neither a blank white page, nor a black slab, nor letters gone black."""
from backgrounds import choose
from beside_script import open_script, script_in_own_folder
from harness import Rect
from readable_text import enclosed, near

SCRIPT = b"The weather today is mild.\nWinds from the west.\n"


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    side = script.parent / "news.txt.rsrc"
    j.step("open the script and choose the star field")
    open_script(j, script, "Winds from the west.")
    choose(j, "Star field", "None", {})
    j.settle()

    j.step("the whole text made white")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a")
    j.settle()
    j.menu("Format", "Colour", "White")
    j.key("ctrl+End")
    j.settle()
    j.save_shot("white")

    j.step("quick save and quit")
    j.key("ctrl+shift+s")
    j.wait_file(side, lambda b: len(b) > 0, what="the styles beside news.txt")
    j.key("ctrl+q")
    j.wait_exit()

    j.step("started again, the edit page readable")
    j.start(script, wait_title=script.name)
    j.settle()
    j.save_shot("started-again")
    # Outlined letters are plain to the eye and poor for the screen reader: the second line's band must
    # hold the dark of the outlines around its white letters, where white on white would leave it bare.
    bar = j.menu_bar()

    def dark_share():
        band = j.shot(Rect(j.prompter.rect.x, bar.bottom + 100, 600, 70)).convert("L")
        return sum(1 for p in band.getdata() if p < 96) / (band.width * band.height)
    j.wait_until(lambda: 0.03 < dark_share() < 0.6, "the second line's letters drawn with dark outlines",
                 saw=lambda: f"{dark_share():.0%} of its band is dark")
    # The letters themselves are white: the white that their outlines set apart from the page reads as the
    # line. Black letters, or white ones lost on the white page, leave nothing there that reads.
    area = Rect(j.prompter.rect.x, bar.bottom, 1000, 300)
    seen = {}

    def white_letters_read():
        letters = enclosed(near(j.shot(area).convert("RGB"), "white"))
        seen["letters"] = letters
        seen["lines"] = [t for t, _ in j.lines_of_text(area, letters.convert("RGB"), readings=1)]
        return any("Winds from the west" in t for t in seen["lines"])
    j.wait_until(white_letters_read, "the second line read from its white letters alone",
                 saw=lambda: f"the white letters read {seen.get('lines')}")
    seen["letters"].save(j.out / "white-letters.png")

    j.step("the whole text selected, still readable")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+a")
    j.settle()
    j.save_shot("selected")
    # The selection is shown inverted: within the slab the second line's letters still stand out light.
    band = j.shot(Rect(j.prompter.rect.x, bar.bottom + 100, 600, 70)).convert("L")
    light = sum(1 for p in band.getdata() if p > 160) / (band.width * band.height)
    j.expect(0.05 < light < 0.95, "the selected lines readable, light letters on the dark slab",
             f"{light:.0%} of the second line is light")
