"""The sweep of the operator's windows during a show: each tool window, dialog and question opened in turn, its
frame read from the window manager and checked against the talent's lines and against the other operator's
windows open at the time (`Sweep`), with the windows it finds failing and not yet mended listed with their
reasons."""
from typing import NamedTuple

from close_box import click_close_box
from tool_windows import tool_window

# Windows the sweep opens by a key rather than from a menu.
KEYED = {"Scroll Monitor": ("ctrl+shift+m",), "Cues": ("F5",), "Preferences": ("ctrl+comma",)}

# Dialogs the operator opens from the menus during a show: title, menu path.
DIALOGS = [
    ("Preferences", None),
    ("Script Queue", ("File", "Edit Queue…")),
    ("Check Spelling", ("Edit", "Spelling", "Check Spelling…")),
]

DIALOG_TITLES = {title for title, _ in DIALOGS} | {"Scroll Control"}



def _changed_by_another_program(j, script):
    with open(script, "ab") as f:
        f.write(b"Added by another program.\n")


class Question(NamedTuple):
    what: str
    keys: tuple  # pressed in the prompter, they raise it
    words: tuple  # words it shows
    before: object = None  # done first, given the journey and the script's path


# The questions the operator can raise during a show of a script changed and not saved: each is answered with
# Cancel (Escape), which leaves the script on disk and the show as they were.
QUESTIONS = [
    Question("the save question at Quit", ("ctrl+q",), ("Save",)),
    Question("the changed-on-disk question at the quick save", ("ctrl+shift+s",),
             ("Another program changed this file",), before=_changed_by_another_program),
]

# Windows the sweep finds failing and that are not mended yet: (sweep, title) -> what goes wrong.
NOT_YET_MENDED = {}

# Windows the operator's sweeps leave out, each with its reason.
NOT_SWEPT = {
    "Preferences": "its item is enabled only out of a show",
    "Check Spelling": "its item is enabled only out of a show",
    "Edit Window": "one monitor, full screen: it has a journey of its own, brought forward by Ctrl+Shift+E "
                   "mid-show",
    "one monitor, full screen: the menus' windows": "no menu bar shows over the full-screen prompter on one monitor: "
                                                    "only the windows opened by keys are swept there",
    "Cues": "one monitor, full screen: F5 opens it hidden, for cues typed unseen",
}


def has_room(w, h, area, obstacles, step=8):
    """Whether a frame w x h fits somewhere in `area` over none of `obstacles`."""
    for y in range(area.y, area.bottom - h + 1, step):
        for x in range(area.x, area.right - w + 1, step):
            if not any(o.x < x + w and x < o.right and o.y < y + h and y < o.bottom for o in obstacles):
                return True
    return False


