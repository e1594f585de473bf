"""The sweep of the operator's windows during a show: each tool window, dialog and question opened in turn, its
frame read from the window manager and checked against the talent's lines and against the other operator's
windows open at the time (`Sweep`), with the windows it finds failing and not yet mended listed with their
reasons."""
import re
from typing import NamedTuple

from close_box import click_close_box
from harness import JourneyFailure
from tool_windows import tool_window

# Windows the sweep opens by a key rather than from a menu.
KEYED = {"Scroll Monitor": ("ctrl+shift+m",), "Cues": ("F5",), "Preferences": ("ctrl+comma",)}


class Entry(NamedTuple):
    """A window or dialog the sweep opens: by the menu item `path`, or by `keys` pressed in the prompter; `before`,
    given the sweep, is done first (what the item needs to open anything)."""
    name: str
    path: tuple = None
    keys: tuple = None
    before: object = None


def _a_settings_set_saved(sweep):
    """A settings set saved (Edit > Save Settings as a Set…, a name typed and Return), so that Delete a Settings
    Set… has one to offer: in a fresh home there is none, and the item opens nothing."""
    j = sweep.j
    j.step(f"{sweep.name}: a settings set saved, to be offered for deleting")
    before = {w.xid for w in j.shown_windows()}
    j.menu("Edit", "Save Settings as a Set…", window=sweep.menus())
    dialog = j.new_window(before, "the dialog naming the set")
    j.wait_keys_in(dialog, "the keys in the dialog naming the set")
    j.type("Sweep")
    j.key("Return")
    j.wait_closed(dialog, "Return to save the set")


# What an item of the sweep needs done first, by its menu path.
BEFORE = {("Edit", "Delete a Settings Set…"): _a_settings_set_saved}


class Keys(tuple):
    """Keys pressed in the prompter that open a window, where a menu item does not."""


# The windows of the program's resources ('WIND', by their names), each with the menu item or the keys (Keys) that
# open it; every window of the resources is here or in NOT_SWEPT, and one in neither fails the sweep.
WINDOWS_BY_RESOURCE = {
    "Format Palette": ("Windows", "Format Palette"),
    "Mandalas": ("Windows", "Mandala Editor"),
    "Overlays": ("Windows", "Overlay Editor"),
    "Command": ("Windows", "Command Window"),
    "Functions": ("Windows", "Functions"),
    "Key Equivalents": ("Windows", "Key Equivalents"),
    "Macro Editor": ("Scroll", "Macros", "New Macro"),
    "Macro Monitor": ("Scroll", "Macros", "Macro Monitor"),
    "Media Queue": ("Windows", "Media Queue"),
    "Music Player": ("Scroll", "Link to the Music Player"),
    "Record": ("Windows", "Record"),
    "Bookmarks": ("Windows", "Bookmark List"),
    "Edit": ("Windows", "Edit Window"),
    "Cues": ("Windows", "Nonverbal Cues"),
    "Toolbar": ("Windows", "Toolbar"),
    "Colour Chart": ("Windows", "Colour Chart"),
    "Find and Replace": ("Edit", "Find and Replace…"),
    "Find by Style": ("Edit", "Find Tools", "Find by Style…"),
    "Help": ("Windows", "Instructions"),
    "Hypertext": ("Windows", "Hypertext"),
    "Search Dictionary": ("Edit", "Find Tools", "Search Dictionary…"),
    "Text Merge": ("Windows", "Text Merge"),
}

