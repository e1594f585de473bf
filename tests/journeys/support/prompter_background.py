"""The prompter's background colour, set in Preferences (its Format pane's Background pop-up) and read from
the screen, for the journeys that need a setting the screen shows at once."""
from harness import Rect

# Items of the Preferences dialog: top, left, bottom, right in its content area.
FORMAT_TAB_ITEM = (10, 118, 32, 222)
BACKGROUND_POPUP_ITEM = (242, 100, 262, 220)

WHITE = (255, 255, 255)


def is_yellow(rgb):
    return rgb is not None and rgb[0] > 200 and rgb[1] > 200 and rgb[2] < 80


def background(j):
    """The colour of the prompter's empty lower half, away from the text and the scroll bar."""
    r = j.prompter.rect
    img = j.shot(Rect(r.x + r.w // 4, r.y + r.h // 2, r.w // 2, r.h // 4))
    colors = img.getcolors(1 << 16) or []
    return max(colors)[1] if colors else None


def set_background(j, colour):
    """Preferences… (Ctrl+,), its Format pane, the Background pop-up set to `colour` (as the list names it)
    and OK, which is the dialog's default: Return."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(FORMAT_TAB_ITEM))
    j.wait_text("Background:", dialog.rect)
    popup = j.open_popup(*dialog.item_center(BACKGROUND_POPUP_ITEM), "the colour pop-up")
    j.choose(colour, popup, f"{colour} among the colours")
    j.wait_text(f"Background: {colour}", dialog.rect)
    j.wait_keys_in(dialog, "the keys in Preferences")
    j.key("Return")
    j.wait_no_window("Preferences")