class Sweep:
    """Opens windows in turn during a show and keeps the faults found. `lines` gives the talent's lines now
    (a Rect, or a list of Rects); `menus` the menus' own window when they stand apart; `area` the screen the
    operator's windows must keep to; `room` whether that screen has room for a window beside the others."""

    def __init__(self, j, name, lines, menus=lambda: None, area=None):
        self.j, self.name, self.lines, self.menus, self.area = j, name, lines, menus, area
        self.faults = []
        self.kept = []  # the operator's windows left open, checked against each one opened after

    def others(self, window):
        found = [w for w in self.kept if w.viewable and w.xid != window.xid]
        menus = self.menus()
        if menus is not None and menus.xid != window.xid:
            found.append(menus)
        return found

    def check(self, title, window, in_front=None):
        """Checks the frame of `window`, just opened, and notes each fault; a dialog (`in_front`, by default
        one of DIALOG_TITLES) must stand in front of every window."""
        j = self.j
        frame = window.frame
        faults = []
        lines = self.lines()
        for rect in lines if isinstance(lines, list) else [lines]:
            if rect is not None and frame.intersects(rect):
                faults.append(f"over the talent's lines at {rect}")
        if self.area is not None and not frame.inside(self.area):
            faults.append(f"not whole on the operator's screen {self.area}")
        others = self.others(window)
        over = [o for o in others if frame.intersects(o.frame)]
        # Over another window only where the screen has no room clear of the lines and of the others.
        lines_list = [r for r in (lines if isinstance(lines, list) else [lines]) if r is not None]
        if over and (self.area is None or has_room(frame.w, frame.h, self.area, lines_list + [o.frame for o in others])):
            faults.extend(f"over {other.title} at {other.frame}" for other in over)
        order = [w.xid for w in j.shown_windows()]
        if window.xid in order:
            behind = [w.title for w in j.shown_windows()[order.index(window.xid) + 1:]
                      if w.xid != j.prompter.xid and w.frame.intersects(frame)]
            if behind:
                faults.append(f"behind {', '.join(behind)}")
        if (title in DIALOG_TITLES if in_front is None else in_front) and j.shown_windows()[-1].xid != window.xid:
            faults.append(f"not in front of every window: {[w.title for w in j.shown_windows()]}")
        if faults and (self.name, title) not in NOT_YET_MENDED:
            self.faults.append(f"{title} at {frame}: " + "; ".join(faults))
        return faults

    def open(self, title, path=None, keys=None, menus_window=None):
        """Opens the window titled `title` (from the menu `path`, by `keys`, or as the tool windows' table
        says) and waits for it to be shown and the screen still."""
        j = self.j
        j.step(f"{self.name}: the {title} window")
        before = {w.xid for w in j.shown_windows()}
        if keys or title in KEYED and not path:
            # The keys go to the prompter first: a tool window's field would take them as its own.
            if j.active_window() is None or j.active_window().xid != j.prompter.xid:
                j.focus_window(j.prompter)
            j.wait_keys_in(j.prompter, "the keys in the prompter")
            j.key(*(keys or KEYED[title]))
        else:
            path = path or tool_window(title).path
            j.menu(*path, window=menus_window if menus_window is not None else self.menus())
        window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                            if w.xid not in before and w.title.startswith(title)), None),
                              f"a new window titled {title!r}",
                              saw=lambda: [f"{w.title} {w.frame}" for w in j.shown_windows()])
        j.settle()
        return window

    def open_each(self, entries, show_title):
        """Opens each of `entries` (title, menu path or None) in turn, checks it and closes it: a dialog with
        Escape, a tool window by its close box; the show must still be on air (`show_title`) after each."""
        j = self.j
        for title, path in entries:
            window = self.open(title, path)
            for fault in self.check(title, window):
                print(f"{self.name}: {title} at {window.frame}: {fault}")
            j.save_shot(title.replace(" ", "-").lower())
            if title in DIALOG_TITLES:
                j.key("Escape")
            else:
                click_close_box(j, window)
            j.wait_until(lambda: not window.viewable, f"{title} to close")
            j.wait_window(show_title)

    def keys_to_prompter(self):
        """The keys to the prompter, by a click on its title bar; a full-screen prompter has none, and the keys
        stay in the operator's window that has them, which passes the show's keys on."""
        j = self.j
        if j.prompter.frame == j.prompter.rect:
            return
        if j.active_window() is None or j.active_window().xid != j.prompter.xid:
            j.focus_window(j.prompter)
        j.wait_keys_in(j.prompter, "the keys in the prompter")

    def ask_each(self, script, show_title, questions=QUESTIONS):
        """Raises each of `questions` in turn with the keys in the prompter, checks its frame as a dialog's and
        answers Cancel (Escape): the script on disk stays as it was then, and the show stays on air
        (`show_title`)."""
        j = self.j
        for question in questions:
            j.step(f"{self.name}: {question.what}")
            if question.before:
                question.before(j, script)
            content = script.read_bytes()
            self.keys_to_prompter()
            known = {w.xid for w in j.shown_windows()}
            j.key(*question.keys)
            j.new_window(known, question.what)
            box = j.question(*question.words)
            for fault in self.check(question.what, box, in_front=True):
                print(f"{self.name}: {question.what} at {box.frame}: {fault}")
            j.save_shot(question.what.replace(" ", "-"))
            j.key("Escape")
            j.wait_closed(box, f"Cancel to close {question.what}")
            j.wait_window(show_title)
            j.expect_bytes(script, content, f"the script on disk as it was after Cancel in {question.what}")

    def expect_goes_on(self, name, lines):
        """Space starts the show paused under the questions: the title says the script `name` scrolls and the
        talent's `lines` move."""
        j = self.j
        j.step(f"{self.name}: Space, and the show goes on")
        self.keys_to_prompter()
        before = j.display_shot(lines).tobytes()
        j.key("space")
        j.wait_window(lambda t: t == f"{name} - Scrolling", what="the title to say the script scrolls")
        j.wait_until(lambda: j.display_shot(lines).tobytes() != before, "the talent's lines moving", timeout=10)

    def expect_clear(self):
        self.j.expect(not self.faults, f"{self.name}: every window clear of the talent's lines and of the others",
                      "\n".join(self.faults))


SHOW_TITLE = "news.txt - Scrolling (paused)"


