"""The mandala and overlay editors answer their Translucent box as the record window does, and their lists
fit their records. In each editor the list is 12 pixels a row and one for the frame: New adds a record and
the list grows by a row, what stands below it moving down with it. Translucent clicked twice in a moment
hides the editor, and opening it from the Windows menu shows it again."""
from effect_editors import MANDALA_LIST, MANDALA_NEW, OVERLAY_LIST, OVERLAY_NEW

TRANSLUCENT = (4, 4, 20, 90)
EDITORS = [("Mandala Editor", "Mandalas", MANDALA_NEW, MANDALA_LIST),
           ("Overlay Editor", "Overlays", OVERLAY_NEW, OVERLAY_LIST)]


def list_bottom(j, window, item):
    """The last row of the list's frame: its left edge runs dark from the list's top down to there."""
    top, left = item[0], item[1]
    shot = j.shot(window.rect)
    y = top
    while y + 1 < shot.height and sum(shot.getpixel((left, y + 1))) < 200:
        y += 1
    return y


def run(j):
    j.start_script("news.txt", b"Good evening.\n", shows="Good evening.")
    for item, title, new, listed in EDITORS:
        j.step(f"the {title} list grows by a row with New")
        j.menu("Windows", item)
        editor = j.wait_window(title)
        j.settle()
        j.click(*editor.item_center(new))  # at least one record: a list is one row high at the least
        j.settle()
        before = list_bottom(j, editor, listed)
        j.click(*editor.item_center(new))
        j.settle()
        j.save_shot(title)
        after = list_bottom(j, editor, listed)
        j.expect((before - listed[0]) % 12 == 0 and after == before + 12,
                 f"the {title} list's frame 12 pixels a row, one row lower after New",
                 f"it ended {before - listed[0]} pixels below the list's top, then {after - listed[0]}")

        j.step(f"Translucent twice hides the {title} editor")
        j.click(*editor.item_center(TRANSLUCENT))
        j.click(*editor.item_center(TRANSLUCENT))
        j.wait_until(lambda: not editor.viewable, f"the {title} editor to hide")
        j.menu("Windows", item)
        j.wait_until(lambda: editor.viewable, f"the {title} editor shown again")
