"""In and out of full screen, the prompter always comes back whole, also while the script is edited in the Edit
Window: with the Edit Window and the Mandala Editor open and the keys in the editor's keyword field, F2 fills
the screen with the script and Tab leaves full screen; a click into the text and Tab take it up again (the
menus kept, as they are beside the Edit Window), and Escape ends the scroll: on the only monitor, editing beside
the Edit Window, the prompter is back in its window with its frame (filling the screen it would stand under
the Edit Window) and the Mandala Editor shown; the menu bar works (Windows > Toolbar opens the toolbar), and
Ctrl+Shift+E brings the Edit Window from behind the prompter, a second closing it, the prompter still whole and
the Mandala Editor still shown. While full screen the prompter covers the screen exactly, its menu bar inside it
and nothing of it above the screen or past its edges, with nothing over it while it scrolls but the Edit Window;
each time out of it the prompter has its frame on the screen, not over the whole of it, its title bar back
above its text, and the Mandala Editor is back where it was."""
from harness import SCREEN, Rect
from tool_windows import open_tool_window, tool_window

# The Mandala Editor's keyword field (top, left, bottom, right in its content).
KEYWORD_FIELD = (237, 4, 301, 212)
# What may be shown beside the full-screen prompter: the second view of the script that edits it.
BESIDE_FULL_SCREEN = "Edit Window"


def covers_screen(j, what):
    j.wait_until(lambda: j.prompter.frame == SCREEN, f"the prompter to cover the screen exactly ({what})",
                 saw=lambda: f"the prompter's frame {j.prompter.frame} on a screen {SCREEN}")
    j.wait_until(lambda: all(w.title == j.prompter.title or w.title.startswith(BESIDE_FULL_SCREEN)
                             for w in j.shown_windows()),
                 f"no tool window shown with the full-screen prompter ({what})",
                 saw=lambda: f"shown, bottom first: {[w.title for w in j.shown_windows()]}")


def title_bar(j):
    """The strip of the prompter's frame above its client area: the title bar, when the window manager draws
    one (a frameless window has none)."""
    frame, rect = j.prompter.frame, j.prompter.rect
    return Rect(frame.x, frame.y, frame.w, max(rect.y - frame.y, 0))


def whole(j, editor_place, what):
    """The prompter in its window on the screen, and the Mandala Editor shown: at `editor_place`, or with None
    anywhere on the screen."""
    def back():
        frame = j.prompter.frame
        editor = j.find_window(lambda t: t == "Mandalas")
        at = editor_place is None and editor is not None and editor.frame.inside(SCREEN)
        return frame.inside(SCREEN) and frame != SCREEN and (at or (editor is not None and editor.frame == editor_place))
    j.wait_until(back, f"the prompter in its window on the screen and the Mandala Editor back at {editor_place} "
                       f"({what})",
                 saw=lambda: f"the prompter's frame {j.prompter.frame} on a screen {SCREEN}; windows "
                             f"{[(w.title, w.frame) for w in j.shown_windows()]}")
    # The title bar is back: a strip of frame above the text, drawn by the window manager, not the prompter's
    # white.
    j.wait_until(lambda: title_bar_drawn(j), f"the prompter's title bar back above its text ({what})",
                 saw=lambda: f"a strip {title_bar(j)} above the client area {j.prompter.rect}")


def title_bar_drawn(j):
    bar = title_bar(j)
    if bar.h < 12 or not bar.inside(SCREEN):
        return False
    white = sum(n for n, c in j.shot(bar).getcolors(1 << 16) if c == (255, 255, 255))
    return white < bar.w * bar.h // 2


def run(j):
    j.start_script("studio.txt", "".join(f"Line {i:03d} of the studio script\n" for i in range(1, 120)),
                   shows="Line 001")
    j.menu("Windows", "Edit Window")
    j.wait_window("Edit Window")
    editor = open_tool_window(j, tool_window("Mandalas"))
    editor_place = editor.frame
    j.click(*editor.item_center(KEYWORD_FIELD))
    j.wait_keys_in(editor, "the keys in the Mandala Editor's field")

    j.step("F2 with the keys in the Mandala Editor: full screen")
    j.key("F2")
    j.wait_window(lambda t: "Scrolling" in t)
    covers_screen(j, "F2")

    j.step("Tab: out of full screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Tab")
    whole(j, editor_place, "the first Tab")

    j.step("a click into the text and Tab: full screen again, with the menus")
    r = j.prompter.rect
    j.click(r.x + r.w // 2, r.y + r.h // 2)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Tab")
    covers_screen(j, "the second Tab")
    j.save_shot("second-tab")

    j.step("Escape: the scroll ends; beside the Edit Window the prompter is back in its window, the tools at hand")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("Escape")
    j.wait_window(lambda t: t == "studio.txt")
    whole(j, None, "Escape")
    j.save_shot("after-escape")

    j.step("the menu bar works: Windows > Toolbar")
    j.focus_window(j.prompter)
    j.menu("Windows", "Toolbar")
    j.wait_window(lambda t: t == "Toolbar")

    j.step("Ctrl+Shift+E brings the Edit Window from behind the prompter, a second closes it: the prompter back")
    j.focus_window(j.prompter)
    j.key("ctrl+shift+e")
    editor = j.wait_window(lambda t: t.startswith(BESIDE_FULL_SCREEN))
    j.wait_until(lambda: j.shown_windows()[-1].xid == editor.xid, "the Edit Window in front",
                 saw=lambda: f"shown, bottom first: {[w.title for w in j.shown_windows()]}")
    j.wait_keys_in(editor, "the keys in the Edit Window")
    j.key("ctrl+shift+e")
    j.wait_until(lambda: j.find_window(lambda t: t.startswith(BESIDE_FULL_SCREEN)) is None,
                 "the Edit Window closed")
    whole(j, None, "the Edit Window closed")
