"""The star field behind a show full screen on the larger of two monitors: a 1280x720 one (the primary one,
where the program opens) and a 1920x1080 one at its right, the talent's. With the star field chosen as the
background in the Preferences, the prompter dragged onto the larger monitor goes full screen there with F2:
the night sky reaches its bottom rows, with no band of the white page under it."""
from backgrounds import choose
from harness import Rect, numbered_script

SMALL = Rect(0, 0, 1280, 720)
LARGE = Rect(1280, 0, 1920, 1080)
MONITORS = [SMALL, LARGE]

BAND = 80


def white_rows(picture):
    """The rows of a picture more than half white: the page showing through."""
    px = picture.load()
    return [y for y in range(picture.height)
            if sum(min(px[x, y]) > 230 for x in range(0, picture.width, 4)) > picture.width // 8]


def run(j):
    j.start_script("news.txt", numbered_script(120, "of the news"))
    choose(j, "Star field", "None", {})

    j.step("the prompter dragged onto the larger monitor")
    frame, rect = j.prompter.frame, j.prompter.rect
    x, y = frame.x + frame.w // 2, frame.y + max(2, (rect.y - frame.y) // 2)
    j.drag(x, y, x + LARGE.x, y)
    j.wait_until(lambda: j.prompter.frame.intersects(LARGE) and not j.prompter.frame.intersects(SMALL),
                 "the prompter on the larger monitor", saw=lambda: f"it stands at {j.prompter.frame}")

    j.step("F2: full screen over the star field on the larger monitor")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_until(lambda: j.prompter.rect.w >= LARGE.w and j.prompter.frame.intersects(LARGE)
                 and not j.prompter.frame.intersects(SMALL), f"the prompter full screen on {LARGE}",
                 saw=lambda: f"it stands at {j.prompter.frame}")
    j.settle(quiet=0.5)
    bottom = Rect(LARGE.x, LARGE.bottom - BAND, LARGE.w, BAND)
    seen = []

    def sky_to_the_bottom():
        seen[:] = white_rows(j.display_shot(bottom))
        return not seen
    shot = j.display_shot(LARGE)
    shot.save(j.out / "full-screen.png")
    j.wait_until(sky_to_the_bottom, f"the star field in the bottom {BAND} rows of the larger monitor",
                 timeout=10, saw=lambda: f"white rows {seen[:1]}..{seen[-1:]} of the bottom {BAND}")
