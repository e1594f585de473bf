"""The tool windows of the Windows menu and of Scroll > Macros, for the journeys that go through them one after
another (listed in tests/data/tool_windows.txt): what opens each, its title, whether it floats over the
prompter and what its first field takes, and the opening of one over a script."""
from pathlib import Path
from typing import NamedTuple

from harness import Rect
from questions import answer_save_question


class ToolWindow(NamedTuple):
    path: tuple  # the menu path that opens it
    title: str
    floats: bool  # it stays in front of the prompter when the script is clicked
    # What the field that has the keys when the window opens takes ("digits", "words"), None without one.
    field: str = None


def _listed_tool_windows():
    """The list of tests/data/tool_windows.txt, which the program's tests hold to its table of windows."""
    found = []
    for line in (Path(__file__).resolve().parents[2] / "data" / "tool_windows.txt").read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        path, title, floats, *field = [word.strip() for word in line.split("|")]
        if floats not in ("floats", "behind"):
            raise ValueError(f"tests/data/tool_windows.txt: {title}: {floats!r} is neither floats nor behind")
        found.append(ToolWindow(tuple(word.strip() for word in path.split(">")), title, floats == "floats",
                                field[0] if field else None))
    return found


# The Edit menu's find window, which opens with the keys in its Find field as the tool windows do, and the
# tool windows the journeys go through in turn.
FIND_WINDOW = next(w for w in _listed_tool_windows() if w.title == "Find and Replace")
TOOL_WINDOWS = [w for w in _listed_tool_windows() if w != FIND_WINDOW]


def tool_window(title):
    """The tool window of that title."""
    return next(w for w in TOOL_WINDOWS + [FIND_WINDOW] if w.title == title)


def open_tool_window(j, tool):
    """Opens `tool` from its menu and returns its window once it is shown and the screen is still."""
    before = {w.xid for w in j.shown_windows()}
    j.menu(*tool.path)
    window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                        if w.xid not in before and w.title == tool.title), None),
                          f"a new window titled {tool.title!r}")
    j.settle()
    return window


def close_and_type_into_prompter(j, window, title, word, check_shown=True, asks=False):
    """Ctrl+W closes `window` (with `asks`, a window whose changed text is not saved asks first, and is
    answered Don't Save); once the keys are back in the prompter, " word" is typed at the script's end
    (Ctrl+End) and, with `check_shown`, waited for there."""
    j.key("ctrl+w")
    if asks:
        answer_save_question(j, "ctrl+d")
    j.wait_until(lambda: not window.viewable, f"Ctrl+W to close the {title} window")
    # The prompter may be laid out anew as a window goes (the edit window's does).
    j.settle()
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+End")
    j.type(" " + word)
    if check_shown:
        j.wait_text(word, j.prompter.rect)


def title_bar(window):
    """The strip of a window's frame above its client area: its title bar."""
    frame, rect = window.frame, window.rect
    return frame.__class__(frame.x, frame.y, frame.w, max(rect.y - frame.y, 0))


# How much of a title bar, across its whole height, stays in sight at the least: enough to read the start of
# a title and to take the window by it.
TITLE_IN_SIGHT = 40


def hidden_title_bars(j, xids, raised=()):
    """The windows among `xids` whose title bar the windows among `xids` stacked above them cover, any part
    of it, so that less than TITLE_IN_SIGHT pixels of it stay in sight across its whole height, as the window
    manager stacks them now: one line each naming the windows over it. Windows titled in `raised` (brought
    in front on purpose) are not counted over others."""
    shown = [w for w in j.shown_windows() if w.xid in xids]
    faults = []
    for i, below in enumerate(shown):
        bar = title_bar(below)
        if bar.h == 0:
            faults.append(f"{below.title} at {below.frame} without a title bar")
            continue
        over = [w for w in shown[i + 1:] if w.title not in raised and w.frame.intersects(bar)]
        covered = [False] * bar.w
        for w in over:
            for x in range(max(w.frame.x, bar.x), min(w.frame.right, bar.right)):
                covered[x - bar.x] = True
        longest = run = 0
        for c in covered:
            run = 0 if c else run + 1
            longest = max(longest, run)
        if longest < TITLE_IN_SIGHT:
            faults.append(f"{below.title}'s title bar {bar} in sight for {longest} px only, under "
                          + ", ".join(f"{w.title} at {w.frame}" for w in over))
    return faults


def talent_letters(j, bar):
    """The rectangle the script's letters fill in the prompter's window, from below the menu `bar` to the
    rightmost dark column left of the scroll bar; the step fails unless they keep to its left half."""
    j.step("where the talent's letters stand")
    rect = j.prompter.rect
    text = Rect(rect.x, bar.bottom + 4, rect.w - 30, rect.bottom - bar.bottom - 60)
    picture = j.shot(text).convert("L")
    px = picture.load()
    columns = [x for x in range(picture.width) if sum(px[x, y] < 100 for y in range(0, picture.height, 2)) >= 2]
    edge = text.x + max(columns) if columns else None
    j.expect(edge is not None and edge < rect.x + rect.w // 2, "the script's lines in the left half of the prompter",
             f"their letters end at column {edge}")
    return Rect(text.x, text.y, edge - text.x + 1, text.h)


# The tool windows opened otherwise than from the Windows menu, by their keys: the scroll monitor
# (Windows > Scroll Monitor, Ctrl+Shift+M) and the nonverbal cues (F5), neither of which takes a field's keys.
KEYED_WINDOWS = {"Scroll Monitor": "ctrl+shift+m", "Cues": "F5"}

ESCAPE_SCRIPT = b"Good evening.\nHere is the news.\n"
ESCAPE_WORDS = ["alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"]


def close_each_by_escape(j, titles):
    """Over an open script, opens each tool window titled in `titles` in turn (from its menu, or by its key)
    and closes it with Escape: the window goes and the keys are the prompter's again, where a word is typed
    at the script's end (Ctrl+End). The script, quick-saved at the end, holds the words, each where it was
    typed."""
    script = j.start_script("news.txt", ESCAPE_SCRIPT, shows="Here is the news.")
    j.settle()
    words = ESCAPE_WORDS[:len(titles)]
    for title, word in zip(titles, words):
        j.step(f"the {title} window opened and closed by Escape")
        if title in KEYED_WINDOWS:
            j.key(KEYED_WINDOWS[title])
            window = j.wait_window(title)
            j.settle()
        else:
            window = open_tool_window(j, tool_window(title))
        j.key("Escape")
        j.wait_until(lambda: not window.viewable, f"Escape to close the {title} window")
        j.settle()
        j.wait_keys_in(j.prompter, f"the keys back in the prompter after the {title} window")
        j.key("ctrl+End")
        j.type(" " + word)

    j.step("quick save")
    want = ESCAPE_SCRIPT + b"".join(b" " + word.encode() for word in words)
    j.wait_text(words[-1], j.prompter.rect)
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == want, what="the script with a word typed after each window closed")
