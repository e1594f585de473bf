"""Search chosen and typed at once: Windows > Functions, its More button (the second of the buttons under the
list), Search from its pop-up, and "mirror" typed straight away, as the macro help says ("with Search
chosen, type into the box above the list"): the box holds the word and the list the two mirror commands
alone. The keys stay in the functions window: the script behind it, quick-saved, is as it was opened."""
from functions_window import choose_search, open_functions, wait_list

SCRIPT = b"Good evening.\n"


def run(j):
    j.step("open the script and the functions window")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")
    functions = open_functions(j)

    j.step("choose Search")
    choose_search(j, functions)

    j.step("type the search")
    j.type("mirror")
    j.settle()
    j.save_shot("typed")
    wait_list(j, functions, ["MirrorVertically switch", "MirrorHorizontally switch"],
              "the two mirror commands alone in the list")

    j.step("close the window, save and quit")
    j.key("ctrl+w")
    j.wait_until(lambda: not functions.viewable, "Ctrl+W to close the functions window")
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script as it was opened")