# What the window sweeps leave out, each with its reason: windows of the resources by name, menu items by path,
# and for one show only, (show, name or path).
NOT_SWEPT = {
    "Prompter": "the prompter itself, on air",
    "Scroll Monitor": "opened first in every sweep by its key (Ctrl+Shift+M) and kept open beside the others",
    ("Windows", "Prompter"): "the prompter itself, on air",
    ("Windows", "Scroll Monitor"): "opened first in every sweep by its key (Ctrl+Shift+M) and kept open",
    ("Edit", "Find Tools", "Find and Replace…"): "the same find window as Edit > Find and Replace…",
    "Links": "the hypertext window's drawer, which opens with a link of the script's",
    "Background": "the window hiding the desktop around the prompter, shown with a preference and never over "
                  "the operator's windows",
    "Cue light": "the cue light, shown with a preference of the media's",
    "Syllable Timing": "opened only from the Scroll Control dialog's Use and Record Times…, and Scroll Control… is "
                       "not enabled on air",
    ("Edit", "Preferences…"): "not enabled on air",
    ("Scroll", "Scroll Control…"): "not enabled on air",
    ("Scroll", "Save Picture Sequence…"): "not enabled on air",
    ("Scroll", "Save Movie…"): "not enabled on air",
    ("Edit", "Spelling", "Check Spelling…"): "not enabled on air: the script is not the text in front",
    ("File", "Open into Queue…"): "enabled only with a queue, and the show is of a script alone",
    ("File", "Save Queue…"): "enabled only with a queue, and the show is of a script alone",
    ("Scroll", "Macros", "Save Macro Source…"): "enabled only with the macro editor open",
    ("Edit", "Text Transforms", "Sort…"): "not enabled on air: it rewrites the script the talent reads",
    ("full screen", "the menus' windows"): "no menu bar shows over the full-screen prompter on one monitor: only "
                                           "the windows opened by keys are swept there",
    ("full screen", "Cues"): "F5 opens it hidden, for cues typed unseen",
}


def _table_entries():
    """The windows and dialogs the sweeps open, from the program's tables: the menu items of the window table's
    rows, the items of the menu bar's menus and submenus that open a dialog (their words end in "…"), and the
    windows of the resources (WINDOWS_BY_RESOURCE); less those NOT_SWEPT. A window of the resources the sweep
    neither opens nor leaves out with a reason fails loudly."""
    from program_tables import menu_path, menus, window_menu_items, windows
    unknown = [w.name for w in windows() if w.name not in WINDOWS_BY_RESOURCE and w.name not in NOT_SWEPT]
    if unknown:
        raise KeyError(f"windows of the resources the sweep does not know how to open: {unknown}: add each to "
                       "WINDOWS_BY_RESOURCE, or to NOT_SWEPT with its reason")
    stale = [name for name in WINDOWS_BY_RESOURCE if name not in {w.name for w in windows()}]
    if stale:
        raise KeyError(f"windows of the sweep the resources no longer hold: {stale}")
    paths = [menu_path(title, item) for title, item in window_menu_items()]
    table = menus()
    for number, menu in table.items():
        for item in menu.items:
            if item.name.endswith("…"):
                try:
                    paths.append(menu_path(menu.title, item.name))
                except KeyError:
                    # A pop-up's or a palette's menu, not the menu bar's.
                    pass
    paths += list(WINDOWS_BY_RESOURCE.values())
    entries, seen = [], set()
    for path in paths:
        if path in seen or path in NOT_SWEPT:
            continue
        seen.add(path)
        if isinstance(path, Keys):
            entries.append(Entry(" and ".join(path), keys=tuple(path)))
        else:
            entries.append(Entry(" > ".join(path), path=path, before=BEFORE.get(path)))
    return entries


