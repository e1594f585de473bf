"""Every match found at once, and gone again when the caret moves: with a script open, Edit > Find and
Replace… (Ctrl+F), a word typed into its Find field and Replace All clicked with Shift held (find all). The
window stays open and the prompter shows both matches selected at once; a click into the script's first line
puts the caret there, and then neither match shows selected any more (no highlight left behind)."""
from PIL import ImageStat

REPLACE_ALL_BUTTON = (64, 222, 84, 302)


def brightness(j, rect):
    return ImageStat.Stat(j.shot(rect).convert("L")).mean[0]


def weather_places(j):
    """The rectangles of the two words 'weather' the script shows, or None."""
    found = [r for word, r, _ in j.read_text(j.text_rect()) if word.lower().startswith("weather")]
    return found if len(found) == 2 else None


def run(j):
    j.step("open the script")
    j.start_script("forecast.txt", b"Good evening.\nThe weather today is mild.\nTomorrow the weather turns.\n",
                   shows="Tomorrow the weather turns.")
    j.settle()
    places = j.wait_until(lambda: weather_places(j), "both places of 'weather' in the script")
    plain = [brightness(j, r) for r in places]
    first = j.wait_until(lambda: j.find_text("Good evening.", j.text_rect()), "the script's first line")

    j.step("find all with the window open")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace")
    j.settle()
    j.type("weather")
    j.wait_text("weather", finder.rect)
    j.click(*finder.item_center(REPLACE_ALL_BUTTON), modifiers=("shift",))

    j.step("both matches shown selected in the prompter")
    # Selected, a word stands white on a dark bar: its place turns much darker than the plain word.
    j.wait_until(lambda: all(brightness(j, r) < p - 35 for r, p in zip(places, plain)),
                 "both matches shown selected in the prompter while the find window is open",
                 saw=lambda: f"their places are as bright as {[round(brightness(j, r)) for r in places]}, "
                             f"the plain words {[round(p) for p in plain]}")
    j.save_shot("found")

    j.step("a click into the first line moves the caret")
    j.click(first.x + 5, first.y + first.h // 2)
    j.settle()
    j.save_shot("clicked")
    j.expect(all(brightness(j, r) > p - 10 for r, p in zip(places, plain)),
             "neither match shown selected once the caret moved",
             f"their places are as bright as {[round(brightness(j, r)) for r in places]}, "
             f"the plain words {[round(p) for p in plain]}")
