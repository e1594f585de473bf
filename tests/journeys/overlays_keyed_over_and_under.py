"""Overlays keyed by colour, over and under the scrolling script: an overlay file opened in Windows > Overlay
Editor (Overlays on, Open…) names a picture half near-green, half orange twice. Over the text, the first
drops its key colour green within ten per cent, so the script shows where the near-green was and the orange
hides the letters under it; under the text, the second keeps only the colours within ten per cent of green,
so the near-green lies behind the letters and its orange half is not drawn at all. An overlay's place is
taken from the top-left corner of the script's text area, which full screen sets in from the screen's left
edge by its side margin: the overlays stand that far in too."""
from PIL import Image
from harness import SCREEN, numbered_script
from scrolling import scroll_full_screen

OVERLAYS_ON = (23, 4, 39, 90)
OPEN = (42, 80, 60, 122)

NEAR_GREEN, ORANGE = (20, 210, 15), (230, 120, 30)
WIDTH, HEIGHT = 240, 120
# Where the overlay file places them, from the text area's top-left corner.
OVER, UNDER = (100, 60), (100, 560)
# Full-screen text keeps a fortieth of the screen's width (16 pixels at least) clear at each side; its text
# area starts at the screen's top.
TEXT_LEFT = max(16, SCREEN.w // 40)
OVER_AT, UNDER_AT = [(TEXT_LEFT + x, y) for x, y in (OVER, UNDER)]


def write_overlays(folder):
    """The picture, and an overlay file with it over the text keyed off green and under it keeping green."""
    picture = Image.new("RGB", (WIDTH, HEIGHT), ORANGE)
    picture.paste(NEAR_GREEN, (0, 0, WIDTH // 2, HEIGHT))
    picture.save(folder / "keyed.jpg", quality=95)
    green = " ".join(str(c * 257) for c in (0, 200, 0))
    text = (f'Over0001Ovr2 #1 "keyed.jpg" AtXY {OVER[0]} {OVER[1]} APos Wdth {WIDTH} Hght {HEIGHT} '
            f'Stil TOvr CKey {green} Pcnt 10 '
            f'Over0001Undr #2 "keyed.jpg" AtXY {UNDER[0]} {UNDER[1]} APos Wdth {WIDTH} Hght {HEIGHT} '
            f'Stil TOvr KClr {green} Pcnt 10 ')
    (folder / "keyed.text").write_bytes(text.encode("ascii"))
    return folder / "keyed.text"


def near(p, colour, by=40):
    return max(abs(a - b) for a, b in zip(p, colour)) <= by


def counts(shot, at, half):
    """Pixels near-green, orange and black (letters) in one half of a placed overlay, inset from its edges."""
    x0 = at[0] + (0 if half == 0 else WIDTH // 2) + 6
    pixels = [shot.getpixel((x, y)) for y in range(at[1] + 6, at[1] + HEIGHT - 6, 2)
              for x in range(x0, x0 + WIDTH // 2 - 12, 2)]
    share = lambda test: round(sum(test(p) for p in pixels) / len(pixels), 3)
    return {"green": share(lambda p: near(p, NEAR_GREEN)), "orange": share(lambda p: near(p, ORANGE)),
            "letters": share(lambda p: max(p) < 80)}


def run(j):
    overlays_file = write_overlays(j.home)
    j.start_script("news.txt", numbered_script(200, "of the evening news"), shows="Line 001 of the evening news")

    j.step("open the overlays in the overlay editor")
    j.menu("Windows", "Overlay Editor")
    editor = j.wait_window("Overlays")
    j.settle()
    j.click(*editor.item_center(OVERLAYS_ON))
    j.click(*editor.item_center(OPEN))
    j.file_dialog(overlays_file)
    j.settle()
    j.save_shot("editor")

    j.step("scroll the script full screen")
    j.focus_window(j.prompter)
    scroll_full_screen(j, "news.txt")

    seen = {}

    def keyed():
        shot = j.shot()
        seen.update(over_green=counts(shot, OVER_AT, 0), over_orange=counts(shot, OVER_AT, 1),
                    under_green=counts(shot, UNDER_AT, 0), under_orange=counts(shot, UNDER_AT, 1))
        return (seen["over_green"]["green"] < 0.02 and seen["over_green"]["letters"] > 0.02 and
                seen["over_orange"]["orange"] > 0.9 and seen["over_orange"]["letters"] < 0.01 and
                seen["under_green"]["green"] > 0.4 and seen["under_green"]["letters"] > 0.02 and
                seen["under_orange"]["orange"] < 0.02)

    j.wait_until(keyed, "over the text the near-green dropped and the orange over the letters; under it the "
                 "near-green behind the letters and no orange", timeout=20, saw=lambda: str(seen))
    j.save_shot("keyed")
