"""The same slip made three times: Edit > Spelling > Check Spelling… on a script that says "teh" three
times. The form's Find All (its fourth button) selects every misspelt word in the script and reports 3 of
them, changing nothing; Check Next goes back to the first of them and Replace and Find, three times, puts
the first guess "the" in place of each. The form closed with Ctrl+W and the script quick-saved
(Ctrl+Shift+S): the file on disk reads "the" in all three places, every other byte as it was."""

from harness import Rect

SCRIPT = b"We saw teh sun rise.\nThen teh moon came up over teh sea.\n"
WANT = b"We saw the sun rise.\nThen the moon came up over the sea.\n"

# The spelling form's items, in its content: Find All, Check Next, Replace and Find, and the result with
# its label.
FIND_ALL = (64, 222, 84, 302)
CHECK_NEXT = (64, 308, 84, 373)
REPLACE_AND_FIND = (64, 96, 84, 216)
RESULT = (116, 10, 132, 373)
WORD = (10, 100, 26, 373)


def run(j):
    script = j.start_script("sky.txt", SCRIPT, shows="We saw teh sun rise.")

    j.step("check the spelling")
    j.menu("Edit", "Spelling", "Check Spelling…")
    form = j.wait_window("Check Spelling")
    j.settle()
    j.wait_item_text(form, WORD, "teh")
    j.save_shot("first-word")

    j.step("Find All")
    j.click(*form.item_center(FIND_ALL))
    j.settle()
    result = Rect(form.rect.x + RESULT[1], form.rect.y + RESULT[0] - 2, RESULT[3] - RESULT[1],
                  RESULT[2] - RESULT[0] + 4)
    j.wait_until(lambda: "3 misspelt words selected" in " ".join(j.block_lines(result)),
                 "the form to report 3 misspelt words selected", saw=lambda: j.block_lines(result))
    j.save_shot("found-all")

    j.step("check from the first word again and replace each with the first guess")
    j.click(*form.item_center(CHECK_NEXT))
    j.settle()
    for _ in range(3):
        j.click(*form.item_center(REPLACE_AND_FIND))
        j.settle()
    j.save_shot("replaced")

    j.step("close the form and quick save")
    j.key("ctrl+w")
    j.wait_no_window("Check Spelling")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == WANT, "the script saved with 'the' in the three places")
