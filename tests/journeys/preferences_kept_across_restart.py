"""A setting kept across a restart: Preferences… (Ctrl+,), its Format pane, the prompter's Background pop-up set
from White to Yellow (opened again, the list shows Yellow over the button) and OK (Return, the default). The
prompter turns yellow behind its text at once, and a type size typed into the Size field is kept; after Quit the preferences file on disk has changed, and
started again on the same script the prompter is yellow again, its text still readable on it and as small
as the size typed made it."""
from harness import Rect

# Items of the Preferences dialog: top, left, bottom, right in its content area.
FORMAT_TAB_ITEM = (10, 118, 32, 222)
BACKGROUND_POPUP_ITEM = (242, 100, 262, 220)
SIZE_FIELD_ITEM = (104, 190, 120, 240)
SIZE = "36"


def is_yellow(rgb):
    r, g, b = rgb
    return r > 200 and g > 200 and b < 80


def background(j):
    """The colour of the prompter's empty lower half, away from the text and the scroll bar."""
    r = j.prompter.rect
    img = j.shot(Rect(r.x + r.w // 4, r.y + r.h // 2, r.w // 2, r.h // 4))
    colors = img.getcolors(1 << 16) or []
    return max(colors)[1] if colors else None


def run(j):
    prefs = j.home / ".config" / "Orvalis" / "Orvalis Preferences"
    j.step("open the script")
    script = j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    first = background(j)
    tall = j.find_text("Here is the news.", j.prompter.rect).h
    j.expect(first == (255, 255, 255), "a white prompter at first", f"it is {first}")
    before = j.wait_file(prefs, what="the preferences file written at the first start")

    j.step("set the prompter's background to yellow")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB_ITEM))
    j.wait_text("Background:", dialog.rect)
    popup = j.open_popup(*dialog.item_center(BACKGROUND_POPUP_ITEM), "the colour pop-up")
    j.save_shot("colours")
    j.choose("Yellow", popup, "Yellow among the colours")
    j.wait_text("Background: Yellow", dialog.rect)

    j.step("the pop-up opens again with Yellow over its button")
    button = dialog.item_center(BACKGROUND_POPUP_ITEM)
    popup = j.open_popup(*button, "the colour pop-up again")
    chosen = j.wait_until(lambda: j.find_text("Yellow", popup), "Yellow in the pop-up",
                          saw=lambda: j.screen_text(popup))
    j.expect(abs(chosen.center[1] - button[1]) <= 12, f"Yellow over the pop-up's button at y={button[1]}",
             f"the pop-up at {popup}, Yellow at y={chosen.center[1]}")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "the pop-up to close")

    j.step("type a type size into the Size field")
    j.click(*dialog.item_center(SIZE_FIELD_ITEM))
    j.key("ctrl+a")
    j.type(SIZE)
    j.wait_item_text(dialog, SIZE_FIELD_ITEM, SIZE)
    # OK is the dialog's default: Return takes the settings.
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")
    j.wait_until(lambda: is_yellow(background(j)), "the prompter's background yellow",
                 saw=lambda: f"it is {background(j)}")
    # The new colour and the new size may reach the screen in two drawings: the text is read until it is
    # the new size.
    def smaller():
        found = j.find_text("Here is the news.", j.prompter.rect)
        return found if found and found.h < tall * 0.75 else None

    line = j.wait_until(smaller, f"the text smaller at size {SIZE} (it stood {tall} px tall)",
                        saw=lambda: f"the screen reads:\n{j.screen_text(j.prompter.rect)}")
    j.save_shot("yellow")

    j.step("quit")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect(prefs.read_bytes() != before, "the preferences file changed on disk", "it holds what it held")

    j.step("start again")
    j.start(script, wait_title="news.txt")
    j.wait_until(lambda: is_yellow(background(j)), "the prompter yellow after the restart",
                 saw=lambda: f"it is {background(j)}")
    again = j.wait_text("Here is the news.", j.prompter.rect)
    j.expect(abs(again.h - line.h) <= max(2, line.h // 10),
             f"the text at size {SIZE} after the restart, {line.h} px tall as before the quit (at first {tall} px)",
             f"it stands {again.h} px tall")
    j.save_shot("yellow-again")

    j.step("the Size field still holds the size typed")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB_ITEM))
    j.wait_text("Background: Yellow", dialog.rect)
    j.wait_item_text(dialog, SIZE_FIELD_ITEM, SIZE)
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Escape")
    j.wait_no_window("Preferences")