def window_entries(show, part=None):
    """The entries a window sweep of `show` opens (the `part` (k, n) of them: the k-th of n even slices), from the
    program's tables (`_table_entries`); what is left out is printed with its reason."""
    entries = _table_entries()
    for key, reason in NOT_SWEPT.items():
        if isinstance(key, str) or isinstance(key[0], str) and key[0] not in SHOWS:
            print(f"  not swept: {' > '.join(key) if isinstance(key, tuple) else key}: {reason}")
        elif key[0] == show:
            print(f"  not swept {show}: {key[1] if isinstance(key[1], str) else ' > '.join(key[1])}: {reason}")
    entries = [e for e in entries if (show, e.path) not in NOT_SWEPT]
    if part is None:
        return entries
    k, n = part
    return entries[(k - 1) * len(entries) // n:k * len(entries) // n]


def _changed_by_another_program(j, script):
    with open(script, "ab") as f:
        f.write(b"Added by another program.\n")


def _removed_by_another_program(j, script):
    j.removed_script = script.read_bytes()
    script.unlink()


def _put_back(j, script):
    script.write_bytes(j.removed_script)


class Question(NamedTuple):
    name: str  # the name of its dialog resource
    what: str
    words: tuple  # words it shows
    keys: tuple = ()  # pressed in the prompter, they raise it
    path: tuple = None  # or the menu item that raises it
    before: object = None  # done first, given the journey and the script's path
    after: object = None  # done once it is cancelled, as `before`
    removes: bool = False  # Cancel leaves the script's file gone, as `before` left it


# The questions the operator can raise during a show of a script changed and not saved, by the names of their
# dialog resources: each is answered with Cancel (Escape), which leaves the script on disk and the show as they
# were. Every question of the resources is raised here or named in NOT_RAISED.
QUESTIONS = [
    Question("Save the Script?", "the save question at Quit", ("Save",), keys=("ctrl+q",)),
    Question("File Changed on Disk", "the changed-on-disk question at the quick save",
             ("Another program changed this file",), keys=("ctrl+shift+s",), before=_changed_by_another_program),
    Question("Revert to Saved?", "the revert question", ("Put the saved script back?",),
             path=("File", "Revert to Saved")),
    Question("File Removed from Disk", "the removed-from-disk question at the quick save",
             ("This file was removed from disk",), keys=("ctrl+shift+s",), before=_removed_by_another_program,
             after=_put_back, removes=True),
]

# The questions of the resources the sweep does not raise, each with its reason.
NOT_RAISED = {
    "Save the Queue?": "asked of a queue changed and not saved, where the show is of a script alone; "
                       "new_queue_asks_about_typed_script raises it",
    "Save the Macro?": "asked as the macro editor closes with its text changed, not of the script on air; "
                       "escape_in_prompter_beside_macro_editor raises it",
    "Save the Settings?": "asked as a settings set replaces changed settings; settings_set_chosen_keeps_script "
                          "raises it",
    "Open Anyway?": "asked as a file with characters the program cannot hold is opened, which ends the show of "
                    "the script on air; greek_script_asked_before_opening raises it",
    "Let Links Run?": "asked as a stranger's link first runs, in a script with links; link_save_text_asks_first "
                      "raises it",
    "Replace Characters?": "asked only of a script read from a file with characters it cannot show",
    "Replace the Whole File?": "asked only of a script read from damaged rich text",
    "Delete the Path?": "the mandala editor's, asked of a path in a mandala, not of the script on air",
}

# The questions a show cannot raise, by its name (SHOWS), each with its reason.
NOT_RAISED_IN = {
    ("full screen", "Revert to Saved?"): "no menu bar shows over the full-screen prompter on one monitor, and the "
                                         "item has no key",
}


def questions_of(show):
    """The questions a show raises, once every question of the resources is known to the sweep: one the sweep
    has neither in QUESTIONS nor in NOT_RAISED fails loudly. Those left out are printed with their reasons."""
    from program_tables import dialogs, is_question
    names = [d.name for d in dialogs() if is_question(d)]
    known = {q.name for q in QUESTIONS} | set(NOT_RAISED)
    unknown = [name for name in names if name not in known]
    if unknown:
        raise KeyError(f"questions of the resources the sweep does not know how to raise: {unknown}: add each to "
                       "QUESTIONS, or to NOT_RAISED with its reason")
    stale = [name for name in known if name not in names]
    if stale:
        raise KeyError(f"questions of the sweep the resources no longer hold: {stale}")
    for name, reason in NOT_RAISED.items():
        print(f"  not raised: {name}: {reason}")
    raised = []
    for q in QUESTIONS:
        reason = NOT_RAISED_IN.get((show, q.name))
        if reason:
            print(f"  not raised {show}: {q.name}: {reason}")
        else:
            raised.append(q)
    return raised


# Windows the sweep finds failing and that are not mended yet: (sweep, entry) -> what goes wrong; a sweep of None
# stands for every sweep.
NOT_YET_MENDED = {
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
        # The windows checked, and those whose faults NOT_YET_MENDED forgave: a row that forgives nothing
        # fails the sweep, so that a mended window cannot stay forgiven.
        self.checked, self.forgiven = set(), set()
        self.kept = []  # the operator's windows left open, checked against each one opened after

    def others(self, window):
        found = [w for w in self.kept if w.viewable and w.xid != window.xid]
        menus = self.menus()
        if menus is not None and menus.xid != window.xid:
            found.append(menus)
        return found

    def check(self, title, window, in_front=None):
        """Checks the frame of `window`, just opened, and notes each fault; a dialog (`in_front`, by default
        by default one the window manager marks modal) must stand in front of every window."""
        j = self.j
        self.checked.add(title)
        frame = window.frame
        faults = []
        lines = self.lines()
        # Over the talent's lines only where the screen has no room for the frame clear of them: a window as
        # tall as the screen cannot stand clear of the line read.
        for rect in lines if isinstance(lines, list) else [lines]:
            if rect is not None and frame.intersects(rect) and (
                    self.area is None or has_room(frame.w, frame.h, self.area, [rect])):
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
        dialog = "_NET_WM_STATE_MODAL" in window.states() if in_front is None else in_front
        if dialog and j.shown_windows()[-1].xid != window.xid:
            faults.append(f"not in front of every window: {[w.title for w in j.shown_windows()]}")
        if faults:
            self.note(title, f"{window.title} at {frame}: " + "; ".join(faults))
        return faults

    def note(self, title, fault):
        """Keeps a fault found with the window `title`, unless NOT_YET_MENDED lists it for this sweep."""
        reason = NOT_YET_MENDED.get((self.name, title)) or NOT_YET_MENDED.get((None, title))
        if reason:
            self.forgiven.add(title)
            print(f"{self.name}: not yet mended: {title}: {fault} ({reason})")
        else:
            self.faults.append(f"{title}: {fault}")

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

    def open_entry(self, entry):
        """Opens `entry` (from its menu, or by its keys in the prompter) and returns the window it brings up,
        found by reference: the topmost window shown that was not before. Waits for the screen to be still."""
        j = self.j
        if entry.before:
            entry.before(self)
        j.step(f"{self.name}: {entry.name}")
        before = {w.xid for w in j.shown_windows()}
        if entry.keys:
            self.keys_to_prompter()
            j.key(*entry.keys)
        else:
            j.menu(*entry.path, window=self.menus())
        window = j.new_window(before, f"a window brought up by {entry.name}")
        j.settle()
        return window

    def open_each(self, entries, show_title):
        """Opens each of `entries` (Entry) in turn, checks its window and closes it: a dialog (the window manager
        marks it modal), which must stand in front of every window, with Escape, a tool window by its close
        box; the show must still be on air (`show_title`) after each. Returns the titles of the windows
        opened."""
        j = self.j
        titles = []
        for entry in entries:
            window = self.open_entry(entry)
            title = window.title
            titles.append(title)
            dialog = "_NET_WM_STATE_MODAL" in window.states()
            for fault in self.check(entry.name, window, in_front=dialog):
                print(f"{self.name}: {entry.name} ({title}) at {window.frame}: {fault}")
            j.save_shot(re.sub(r"\W+", "-", entry.name).lower()[:40])
            if dialog:
                j.key("Escape")
            else:
                click_close_box(j, window)
                try:
                    j.wait_until(lambda: not window.viewable, f"{title} to close by its close box", timeout=5)
                except JourneyFailure:
                    self.note(entry.name, f"{title}: its close box does not close it")
                    # Brought in front by the window manager (another window may cover its title bar) and
                    # closed by Escape, so that the sweep goes on.
                    j._xdotool("windowactivate", window.xid)
                    j.wait_keys_in(window, f"the keys in {title}")
                    j.key("Escape")
            j.wait_until(lambda: not window.viewable, f"{title} ({entry.name}) to close")
            j.wait_window(show_title)
        return titles

    def keys_to_prompter(self):
        """The keys to the prompter, by a click on its title bar; a full-screen prompter has none, and the keys
        stay in the operator's window that has them, which passes the show's keys on."""
        j = self.j
        if j.prompter.frame == j.prompter.rect:
            return
        if j.active_window() is None or j.active_window().xid != j.prompter.xid:
            j.focus_window(j.prompter)
        j.wait_keys_in(j.prompter, "the keys in the prompter")

    def ask_each(self, script, show_title, questions):
        """Raises each of `questions` in turn with the keys in the prompter (or from its menu), checks that it is
        the question asked, by its words, and its frame as a dialog's, and answers Cancel (Escape): the script on
        disk stays as it was then, and the show stays on air (`show_title`). Returns the questions raised."""
        j = self.j
        raised = []
        for question in questions:
            j.step(f"{self.name}: {question.what}")
            if question.before:
                question.before(j, script)
            content = None if question.removes else script.read_bytes()
            known = {w.xid for w in j.shown_windows()}
            if question.path:
                j.menu(*question.path, window=self.menus())
            else:
                self.keys_to_prompter()
                j.key(*question.keys)
            j.new_window(known, question.what)
            box = j.question(*question.words)
            for fault in self.check(question.what, box, in_front=True):
                print(f"{self.name}: {question.what} at {box.frame}: {fault}")
            j.save_shot(question.what.replace(" ", "-"))
            j.key("Escape")
            j.wait_closed(box, f"Cancel to close {question.what}")
            j.wait_window(show_title)
            if content is None:
                j.expect(not script.exists(), f"no script written after Cancel in {question.what}",
                         f"{script.name} written again")
            else:
                j.expect_bytes(script, content, f"the script on disk as it was after Cancel in {question.what}")
            if question.after:
                question.after(j, script)
            raised.append(question.name)
        return raised

    def expect_goes_on(self, name, lines):
        """Space starts the show paused under the questions: the title says the script `name` scrolls and the
        talent's `lines` move (but on the blank page, where nothing shows them move)."""
        j = self.j
        j.step(f"{self.name}: Space, and the show goes on")
        self.keys_to_prompter()
        before = j.display_shot(lines).tobytes()
        j.key("space")
        j.wait_window(lambda t: t == f"{name} - Scrolling", what="the title to say the script scrolls")
        if getattr(self, "page", None) != "blank":
            j.wait_until(lambda: j.display_shot(lines).tobytes() != before, "the talent's lines moving",
                         timeout=10)

    def expect_clear(self):
        mended = [title for (name, title), reason in NOT_YET_MENDED.items()
                  if name in (None, self.name) and title in self.checked and title not in self.forgiven]
        self.j.expect(not mended, f"{self.name}: each window NOT_YET_MENDED forgives still at fault",
                      f"clear now, their rows must go: {mended}")
        self.j.expect(not self.faults, f"{self.name}: every window clear of the talent's lines and of the others",
                      "\n".join(self.faults))


SHOW_TITLE = "news.txt - Scrolling (paused)"


def _start_news(j, page, changed):
    """news.txt holding the page `page` of placement_pages.PAGES, opened; with `changed`, a word typed at its end
    and not saved, the caret back at its top. Returns its path."""
    from placement_pages import FIRST_WORDS, PAGES
    j.step(f"the page of {page} under the show")
    first = FIRST_WORDS[page]
    script = j.start_script("news.txt", PAGES[page], shows=first)
    if changed:
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("ctrl+End")
        j.type(" rain")
        j.wait_text("rain", j.prompter.rect)
        j.key("ctrl+Home")
        if first is not None:
            j.wait_text(first, j.prompter.rect)
        j.settle()
    return script


def talent_lines(j, page, text):
    """What a window must keep clear of on one monitor, in `text` (the prompter's text on the screen), with the
    page `page` prompted paused at its top: where the page leaves room beside its words (the short lines), the
    lines from the top of the text to its bottom, as wide as the first; on the page of long lines, which leaves
    no room, the line read (the first, at the cue) across the whole text, which the program keeps in sight
    whatever it places; nothing on the blank page."""
    from harness import Rect
    from placement_pages import FIRST_WORDS
    if FIRST_WORDS[page] is None:
        return None
    first = j.wait_text(FIRST_WORDS[page], Rect(text.x, text.y, text.w, 300))
    if page == "long lines":
        return Rect(text.x, first.y - 6, text.w, first.h + 12)
    return Rect(text.x, text.y, first.right - text.x + 10, text.h)


def show_in_window(j, changed=False, page="long lines"):
    """On one monitor, the page `page` (placement_pages.PAGES) prompted in the prompter's window and waiting
    paused at its top: every line on the screen is still to be read. Returns its Sweep, with the script's path
    (`script`), the talent's lines (`lines_now`, the text's area where none show) and the page (`page`)."""
    from harness import SCREEN, Rect
    from live_scroll import prompt_paused_in_window
    script = _start_news(j, page, changed)
    bar = j.menu_bar()
    prompt_paused_in_window(j, "news.txt")
    # The text's area: from below the menu bar to the bottom of the prompter, short of its scroll bar.
    text = Rect(j.prompter.rect.x, bar.bottom, j.prompter.rect.w - 30, j.prompter.rect.bottom - bar.bottom)
    lines = talent_lines(j, page, text)
    sweep = Sweep(j, "one monitor, in a window", lambda: lines, area=SCREEN)
    sweep.script, sweep.lines_now, sweep.page = script, lines or text, page
    return sweep


def full_screen_lines(j, page):
    """The talent's lines of the page `page` prompted full screen on one monitor (`talent_lines`) and the text's
    area, the whole screen."""
    from harness import SCREEN
    j.settle()
    return talent_lines(j, page, SCREEN), SCREEN


def show_full_screen(j, changed=False, page="long lines"):
    """On one monitor, the page `page` prompted full screen and waiting paused at its top: every line on the
    screen is still to be read, and no menu bar shows. Returns its Sweep, as `show_in_window`."""
    from harness import SCREEN
    from live_scroll import prompt
    script = _start_news(j, page, changed)
    prompt(j, "news.txt", start=False)
    lines, text = full_screen_lines(j, page)
    sweep = Sweep(j, "one monitor, full screen", lambda: lines, area=SCREEN)
    sweep.script, sweep.lines_now, sweep.page = script, lines or text, page
    return sweep


def show_two_monitors(j, changed=False, layout="talent at right", page="long lines"):
    """Full screen on the talent's monitor, the page `page` waiting paused, the menus in their window on the
    operator's, the monitors laid out as `layout` (two_monitors.LAYOUTS) says. Returns its Sweep, as
    `show_in_window`, with the talent's monitor (`talent`): whatever the page, the whole of it is the talent's."""
    from two_monitors import LAYOUTS, full_screen_on_talent, menus_window
    operator, talent = LAYOUTS[layout]
    script = _start_news(j, page, changed)
    full_screen_on_talent(j, "news.txt", layout=layout)
    sweep = Sweep(j, "two monitors", lambda: talent, menus=lambda: menus_window(j, operator), area=operator)
    sweep.script, sweep.lines_now, sweep.talent, sweep.page = script, talent, talent, page
    return sweep


def sweep_in_window(j, part=None):
    """A show in the prompter's window (`show_in_window`) of the page of the slice (placement_pages.page_of): the
    scroll monitor is opened and kept; then each window and dialog of the program's tables (`window_entries`, or
    the `part` (k, n) of them) in turn, checked by a Sweep."""
    from placement_pages import page_of
    entries = window_entries("in a window", part)
    sweep = show_in_window(j, page=page_of(part))
    sweep.kept.append(sweep.open("Scroll Monitor"))
    sweep.check("Scroll Monitor", sweep.kept[0])
    titles = sweep.open_each(entries, SHOW_TITLE)
    j.expect(len(titles) == len(entries), "each window of the sweep's part opened", titles)
    sweep.expect_clear()


def sweep_two_monitors(j, part=None, layout="talent at right"):
    """A show full screen on two monitors laid out as `layout` says (`show_two_monitors`), of the page of the
    slice (placement_pages.page_of): the scroll monitor is opened and kept, then each window and dialog of the
    program's tables (`window_entries`, or the `part` (k, n) of them) in turn, checked by a Sweep; the prompter
    stays full screen on the talent's monitor."""
    from placement_pages import page_of
    entries = window_entries("two monitors", part)
    sweep = show_two_monitors(j, layout=layout, page=page_of(part))
    sweep.kept.append(sweep.open("Scroll Monitor"))
    titles = sweep.open_each(entries, SHOW_TITLE)
    j.expect(len(titles) == len(entries), "each window of the sweep's part opened", titles)
    sweep.expect_clear()
    j.expect(j.prompter.rect == sweep.talent, "the prompter still full screen on the talent's monitor",
             j.prompter.rect)


# How each show of the questions' sweep is set up.
SHOWS = {"in a window": show_in_window, "full screen": show_full_screen, "two monitors": show_two_monitors}


def sweep_questions(j, show, page, layout=None):
    """During the show `show` (SHOWS) of the page `page` (placement_pages.PAGES) changed and not saved, the scroll
    monitor opened and kept,
    each of QUESTIONS that the show can raise (`questions_of`) is raised, checked against the talent's lines and the operator's windows, and cancelled;
    then Space starts the show and its lines move."""
    questions = questions_of(show)
    # On two monitors, the `layout` of two_monitors.LAYOUTS, the talent's at the right unless told.
    sweep = SHOWS[show](j, changed=True, page=page, **({"layout": layout} if layout else {}))
    sweep.kept.append(sweep.open("Scroll Monitor"))
    raised = sweep.ask_each(sweep.script, SHOW_TITLE, questions)
    j.expect(raised == [q.name for q in questions], f"each question of the table raised and cancelled {show}",
             raised)
    sweep.expect_clear()
    sweep.expect_goes_on("news.txt", sweep.lines_now)
