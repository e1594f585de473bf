"""The search dictionary on its first use, with the word list that comes with the program: Edit > Find Tools
> Search Dictionary… opens the window with no complaint about a missing list and "Word List.txt" chosen;
the letters T, A and C typed, Search and Show Found list the words they make, "cat" and "act" among
them."""

# Items of the window, in its content: the letters field, the Search button and Show Found.
LETTERS_FIELD = (38, 92, 54, 298)
SEARCH_BUTTON = (132, 306, 152, 420)
SHOW_FOUND = (258, 200, 278, 300)


def run(j):
    j.start()

    j.step("open the search dictionary")
    before = {w.xid for w in j.shown_windows()}
    j.menu("Edit", "Find Tools", "Search Dictionary…")
    window = j.wait_window("Search Dictionary")
    j.settle()
    others = [w.title for w in j.shown_windows() if w.xid not in before and w.xid != window.xid]
    j.expect(not others, "no message beside the window", f"also shown: {others}")
    j.expect(not j.shows_text("Default word list file not found"), "no word about a missing list",
             j.screen_text())
    j.save_shot("opened")

    j.step("search the letters")
    j.click(*window.item_center(LETTERS_FIELD))
    j.wait_keys_in(window, "the keys in the letters field")
    j.type("tac")
    j.click(*window.item_center(SEARCH_BUTTON))
    j.settle()

    j.step("show the found words")
    before = {w.xid for w in j.shown_windows()}
    j.click(*window.item_center(SHOW_FOUND))
    listing = j.new_window(before, "the found words' window")
    j.settle()
    # The listing's words run close together, so they are looked for as parts of what is read.
    j.wait_until(lambda: all(w in j.screen_text(listing.rect).lower() for w in ("cat", "act")),
                 "the found words to hold 'cat' and 'act'", saw=lambda: j.screen_text(listing.rect))
    j.save_shot("found")
