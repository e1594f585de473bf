"""Text margins that would leave the prompter no room for a line are refused: in the Preferences' Layout pane
the operator types a top and a bottom margin that together take more than the prompter's height (600 and
600, then 1000 and 100) and presses Return. Each time a message says in words that they leave no room for a
line and how many pixels the prompter has; the dialog stays open, Escape leaves it, and the script's lines
still stand where they stood in the prompter. Margins that leave room (150 at the top and 100 at the bottom)
are then taken with Return: no message, the Preferences close, and the script's first line stands lower in the
prompter by more than 100 pixels."""
# Items of the Preferences dialog's Layout pane: top, left, bottom, right in its content area.
LAYOUT_TAB = (10, 224, 32, 328)
TOP_MARGIN = (170, 400, 186, 450)
BOTTOM_MARGIN = (222, 400, 238, 450)

CASES = [("600", "600"), ("1000", "100")]


def lines_shown(j):
    """The words of the script's first lines as the top of the prompter shows them."""
    return j.screen_text(j.text_rect(700, 260))


def layout_pane(j):
    """The Preferences opened (Ctrl+,) on their Layout pane."""
    j.key("ctrl+comma")
    dialog = j.wait_window("Preferences")
    j.settle()
    j.click(*dialog.item_center(LAYOUT_TAB))
    j.wait_text("Show the cue marker", dialog.rect)
    return dialog


def first_line_top(j):
    """Where the script's first line stands on the screen: its top, or None when it is not shown."""
    found = j.find_text("Line 01 of the news", j.text_rect(700, 400))
    return found.y if found else None


def set_field(j, dialog, item, value):
    # A double click in the field selects the number it holds, which the typing replaces.
    j.click(*dialog.item_center(item), count=2)
    j.type(value)
    j.wait_item_text(dialog, item, value)


def run(j):
    j.start_script("news.txt", "".join(f"Line {n:02} of the news\n" for n in range(1, 40)),
                   shows="Line 01 of the news")
    j.settle()
    before = lines_shown(j)
    j.expect("Line 01 of the news" in before, "the script's first line at the top of the prompter", before)

    for top, bottom in CASES:
        j.step(f"margins of {top} at the top and {bottom} at the bottom")
        dialog = layout_pane(j)
        set_field(j, dialog, TOP_MARGIN, top)
        set_field(j, dialog, BOTTOM_MARGIN, bottom)
        j.key("Return")
        message = j.question("no room for a line", "The prompter has")
        j.save_shot(f"refused-{top}-{bottom}")
        said = j.screen_text(message.rect)
        j.expect(f"{top} and {bottom}" in said and "pixels" in said,
                 "the message to name the margins typed and the room in pixels", said)
        j.key("Return")
        j.wait_closed(message)
        j.wait_until(lambda: j.find_window("Preferences") is not None, "the Preferences still open")
        j.wait_keys_in(dialog, "the keys back in the Preferences")
        j.key("Escape")
        j.wait_no_window("Preferences")
        j.settle()
        after = lines_shown(j)
        j.expect(after == before, "the script's lines where they stood, the old margins kept",
                 f"before:\n{before}\nafter:\n{after}")

    j.step("margins that leave room are taken: the first line stands lower by the top margin's growth")
    top_before = first_line_top(j)
    j.expect(top_before is not None, "the script's first line in the prompter", lines_shown(j))
    dialog = layout_pane(j)
    set_field(j, dialog, TOP_MARGIN, "150")
    set_field(j, dialog, BOTTOM_MARGIN, "100")
    j.key("Return")
    j.wait_no_window("Preferences")
    j.settle()
    j.save_shot("accepted")
    j.expect(not [w for w in j.shown_windows() if w.xid != j.prompter.xid], "no message about the margins",
             j.describe)
    top_after = j.wait_until(lambda: (lambda t: t if t is not None and t != top_before else None)(first_line_top(j)),
                             "the script's first line moved", saw=lambda: lines_shown(j))
    j.expect(top_after - top_before > 100, f"the first line more than 100 pixels lower than at {top_before}",
             f"it stands at {top_after}")
