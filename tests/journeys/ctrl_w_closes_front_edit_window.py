"""Ctrl+W closes the window the operator sees in front. The Hypertext window is opened, its field taking keys;
Ctrl+Shift+E then opens the Edit Window in front of it with the keys, and Ctrl+W closes the Edit Window, never
the Hypertext window it covers. With the prompter brought to the front (Windows > Prompter), Ctrl+Shift+E
first brings the Edit Window back to the front, and only a second one closes it."""
from tool_windows import open_tool_window, tool_window


def order(j):
    return [w.title for w in j.shown_windows()]


def run(j):
    j.start_script("news.txt", b"Good evening.\nHere is the news.\n", shows="Here is the news.")

    j.step("the Hypertext window, then the Edit Window in front of it")
    links = open_tool_window(j, tool_window("Hypertext"))
    # Its first field, Start, has the keys: the program's own, the window floating over the prompter.
    j.wait_until(lambda: j.find_window("Hypertext") is not None, "the Hypertext window open")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.wait_until(lambda: j.shown_windows()[-1].xid == editor.xid, "the Edit Window in front",
                 saw=lambda: f"bottom to top: {order(j)}")

    j.step("Ctrl+W closes the Edit Window in front, and the Hypertext window stays")
    j.key("ctrl+w")
    j.wait_no_window("Edit Window")
    j.settle()
    j.expect(j.find_window("Hypertext") is not None, "the Hypertext window still open",
             f"bottom to top: {order(j)}")

    j.step("the Edit Window behind the prompter: Ctrl+Shift+E brings it forward, a second closes it")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.menu("Windows", "Prompter")
    stack = lambda: [w.xid for w in j.windows()]
    j.wait_until(lambda: stack().index(j.prompter.xid) > stack().index(editor.xid),
                 "the prompter in front of the Edit Window", saw=lambda: f"bottom to top: {order(j)}")
    j.key("ctrl+shift+e")
    j.wait_until(lambda: stack().index(editor.xid) > stack().index(j.prompter.xid),
                 "the Edit Window brought in front of the prompter", saw=lambda: f"bottom to top: {order(j)}")
    j.expect(j.find_window("Edit Window") is not None, "the Edit Window still open", f"bottom to top: {order(j)}")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+shift+e")
    j.wait_no_window("Edit Window")
