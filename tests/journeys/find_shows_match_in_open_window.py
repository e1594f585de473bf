"""A word found while the find window stays open: with a script open, Edit > Find and Replace… (Ctrl+F), the
word typed into its Find field and the window's Find button clicked. The window stays open, and the
prompter shows the match selected at once, without the window being closed or moved first."""
from PIL import ImageStat

FIND_BUTTON = (64, 308, 84, 373)


def brightness(j, rect):
    return ImageStat.Stat(j.shot(rect).convert("L")).mean[0]


def run(j):
    j.step("open the script")
    j.start_script("forecast.txt", b"Good evening.\nThe weather today is mild.\n", shows="The weather today is mild.")
    word = j.wait_until(lambda: j.find_text("weather", j.text_rect()), "the word 'weather' in the script")
    plain = brightness(j, word)

    j.step("find the word with the window open")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace")
    j.settle()
    j.type("weather")
    j.wait_text("weather", finder.rect)
    j.click(*finder.item_center(FIND_BUTTON))

    j.step("the match shown selected in the prompter")
    # Selected, the word stands white on a dark bar: its place turns much darker than the plain word.
    j.wait_until(lambda: brightness(j, word) < plain - 35,
                 "the found word shown selected in the prompter while the find window is open",
                 saw=lambda: f"its place is as bright as {brightness(j, word):.0f}, the plain word {plain:.0f}")
    j.save_shot("found")
    j.expect(j.find_window("Find and Replace") is not None, "the find window still open", j.describe())
