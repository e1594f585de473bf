"""The queue dialog's "Settings:" offers every set and keeps the one chosen. With news.txt open and the
settings saved as the set "Studio", File > Edit Queue… takes news.txt (Add Script…), whose first lines show
under "The script begins:"; "Settings:" is ticked and "Studio" chosen from its pop-up. The pop-up opened again and Escape pressed in its list closes the list
and leaves "Studio" chosen. Opened once more, the list offers the built-in sets too (their names read from the
program's resources) and "Large white text on black" is chosen from it, shown whole in the box; OK takes the queue, and news.txt takes
the set: the prompter turns black."""
from harness import numbered_script
from prompter_background import background
from queues import insert_script, item_rect
from settings_sets import built_in_sets

# Items of the queue dialog: top, left, bottom, right in its content area.
APPLY_SET = (140, 330, 158, 412)
SET_POPUP = (138, 414, 158, 640)
SET = "Studio"


def run(j):
    script = j.start_script("news.txt", numbered_script(20, "of the news"), shows="Line 001")
    j.step("the settings saved as a set")
    j.menu("Edit", "Save Settings as a Set")
    ask = j.wait_window("Save Settings as a Set")
    j.wait_keys_in(ask, "the keys in the name question")
    j.type(SET)
    j.key("Return")
    j.wait_closed(ask, "the name question to close")

    j.step("the queue dialog: the set chosen for news.txt")
    j.menu("File", "Edit Queue…")
    dialog = j.wait_window("Script Queue")
    j.settle()
    insert_script(j, dialog, script)
    j.wait_active(dialog, "the queue dialog back in front")
    j.wait_text("Settings:", dialog.rect)
    j.wait_text("The script begins:", dialog.rect)
    j.click(*dialog.item_center(APPLY_SET))
    popup_rect = item_rect(dialog, SET_POPUP)
    popup = j.open_popup(*dialog.item_center(SET_POPUP), "the list of sets")
    j.choose(SET, popup, f"{SET} among the sets")
    j.wait_text(SET, popup_rect)

    j.step("Escape in the open list keeps the set chosen")
    j.open_popup(*dialog.item_center(SET_POPUP), "the list of sets again")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "Escape to close the list")
    j.wait_until(lambda: j.find_window("Script Queue"), "the queue dialog still open")
    j.settle()
    j.save_shot("escaped")
    j.wait_text(SET, popup_rect)

    j.step("the built-in sets offered too")
    popup = j.open_popup(*dialog.item_center(SET_POPUP), "the list of sets once more")
    shown = j.screen_text(popup)
    for name in built_in_sets():
        j.expect(j.shows_text(name, popup), f"{name!r} among the sets offered", shown)
    j.choose("Large white text on black", popup)
    # The box is as wide as a set's name: the whole of it shows.
    j.wait_text("Large white text on black", popup_rect)
    j.wait_keys_in(dialog, "the keys in the queue dialog")
    j.key("Return")
    j.wait_closed(dialog)

    def on_black():
        # Settings taken while editing make the prompter anew: it is found again by its title.
        j.prompter = j.wait_window("news.txt")
        return (background(j) or (255,) * 3)[0] < 40

    j.wait_until(on_black, "news.txt shown on black, as the set has it",
                 saw=lambda: f"the background is {background(j)}")
