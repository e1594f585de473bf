"""Windows > Instructions on the first run, while the instructions are the prompter's own document: the
instructions open in their own window at their contents page, in front of the prompter; choosing the item
again closes that window and leaves the prompter with its document."""


def run(j):
    j.start()
    prompter = j.active_window()

    j.step("choose Windows > Instructions")
    before = {w.xid for w in j.shown_windows()}
    j.menu("Windows", "Instructions")
    window = j.new_window(before, "the instructions window")
    j.settle()
    j.expect("Instructions" in window.title, "the window is named for the instructions", window.title)
    j.wait_until(lambda: j.shows_text("Contents", window.rect), "the contents page in the window",
                 saw=lambda: j.screen_text(window.rect))
    j.save_shot("opened")

    j.step("choose it again")
    j.menu("Windows", "Instructions", window=prompter)
    j.wait_until(lambda: window.xid not in {w.xid for w in j.shown_windows()}, "the instructions window closed",
                 saw=lambda: [w.title for w in j.shown_windows()])
    j.expect(j.find_window(prompter.title) is not None, "the prompter stays", [w.title for w in j.shown_windows()])
    j.save_shot("closed")
