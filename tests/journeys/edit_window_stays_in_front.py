"""The operator works in the edit window (Windows > Edit Window, a click into its text) and opens the text
merge window, then the media queue, from the prompter's menu bar. Each opens in front, and the edit window
stays in front of the prompter: the menu bar the operator used does not bring the prompter over the text
being edited. Windows > Prompter then brings the prompter forward on purpose, and it stays in front of the
edit window as the colour chart opens."""
from tool_windows import open_tool_window, tool_window


def order(j):
    return [w.title for w in j.shown_windows()]


def above(j, window, other):
    """Whether `window` stands above `other` in the window manager's stacking."""
    stack = [w.xid for w in j.windows()]
    return window.xid in stack and other.xid in stack and stack.index(window.xid) > stack.index(other.xid)


def run(j):
    j.step("open the script and its edit window")
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")
    j.settle()
    edit = open_tool_window(j, tool_window("Edit Window"))
    r = edit.rect
    j.click(r.x + r.w // 2, r.y + r.h // 2)
    j.settle()
    j.expect(above(j, edit, j.prompter), "the edit window in front of the prompter", f"bottom to top: {order(j)}")

    for title in ("Text Merge", "Media Queue"):
        j.step(f"open the {title} window from the menu bar")
        window = open_tool_window(j, tool_window(title))
        j.expect(j.shown_windows()[-1].xid == window.xid, f"the {title} window in front",
                 f"bottom to top: {order(j)}")
        j.expect(above(j, edit, j.prompter), f"the edit window still in front of the prompter with {title} open",
                 f"bottom to top: {order(j)}")

    j.step("bring the prompter forward and open the colour chart")
    j.menu("Windows", "Prompter")
    j.wait_until(lambda: above(j, j.prompter, edit), "the prompter in front of the edit window",
                 saw=lambda: f"bottom to top: {order(j)}")
    chart = open_tool_window(j, tool_window("Colour Chart"))
    j.expect(j.shown_windows()[-1].xid == chart.xid, "the colour chart in front", f"bottom to top: {order(j)}")
    j.expect(above(j, j.prompter, edit), "the prompter still in front of the edit window",
             f"bottom to top: {order(j)}")
