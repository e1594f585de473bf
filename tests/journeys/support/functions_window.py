"""The functions window (Windows > Functions) for the journeys that use it: where its list, its More button and
its search box stand, and what its list reads."""
from harness import Rect, same_lines


def list_rect(window):
    # The list fills the window between the strip above it and the button bar under it, left of its scroll bar.
    r = window.rect
    return Rect(r.x, r.y + 16, r.w - 15, r.h - 33)


def more_button(window):
    # The bar under the list holds Help, More, Info and Copy, 60 pixels wide each, from the scroll bar's left.
    r = window.rect
    return r.right - 15 - 179, r.bottom - 8


def search_box(window):
    # The search box takes the right end of the strip above the list.
    r = window.rect
    return r.right - 70, r.y + 8


def list_lines(j, window):
    """The lines the list shows, top to bottom."""
    return j.block_lines(list_rect(window))


def open_functions(j):
    """Opens the functions window from the Windows menu and waits for its list to show the first command's two
    forms; returns the window."""
    j.menu("Windows", "Functions")
    functions = j.wait_window("Functions")
    j.wait_until(lambda: same_lines(list_lines(j, functions)[:2], ["OpenWindow window", "OpenWindow number"]),
                 "the list to start with the first command's two forms",
                 saw=lambda: f"the list reads {list_lines(j, functions)}")
    return functions


def choose_search(j, functions):
    """Chooses Search from the More button's pop-up, which puts the search box above the list."""
    popup = j.open_popup(*more_button(functions), "the More pop-up")
    j.choose("Search", popup, "Search in the More pop-up")
    j.settle()


def wait_list(j, window, want, what):
    """Waits for the list to read the lines `want`, one for one."""
    return j.wait_until(lambda: same_lines(list_lines(j, window), want), what,
                        saw=lambda: f"the list reads {list_lines(j, window)}")
