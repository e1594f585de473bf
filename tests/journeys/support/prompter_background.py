"""The prompter's background colour, set in the Preferences dialog's Format pane and read from the screen, for
the journeys that change it and see it take effect."""
from harness import Rect

# Items of the Preferences dialog: top, left, bottom, right in its content area.
FORMAT_TAB_ITEM = (10, 118, 32, 222)
BACKGROUND_POPUP_ITEM = (242, 100, 262, 220)


def background(j):
    """The colour of the prompter's empty lower half, away from the text and the scroll bar."""
    r = j.prompter.rect
    img = j.shot(Rect(r.x + r.w // 4, r.y + r.h // 2, r.w // 2, r.h // 4))
    colors = img.getcolors(1 << 16) or []
    return max(colors)[1] if colors else None


def is_yellow(rgb):
    r, g, b = rgb or (0, 0, 0)
    return r > 200 and g > 200 and b < 80


WHITE = (255, 255, 255)


def is_white(rgb):
    return rgb == WHITE


def open_format_pane(j):
    """Preferences… (Ctrl+,) with its Format pane shown; returns the dialog."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB_ITEM))
    j.wait_text("Background:", dialog.rect)
    return dialog


def set_background(j, colour, check=None, button="OK"):
    """Sets the prompter's background to `colour` (as the pop-up names it) in the Preferences dialog, takes
    `button` (OK, the dialog's default, by Return: it stores the settings; Use, clicked, only applies them)
    and, given `check`, waits until the prompter's background passes it."""
    dialog = open_format_pane(j)
    popup = j.open_popup(*dialog.item_center(BACKGROUND_POPUP_ITEM), "the colour pop-up")
    j.choose(colour, popup, f"{colour} among the colours")
    j.wait_text(f"Background: {colour}", dialog.rect)
    if button == "OK":
        j.wait_keys_in(dialog, "the keys in Preferences")
        j.key("Return")
    else:
        j.click(*j.wait_until(lambda: j.find_text(button, dialog.rect, apart=True), f"the {button} button").center)
    j.wait_no_window("Preferences")
    if check:
        j.wait_until(lambda: check(background(j)), f"the prompter's background {colour.lower()}",
                     saw=lambda: f"it is {background(j)}")
