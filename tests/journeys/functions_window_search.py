"""The functions window's search: Windows > Functions lists every form of every macro command; its More
button (the second of the buttons under the list, which names what the list shows) offers Search, which puts
a search box above the list. With a click in the box and "mirror" typed, the list holds the two mirror
commands and nothing else. With the box cleared and "scrollwindow" typed, no command's name matches and the
list is empty; Return searches the parameters too, and the list holds the four forms that take a scroll
window. The script behind the window is left as it was."""
from functions_window import choose_search, open_functions, search_box, wait_list

SCRIPT = b"Good evening.\n"


def run(j):
    j.step("open the script and the functions window")
    script = j.start_script("news.txt", SCRIPT, shows="Good evening.")
    functions = open_functions(j)

    j.step("choose Search")
    choose_search(j, functions)

    j.step("search the names")
    j.click(*search_box(functions))
    j.type("mirror")
    wait_list(j, functions, ["MirrorVertically switch", "MirrorHorizontally switch"],
              "the two mirror commands alone in the list")
    j.save_shot("mirror")

    j.step("search the parameters")
    j.key(*["BackSpace"] * len("mirror"))
    j.type("scrollwindow")
    wait_list(j, functions, [], "an empty list: no command is named so")
    j.key("Return")
    wait_list(j, functions, ["ToTop [scrollwindow]", "ToEnd [scrollwindow]", "PageDown [count] [scrollwindow]",
                             "PageUp [count] [scrollwindow]"], "the four forms that take a scroll window")
    j.save_shot("scrollwindow")

    j.step("close the window, save and quit")
    j.key("ctrl+w")
    j.wait_until(lambda: not functions.viewable, "Ctrl+W to close the functions window")
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script as it was opened")
