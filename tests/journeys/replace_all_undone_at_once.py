"""Replace All and its undo: with a script that holds a word three times, twice with a capital, Find and
Replace… (Ctrl+F), the word in small letters in its Find field, Tab, the new word in its Replace field, Keep
Case ticked and a click on Replace All. Every match is replaced, each keeping its capital or small first
letter, no other text changes, and a quick save (Ctrl+Shift+S) writes exactly that. One Undo (Ctrl+Z) puts
all three back at once, and the next quick save writes the script as it was opened."""

SCRIPT = b"Rain at dawn.\nRain by noon, and rain again tonight.\nDry tomorrow.\n"
REPLACED = b"Snow at dawn.\nSnow by noon, and snow again tonight.\nDry tomorrow.\n"

# Items of the Find and Replace window: top, left, bottom, right in its content area.
REPLACE_ALL_ITEM = (64, 222, 84, 302)
KEEP_CASE_ITEM = (94, 10, 110, 120)


def run(j):
    j.step("open the script")
    script = j.start_script("weather.txt", SCRIPT, shows="Rain at dawn.")

    j.step("fill in the Find and Replace fields")
    j.key("ctrl+f")
    finder = j.wait_window("Find and Replace")
    j.settle()
    j.type("rain")
    j.key("Tab")
    j.type("snow")
    j.wait_text("snow", finder.rect)
    j.click(*finder.item_center(KEEP_CASE_ITEM))

    j.step("replace all")
    j.click(*finder.item_center(REPLACE_ALL_ITEM))
    j.wait_text("Snow by noon, and snow again tonight.", j.prompter.rect)
    j.save_shot("replaced")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == REPLACED,
                what="the script saved with all three matches replaced, keeping their capitals")

    j.step("undo once")
    j.key("ctrl+z")
    j.wait_text("Rain by noon, and rain again tonight.", j.prompter.rect)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT, what="the script saved as it was opened after one undo")
