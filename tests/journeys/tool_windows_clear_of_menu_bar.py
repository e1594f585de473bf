"""The rest of the Windows menu's windows, and the macro editor, each opened at its first place (no place
kept yet): the hypertext window, the record window, the format palette, the overlay editor, the mandala
editor, the instructions, the edit window and Scroll > Macros > New Macro's editor. Each opens whole inside
the screen and clear of the prompter's menu bar, so that every menu title stays in sight and within reach of
the mouse, and Ctrl+W closes it again. Every window that does not is named in the one failure."""
from harness import SCREEN
from tool_windows import open_tool_window, tool_window

WINDOWS = [tool_window(title) for title in ("Hypertext", "Record", "Format", "Overlays", "Mandalas",
                                            "Orvalis Instructions", "Edit Window", "Macro Editor")]


def run(j):
    j.step("open the script")
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    bar = j.menu_bar()

    misplaced = []
    for tool in WINDOWS:
        title = tool.title
        j.step(f"open the {title} window")
        window = open_tool_window(j, tool)
        frame = window.frame
        if not frame.inside(SCREEN) or frame.intersects(bar):
            misplaced.append(f"{title} at {frame}")
            j.save_shot(title.replace(" ", "-"))
        j.step(f"close the {title} window")
        j.key("ctrl+w")
        j.wait_until(lambda: not window.viewable, f"Ctrl+W to close the {title} window")
        # The prompter may be laid out anew as a window goes (the edit window's does): its menu bar is
        # measured again for the next menu once the screen is still.
        j.settle()

    j.step("every window was in its place")
    j.expect(not misplaced, f"every window inside the screen and clear of the prompter's menu bar {bar}",
             "over the menu bar or off the screen: " + "; ".join(misplaced))