def _start_news(j, count, changed):
    """news.txt, `count` numbered lines, opened; with `changed`, a word typed at its end and not saved, the
    caret back at its top. Returns its path."""
    from harness import numbered_script
    script = j.start_script("news.txt", numbered_script(count, "of the news"), shows="Line 001 of the news")
    if changed:
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("ctrl+End")
        j.type(" rain")
        j.wait_text("rain", j.prompter.rect)
        j.key("ctrl+Home")
        j.wait_text("Line 001 of the news", j.prompter.rect)
    return script


def show_in_window(j, changed=False):
    """On one monitor, a numbered script whose lines keep to the left part of the prompter, prompted in the
    prompter's window and waiting paused: every line on the screen is still to be read. Returns its Sweep,
    with the script's path (`script`) and the talent's lines (`lines_now`)."""
    from harness import SCREEN, Rect
    from live_scroll import prompt_paused_in_window
    script = _start_news(j, 60, changed)
    bar = j.menu_bar()
    prompt_paused_in_window(j, "news.txt")
    top = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 30, 200)
    first = j.wait_text("of the news", top)
    # The talent's lines: from below the menu bar to the bottom of the prompter, as wide as its top line.
    lines = Rect(j.prompter.rect.x, bar.bottom, first.right - j.prompter.rect.x + 10,
                 j.prompter.rect.bottom - bar.bottom)
    sweep = Sweep(j, "one monitor, in a window", lambda: lines, area=SCREEN)
    sweep.script, sweep.lines_now = script, lines
    return sweep


def show_full_screen(j, changed=False):
    """On one monitor, a numbered script whose lines keep to the left part of the screen, prompted full screen
    and waiting paused: every line on the screen is still to be read, and no menu bar shows. Returns its
    Sweep, as `show_in_window`."""
    from harness import SCREEN, Rect
    from live_scroll import prompt
    script = _start_news(j, 60, changed)
    prompt(j, "news.txt", start=False)
    j.settle()
    first = j.wait_text("Line 001 of the news", Rect(0, 0, SCREEN.w - 30, 300))
    # The talent's lines: the whole height of the screen, as wide as the top line.
    lines = Rect(0, 0, first.right + 10, SCREEN.h)
    sweep = Sweep(j, "one monitor, full screen", lambda: lines, area=SCREEN)
    sweep.script, sweep.lines_now = script, lines
    return sweep


def show_two_monitors(j, changed=False):
    """Full screen on the talent's monitor, a numbered script waiting paused, the menus in their window on the
    operator's. Returns its Sweep, as `show_in_window`."""
    from two_monitors import OPERATOR, TALENT, full_screen_on_talent, menus_window
    script = _start_news(j, 200, changed)
    full_screen_on_talent(j, "news.txt")
    sweep = Sweep(j, "two monitors", lambda: TALENT, menus=lambda: menus_window(j), area=OPERATOR)
    sweep.script, sweep.lines_now = script, TALENT
    return sweep


def sweep_in_window(j, windows):
    """A show in the prompter's window (`show_in_window`): the scroll monitor is opened and kept; then each of
    `windows` ((title, menu path)) in turn, checked by a Sweep."""
    sweep = show_in_window(j)
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.check("Scroll Monitor", sweep.kept[0])
    sweep.open_each(windows, SHOW_TITLE)
    sweep.expect_clear()


def sweep_two_monitors(j, windows):
    """A show full screen on two monitors (`show_two_monitors`): the scroll monitor is opened and kept, then
    each of `windows` in turn, checked by a Sweep; the prompter stays full screen on the talent's monitor."""
    from two_monitors import TALENT
    sweep = show_two_monitors(j)
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.open_each(windows, SHOW_TITLE)
    sweep.expect_clear()
    j.expect(j.prompter.rect == TALENT, "the prompter still full screen on the talent's monitor", j.prompter.rect)


# How each show of the questions' sweep is set up.
SHOWS = {"in a window": show_in_window, "full screen": show_full_screen, "two monitors": show_two_monitors}


def sweep_questions(j, show):
    """During the show `show` (SHOWS) of a script changed and not saved, the scroll monitor opened and kept,
    each of QUESTIONS is raised, checked against the talent's lines and the operator's windows, and cancelled;
    then Space starts the show and its lines move."""
    sweep = SHOWS[show](j, changed=True)
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.ask_each(sweep.script, SHOW_TITLE)
    sweep.expect_clear()
    sweep.expect_goes_on("news.txt", sweep.lines_now)
