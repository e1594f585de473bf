"""Each script of a queue takes its own settings set on the talent's full screen. Two sets are made from the
menus: "Large Mirrored" (type size 60 in the Preferences' Format pane, 200 pixels a second in the Scroll
Control dialog, Windows > Mirror Left to Right) and "Small Plain" (size 20, 40 pixels a second, the mirror
off), each kept by Edit > Save Settings as a Set…. In the queue dialog (File > Edit Queue…) the opening is
added with "Settings:" ticked and Large Mirrored chosen in its pop-up, the weather after it with
Small Plain; both start by themselves. OK, F2 and Space: the opening fills the screen in large type that reads
only in a mirror and moves up at about 200 pixels a second; at its end the weather follows by itself in small
type that reads as it is, at about 40 pixels a second."""
import re

from PIL import ImageOps

from harness import SCREEN, Rect
from queues import insert_script, on_air
from scrolling import settled_pace, uneven_script

OPENING, WEATHER = "Opening.txt", "Weather.txt"
LARGE, SMALL = "Large Mirrored", "Small Plain"

# Items of the Preferences dialog: top, left, bottom, right in its content area.
FORMAT_TAB = (10, 118, 32, 222)
SIZE_FIELD = (104, 190, 120, 240)
# The pixels-per-second field of the Scroll Control dialog.
SPEED_FIELD = (158, 175, 174, 235)
# Items of the queue dialog.
USE_SET = (140, 330, 158, 412)
SET_POPUP = (138, 414, 158, 640)
START_BY_ITSELF = (238, 330, 256, 640)
# Where the lines are read on the full screen.
UPPER = Rect(0, 0, SCREEN.w, SCREEN.h // 2)


def item_rect(window, item):
    top, left, bottom, right = item
    return Rect(window.rect.x + left - 4, window.rect.y + top - 4, right - left + 8, bottom - top + 8)


def set_size(j, size):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB))
    j.wait_text("Background:", dialog.rect)
    j.click(*dialog.item_center(SIZE_FIELD))
    j.key("ctrl+a")
    j.type(str(size))
    j.wait_item_text(dialog, SIZE_FIELD, str(size))
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_closed(dialog)


def set_speed(j, speed):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+k")
    dialog = j.wait_window("Scroll Control")
    j.wait_keys_in(dialog, "the keys in the Scroll Control dialog")
    j.wait_text("Pixels per second:", dialog.rect)
    # A double click in the field selects the number it holds, which the typing replaces.
    j.click(*item_rect(dialog, SPEED_FIELD).center, count=2)
    j.type(str(speed))
    j.wait_text(str(speed), item_rect(dialog, SPEED_FIELD))
    j.key("Return")
    j.wait_closed(dialog)


def save_set(j, name):
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(name)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")
    sets = j.home / ".config" / "Orvalis" / "Orvalis Preference Sets"
    j.wait_file(sets, lambda b: name.encode() in b, what=f"the set {name!r} stored")
    j.prompter = j.wait_window(OPENING)
    j.settle()


def add_with_set(j, dialog, name, set_name):
    insert_script(j, dialog, j.home / name)
    j.wait_active(dialog, "the queue dialog back in front")
    j.wait_text(name, Rect(dialog.rect.x + 394, dialog.rect.y + 80, 170, 22))
    j.click(*dialog.item_center(START_BY_ITSELF))
    j.click(*dialog.item_center(USE_SET))
    j.settle()
    popup = j.open_popup(*dialog.item_center(SET_POPUP), "the pop-up of settings sets")
    j.choose(set_name, popup, f"{set_name} among the sets")
    j.wait_text(set_name, item_rect(dialog, SET_POPUP))


def looks(j, what):
    """The script's lines read from the upper half of the screen as it is and turned left to right (text,
    rectangle each): one plain reading, which reads the prompter's large type."""
    picture = j.shot(UPPER)
    j.save_shot(what)

    def numbered(seen):
        return [(text, r) for text, r in j.lines_of_text(UPPER, seen, variants=False, readings=1)
                if re.match(r"Line \d{3}", text)]
    return numbered(picture), numbered(ImageOps.mirror(picture))


def letter_height(lines):
    heights = sorted(r.h for _, r in lines)
    return heights[len(heights) // 2]


def run(j):
    (j.home / WEATHER).write_text(uneven_script(150))
    j.start_script(OPENING, uneven_script(36), shows="Line 001")

    j.step("the set Large Mirrored: size 60, 200 pixels a second, mirrored")
    set_size(j, 60)
    set_speed(j, 200)
    j.menu("Windows", "Mirror Left to Right")
    j.settle()
    save_set(j, LARGE)

    j.step("the set Small Plain: size 20, 40 pixels a second, not mirrored")
    set_size(j, 20)
    set_speed(j, 40)
    j.menu("Windows", "Mirror Left to Right")
    j.settle()
    save_set(j, SMALL)

    j.step("the queue: the opening with Large Mirrored, the weather with Small Plain")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    add_with_set(j, dialog, OPENING, LARGE)
    add_with_set(j, dialog, WEATHER, SMALL)
    j.save_shot("queue-dialog")
    j.key("Return")
    j.wait_closed(dialog)
    j.prompter = j.wait_window(on_air(OPENING))

    j.step("the opening full screen: large and mirrored")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(on_air(OPENING, paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen",
                 saw=lambda: f"its frame is {j.prompter.frame}")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.settle()
    plain, mirrored = looks(j, "opening")
    j.expect(len(mirrored) >= 3 and not plain, "the opening's lines to read only in a mirror",
             f"turned, the screen reads lines {[t for t, _ in mirrored]}; as it is, {[t for t, _ in plain]}")
    large = letter_height(mirrored)
    j.expect(large >= 40, "the opening's lines at least 40 px tall at size 60", f"they stand {large} px tall")

    j.step("the opening moves at about 200 pixels a second")
    j.key("space")
    j.wait_window(on_air(OPENING, paused=False))
    settled_pace(j, "the opening to move up at about 200 pixels a second", lambda v: 150 <= v <= 260)

    j.step("the weather follows by itself: small and not mirrored")
    j.prompter = j.wait_window(on_air(WEATHER, paused=False), timeout=40, what="the weather on air, scrolling")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the weather full screen",
                 saw=lambda: f"its frame is {j.prompter.frame}")

    def read_as_is():
        plain, mirrored = looks(j, "weather")
        return (plain, mirrored) if len(plain) >= 5 else None
    plain, mirrored = j.wait_until(read_as_is, "the weather's lines to read as they are", timeout=20)
    j.expect(not mirrored, "the weather's lines not to read in a mirror",
             f"turned, the screen reads lines {[t for t, _ in mirrored]}")
    small = letter_height(plain)
    j.expect(small <= 28 and small * 2 <= large,
             f"the weather's lines at most 28 px tall at size 20, less than half the opening's {large} px",
             f"they stand {small} px tall")

    j.step("the weather moves at about 40 pixels a second")
    settled_pace(j, "the weather to move up at about 40 pixels a second", lambda v: 25 <= v <= 60)
