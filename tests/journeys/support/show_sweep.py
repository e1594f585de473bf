"""A sweep of the menus on air: during a show, each menu item enabled then is chosen in turn from the screen (the
items read from the program's menu resources, the lists filled at run time read from the screen), a dialog or
window it opens is closed with Escape, and after each the show must go on: the keys back in the prompter, the
title still scrolling, the text moved on from where it was by no more than its pace allows, and Space still
pausing it. Motion is checked cheaply after every item, by comparing narrow pictures stamped with the X
server's clock; the numbered line at the top of the text is read now and then, and whenever the pictures no
longer match (a new size or colour changes the look of the lines). The items whose work is to move the text (a
bookmark, another script of the folder, of the queue or of the recent ones) are checked from where they take it,
the script on air named by the row chosen; an item that opens a window or a dialog is checked for it, on the
operator's side; Open into Queue… and Save Queue… do their work in their dialogs, checked in the Queue menu and
in the file written. A group of items too long for one journey is split into even slices, a journey each."""
import re
import time
from pathlib import Path

import Xlib.error
from PIL import ImageChops, ImageStat

from harness import ON_TALENT_MONITOR, SCREEN, JourneyFailure, Rect
import item_work
from scrolling import _ServerClock, _server_span, uneven_script
from tool_windows import TOOL_WINDOWS

def _reads(title, expected):
    """Whether the prompter's title reads as expected, a message held for the operator until the show is over
    named after it or not."""
    return title == expected or title.startswith(expected + " - ")


MENUS_FILE = Path(__file__).resolve().parents[3] / "resources" / "shell" / "menus.rdef"

# Items whose work is to stop the show, to end the program or to change the kind of show: chosen by no sweep, each
# with its reason.
STOPS_THE_SHOW = {
    ("File", "Quit"): "ends the program",
    ("Scroll", "Edit"): "goes back to editing",
    ("Scroll", "Scroll"): "takes an editable show to the scroll that is not editable, full screen",
    ("Scroll", "Scroll with Editable Text"): "takes the show to editable text, full screen",
    ("Scroll", "Pause"): "pauses the text, as Space does (Space is tried after every item)",
    ("File", "New"): "puts a new empty script on air in place of the one shown",
}

# The same, for a show of editable text only: a transform rewrites the script the talent is reading, so it stops
# the scroll first, as the program's text transforms always have.
STOPS_THE_SHOW_EDITABLE = {
    ("Edit", "Text Transforms", name): "rewrites the script on air, so it stops the scroll first" for name in
    ("Upper Case", "Lower Case", "Swap Case", "Join Lines", "Remove Blank Lines", "Plain Characters Only", "Sort…")
}

# Items left out of the sweep until the change that mends each is in: a row goes once it is.
MENDED_ELSEWHERE = {}

# Items the sweep finds failing and that are not mended yet, each with what goes wrong. The sweep still chooses
# them and expects a fault: one that passes fails the sweep, so that a mended item cannot stay forgiven.
NOT_YET_MENDED = {
}

# The same, for a show of editable text only.
NOT_YET_MENDED_EDITABLE = {
}

# The same, for a show full screen on the talent's monitor only.
NOT_YET_MENDED_FULL_SCREEN = {
}

# Items not enabled in a show, each with why: any other item found not enabled is a fault. A submenu's path stands
# for its items.
NOT_ENABLED = {
    ("Edit", "Undo"): "nothing has been done to the script on air to undo",
    ("Edit", "Cut"): "no text is selected in the script on air",
    ("Edit", "Copy"): "no text is selected in the script on air",
    ("Edit", "Clear"): "no text is selected in the script on air",
    ("Edit", "Copy Special"): "no text is selected in the script on air",
    ("Edit", "Paste"): "the clipboard holds nothing to paste",
    ("Edit", "Swap with Clipboard"): "the clipboard holds nothing to swap",
    ("Edit", "Paste Special"): "its forms of paste are offered out of a show only",
    ("Edit", "Select All"): "the script on air is not a text being edited",
    ("Edit", "Selection"): "the script on air is not a text being edited",
    ("Edit", "Text Transforms"): "they rewrite a text being edited, and the script on air is not",
    ("Edit", "Spelling"): "the spelling is checked in a text being edited, not in the script on air",
    ("Edit", "Preferences…"): "the preferences change out of a show only",
    ("Edit", "My Settings Sets"): "no settings set is saved in the fresh home",
    ("Windows", "Mirror Left to Right"): "the picture is turned out of a show only",
    ("Windows", "Flip Top to Bottom"): "the picture is turned out of a show only",
    ("Windows", "Turn Left"): "the picture is turned out of a show only",
    ("Windows", "Turn Right"): "the picture is turned out of a show only",
    ("Scroll", "Scroll Control…"): "the pace is set out of a show only; on air it has its keys",
    ("Scroll", "Save Picture Sequence…"): "disabled on air: the script is rendered into pictures out of a show "
                                          "only",
    ("Scroll", "Save Movie…"): "disabled on air: the script is rendered into a movie out of a show only",
    ("File", "Open into Queue…"): "enabled with a queue only (the next script group sweeps it in a queue's show)",
    ("File", "Save Queue…"): "enabled with a queue only (the next script group sweeps it in a queue's show)",
    ("File", "Open Recent"): "no script was opened before in the fresh home (the next script group sweeps it after "
                             "scripts were opened)",
    ("File", "Previous Script"): "the show is of one script, with no queue",
    ("File", "Next Script"): "the show is of one script, with no queue",
    ("File", "Return from Link"): "no link has been followed",
    ("Scroll", "Macros", "Compile Macro"): "enabled with the macro editor or a macro source open only",
    ("Scroll", "Macros", "Save Macro Source…"): "enabled with the macro editor open only",
    ("Scroll", "Macros", "Stop Running Macros"): "no macro runs",
    ("Scroll", "Speak"): "the machine has no voice",
    ("Scroll", "Speak While Scrolling"): "the machine has no voice",
}

# The editing items an editable show must offer: it makes a selection and fills the clipboard first (and before
# each of these items), so that each is tried on air.
EDITING = {("Edit", name) for name in ("Undo", "Cut", "Copy", "Paste", "Swap with Clipboard", "Clear")}

# What the editable show's clipboard holds, from another program, and the words typed into its script on air.
PASTED = b"Pasted "
TYPED = "typed "

# Items chosen twice in a row: the second time undoes what the first did (a picture turned, a mode ticked), so
# that the items after them meet the show as it was.
CHOSEN_TWICE = {
    ("Windows", "Mirror Left to Right"), ("Windows", "Flip Top to Bottom"), ("Windows", "Toolbar"),
    ("Scroll", "Loop the Text"), ("Scroll", "Speak While Scrolling"), ("Windows", "Cue Marker"),
    ("Edit", "Selection", "Multiple Selections"), ("Edit", "Selection", "Block Selection"),
}

# The styles, each chosen twice: the letters go back to what they were, readable by the sweep.
CHOSEN_TWICE |= {("Format", "Style", style) for style in
                 ("Bold", "Italic", "Underline", "Strike-out", "Shadow", "Condensed", "Extended")}

# Items undone by another: Turn Left by Turn Right and the other way round, the whole text selected by none,
# a change to the text made with the caret in it by Undo, and a colour by black, so that the letters read.
UNDONE_BY = {
    **{("Format", "Colour", name): ("Format", "Colour", "Black") for name in
       ("White", "Red", "Green", "Blue", "Yellow")},
    ("Windows", "Turn Left"): ("Windows", "Turn Right"),
    ("Windows", "Turn Right"): ("Windows", "Turn Left"),
    ("Edit", "Select All"): ("Edit", "Selection", "Select None"),
    ("Edit", "Selection", "Select All"): ("Edit", "Selection", "Select None"),
    ("Edit", "Selection", "Invert the Selection"): ("Edit", "Selection", "Select None"),
    **{("Edit", "Text Transforms", name): ("Edit", "Undo") for name in
       ("Upper Case", "Lower Case", "Swap Case", "Join Lines", "Remove Blank Lines", "Plain Characters Only")},
    **{("Edit", name): ("Edit", "Undo") for name in ("Cut", "Paste", "Swap with Clipboard", "Clear")},
    **{("Edit", "Paste Special", name): ("Edit", "Undo") for name in
       ("Paste with Styles", "Paste Text Only", "Paste over the Selection", "Paste as Plain Lines",
        "Paste Keeping Returns", "Paste as Styled Text", "Paste as Rich Text")},
}

# The items whose work is to open a window, with its title: the sweep checks that the window opens, on the
# operator's monitor (on the screen, and off the talent's monitor during a show full screen there).
OPENS = {
    **{t.path: t.title for t in TOOL_WINDOWS},
    ("Windows", "Scroll Monitor"): "Scroll Monitor",
    ("Windows", "Nonverbal Cues"): "Cues",
    # The link to the music player shows in its window, whose closing ends the link.
    ("Scroll", "Link to the Music Player"): "Music Player",
    # The selection (none on air: the macro editor's default) goes to the macro editor, opened for it.
    ("Edit", "Transfer to Macro Editor"): "Macro Editor",
    # The manual is the instructions, in the help window.
    ("Orvalis", "Orvalis Manual"): "Orvalis Instructions",
}

# Rows of the lists filled at run time whose work is to open a window, by the words the row reads: the macro the
# scroll group's show is given, which opens the Colour Chart.
# The row "Choose a Macro…" ahead of them opens its dialog (DIALOG).
DIALOG = "…"
OPENS_BY_ROW = {("Scroll", "Macros", "Run Macro"): {"Open Chart": "Colour Chart", "Choose a Macro": DIALOG}}

# The lists filled at run time whose rows the sweep reads, to check each row's work by its words: a script
# named there comes on air, a macro named there opens its window.
NAMED_ROWS = {("Scripts",), ("Queue",), ("File", "Open Recent"), ("Scroll", "Macros", "Run Macro")}

# The script added to the queue by Open into Queue…, and the file Save Queue… writes.
ADDED_SCRIPT = "extra.txt"
SAVED_QUEUE = "saved.queue"

# Items whose words end in "…" that open no dialog in the sweep's shows, each with why: the program beeps
# instead, and the sweep checks that no window comes up.
BEEPS = {
    ("Edit", "Delete a Settings Set…"): "no settings set is saved in the fresh home to delete",
}

# Windows that are views of the script itself: Escape there is the key that ends the show, as in the prompter, so
# the sweep closes them with Ctrl+W.
VIEWS_OF_THE_SCRIPT = ("Edit Window", "Scroll Monitor")

# A pixel of a menu item's letters is darker than this; the letters of an item not enabled are greyer.
INK = 215
ENABLED_INK = 110

SCRIPT_NAME = "show.txt"
SCRIPT_LINES = 900


def menus():
    """The menus of the menu bar from the resources: {title: [(item, submenu id or None), ...]} in order, "-"
    for a separator, and the submenus by id."""
    text = MENUS_FILE.read_text()
    found = {}
    for m in re.finditer(r"resource 'MENU' (\d+)[^{]*\{(.*?)\n?\}", text, re.S):
        body = m.group(2)
        title = re.search(r'title "([^"]*)"', body).group(1)
        items = [(i.group(1), int(i.group(2)) if i.group(2) else None)
                 for i in re.finditer(r'item "([^"]*)"(?:\s+key "[^"]*")?(?:\s+submenu (\d+))?', body)]
        found[int(m.group(1))] = (title, items)
    return found


def _bands(picture):
    """The rows of ink in a picture of a menu, as (top, bottom, darkest) each: an item's letters."""
    grey = picture.convert("L")
    w, h = grey.size
    inner = grey.crop((6, 0, max(7, w - 24), h))
    ink = inner.point(lambda v: 255 if v < INK else 0).resize((1, h))
    dark = [min(inner.crop((0, y, inner.width, y + 1)).getdata()) for y in range(h)]
    bands = []
    for y in range(h):
        if ink.getpixel((0, y)) > 0:
            if bands and y - bands[-1][1] <= 2:
                bands[-1] = [bands[-1][0], y, min(bands[-1][2], dark[y])]
            else:
                bands.append([y, y, dark[y]])
    # A separator is a line a pixel or two high; an item's letters are taller.
    return [tuple(b) for b in bands if b[1] - b[0] >= 4]


class Sweep:
    """A show to sweep: `text` is where the talent's lines are on the display, `window` the window whose menu bar
    holds the menus (None: the prompter's), `show_title` what the prompter's title reads while it scrolls."""

    def __init__(self, j, name, text, show_title, window=None):
        self.j, self.name, self.text, self.window = j, name, text, window
        self.show_title = show_title
        self.clock = _ServerClock(j)
        # The middle of the text, clear of the cue marker at its left and of the scroll bar at its right.
        self.strip = Rect(text.x + 40, text.y + text.h // 8, text.w - 100, text.h * 3 // 4)
        self.resources = menus()
        self.titles = {}
        self.tried, self.failed, self.not_enabled, self.unchecked = [], [], [], []
        # The items whose work is not seen on air, each with why (item_work.UNSEEN), and that of the item tried.
        self.unseen, self.why_unseen = [], None
        self.pace = None
        self.scores = []
        self.closed_by = []
        # The key that pauses the show: Space, but for editable text, where Space types while the text moves
        # (Space goes on from a pause there too).
        self.pause_key = "space"
        # Words were typed into the script on air (an editable show).
        self.typed_on_air = False
        # The monitor the prompter fills, for a show full screen.
        self.covers = None
        # How the show is started again after an item that ended it, so that the sweep goes on.
        self.restart = None
        self.last = None
        self.last_read = None
        # The lines the script's bookmarks stand on, slot by slot.
        self.bookmarks = []
        # What an item that moves the text did, for the list of what was tried.
        self.note = ""
        # Done before each editing item (EDITING) in a show that offers them: a selection made, the clipboard
        # filled (given the item's path).
        self.prepare = None
        # The operator's monitor, for a show on two: the dialogs open there.
        self.operator = None
        # The words of the rows of the lists of NAMED_ROWS, by the list's path and the row's number ("#2").
        self.rows = {}
        # The scripts of the queue on air, in order, as Save Queue… must write them.
        self.queue = []
        # What an item's work was found not to do, by `landing`, which has no fault of its own to return.
        self.work_fault = None

    # ----- the show ---------------------------------------------------------------------------------------

    def shot(self):
        return self.clock.shot(self.strip)

    def start(self):
        """Measures the pace and the first line read: the show is running when called."""
        j = self.j
        j.step("the pace of the show")
        a = self.shot()
        b = self.wait_shot(1.0, since=a[1])
        self.pace = _match(a[0], b[0], -20, 600)[0] / _server_span(a[1], b[1])
        print(f"  the pace: {self.pace:.0f} pixels a second")
        j.expect(self.pace > 5, "the text scrolling up the screen", f"{self.pace:.1f} pixels a second")
        self.last = b
        self.last_read = self.read_line()
        j.expect(self.last_read[0] is not None, "a numbered line read at the top of the text",
                 j.screen_text(self.text) if self.text.inside(SCREEN) else "")

    def read_line(self):
        """The first numbered line read at the top of the text, when it was shown by the server's clock, and the
        pixels from one line to the next there (the lines are as high as their size makes them)."""
        j = self.j
        stamp = self.stamp()
        # The top third holds two or three lines of the largest size: less to read than more.
        top = Rect(self.text.x, self.text.y, self.text.w, self.text.h // 3)
        picture = j.display_shot(top)
        lines = j.numbered_lines(Rect(0, 0, top.w, top.h), picture)
        pitches = sorted((b[1].y - a[1].y) / (b[0] - a[0]) for a, b in zip(lines, lines[1:]) if b[0] > a[0])
        # A single line read leaves the pitch as last measured.
        pitch = pitches[len(pitches) // 2] if pitches else self.last_read[2] if self.last_read else 12
        return (lines[0][0] if lines else None), stamp, pitch

    def check_line(self, what, tries=1, moved_to=None):
        """As `_check_line`, with a line read out of reach read again twice: letters of an unusual font may read
        one digit wrong ("14" as "74") once, where text that really jumped reads out of reach every time."""
        last_read = self.last_read
        for _ in range(3):
            self.last_read = last_read
            fault = self._check_line(what, tries, moved_to)
            if fault is None or "no numbered line" in fault:
                return fault
        return fault

    def _check_line(self, what, tries=1, moved_to=None):
        """The line at the top of the text is where the pace could take it since last read: never back, and
        no further than the pace's pixels allow over the smaller of the line heights read then and now (from
        the last of the lines `moved_to` could bring to the top, for an item that moves the text). Letters
        that do not read (a font of signs) leave the check to the next reading, unless `tries` readings in a
        row do not read."""
        for _ in range(tries):
            line, stamp, pitch = self.read_line()
            if line is not None:
                break
        before, then, pitch_before = self.last_read[:3]
        if line is None:
            return f"{what}: no numbered line read at the top of the text" if tries > 1 else None
        if before is None:
            # Nothing read last time (a font of signs): this reading is where the next one goes on from.
            self.last_read = (line, stamp, pitch)
            return None
        span = _server_span(then, stamp)
        # A quarter more than the pace measured, for a pace taken over a second of a busy machine.
        reach = 1.25 * self.pace * span / max(4, min(pitch, pitch_before)) + 3
        # Lines of another height keep the line at the cue where it was, wherever the cue stands: as many more
        # or fewer lines fit between it and the top.
        shift = self.text.h * abs(1 / max(4, pitch) - 1 / max(4, pitch_before))
        reach += shift
        self.last_read = (line, stamp, pitch)
        if moved_to and not before - 1 - shift <= line <= moved_to + reach:
            return f"{what}: line {line} at the top {span:.1f} s after it, where it was to bring up line {moved_to}"
        if not moved_to and not before - 1 - shift <= line <= before + reach:
            return (f"{what}: the line at the top went from {before} to {line} in {span:.1f} s (lines "
                    f"{pitch_before:.0f} then {pitch:.0f} pixels apart, {reach:.1f} lines within reach)")
        return None

    def goes_on(self, what, landing=None):
        """The checks after an item: the keys in the prompter, the title, the text moved from where it was by
        no more than its pace allows (from the `landing` of an item whose work is to move it), and Space
        pausing and restarting it. Returns what failed, or None."""
        j = self.j
        try:
            j.wait_until(lambda: self.has_keys(), "the keys back in the prompter", timeout=6)
        except JourneyFailure:
            return f"{what}: the keys are not back in the prompter ({self.keys_holder()})"
        title = j.prompter.title
        if not _reads(title, self.show_title):
            return f"{what}: the prompter's title reads {title!r}"
        if self.covers and j.prompter.rect != self.covers:
            return f"{what}: the prompter is at {j.prompter.rect}, no longer full screen on {self.covers}"
        now = self.shot()
        span = _server_span(self.last[1], now[1])
        moved, score = _match(self.last[0], now[0], -8, min(self.strip.h - 60, int(self.pace * span * 1.3) + 40))
        self.scores.append(score)
        if landing:
            self.last_read = landing
            fault = self.check_line(what, tries=3, moved_to=landing[3])
            if fault:
                return fault
        elif score > 5:
            # The lines look otherwise (a size, a colour, a font): the line read at the top tells where they are.
            fault = self.check_line(what)
            if fault:
                return fault
        self.last = now
        # The text moves on within a few seconds of the server's clock, however busy the machine keeps the
        # program from drawing.
        later = self.wait_shot(0.3, since=now[1])
        while _match(now[0], later[0], -8, 400)[0] <= 0:
            if _server_span(now[1], later[1]) > 4:
                return f"{what}: the text does not move"
            later = self.wait_shot(0.2, since=later[1])
        j.key(self.pause_key)
        try:
            j.wait_until(lambda: _reads(j.prompter.title, self.paused_title()), "the title to say paused", timeout=6)
        except JourneyFailure:
            return f"{what}: {self.pause_key} does not pause the text (the title reads {j.prompter.title!r})"
        a = self.wait_shot(0.15)
        b = self.wait_shot(0.3, since=a[1])
        # A caret blinking in editable text changes a few pixels: the lines themselves must not move.
        moved, score = _match(a[0], b[0], -8, 8)
        still = moved == 0 and score < 2
        j.key("space")
        try:
            j.wait_until(lambda: _reads(j.prompter.title, self.show_title), "the title to say scrolling", timeout=6)
        except JourneyFailure:
            return f"{what}: Space does not start the text again (the title reads {j.prompter.title!r})"
        self.last = b
        return None if still else f"{what}: the text moves while paused"

    def landing(self, path, chosen_at):
        """For an item whose work is to move the text, where it moves it: the first line that may then stand at
        the top, when it was chosen, the pixels from one line to the next, and the last line that may stand at
        the top. A bookmark's line comes into view; another script comes on air from its top (the prompter's
        title names it). None for any other item."""
        j = self.j
        pitch = self.last_read[2]
        if path[0] == "Bookmarks" and path[-1].startswith("#"):
            line = self.bookmarks[int(path[-1][1:]) - 1]
            self.note = f" (to line {line})"
            return max(1, line - self.text.h // max(4, pitch) - 1), chosen_at, pitch, line + 1
        if path[0] in ("Scripts", "Queue") or path[:2] == ("File", "Open Recent"):
            suffix = self.show_title[self.show_title.index(" - "):]
            row = self.rows.get(path[:-1], {}).get(path[-1])
            on_air = self.show_title.split(" - ")[0]
            queue = _queue_named(row)
            if queue:
                # A queue comes on air from the top of its first script, the one on air or another.
                try:
                    title = j.wait_until(lambda: (lambda t: t if t.endswith(suffix) and t.startswith(
                        FIRST_OF_QUEUE[queue] + " - ") else None)(j.prompter.title),
                        "the queue's first script on air", timeout=10)
                except JourneyFailure:
                    self.work_fault = f"{' > '.join(path)}: its row reads {row!r}, and {j.prompter.title!r} is on air"
                    return None
                self.show_title = title
                self.note = f" ({queue} on air from its first script)"
                return 1, chosen_at, pitch, 1
            # A row naming another script than the one on air: that script comes on air, which may take a while
            # for a file to be read; the script on air chosen again changes nothing.
            other = row is not None and _plain_name(on_air) not in _plain_name(row)
            if other and self.typed_on_air and not self.queue:
                # The script on air was typed in: no question stops the show, so the one chosen waits for its
                # end, when the save question comes, and the script on air stays, its title saying what waits.
                try:
                    came = j.wait_until(lambda: not _reads(j.prompter.title, self.show_title) and j.prompter.title,
                                        "another script on air", timeout=3)
                    self.work_fault = f"{' > '.join(path)}: {came!r} came on air over the changes typed into {on_air}"
                except JourneyFailure:
                    if " - opens when the show stops: " not in j.prompter.title:
                        self.work_fault = f"{' > '.join(path)}: the title {j.prompter.title!r} does not say what waits"
                self.note = " (waits for the show's end: the script on air has changes)"
                return None
            try:
                title = j.wait_until(lambda: (lambda t: t if t.endswith(suffix) and t != self.show_title else None)(
                    j.prompter.title), "another script on air", timeout=10 if other else 2)
            except JourneyFailure:
                self.note = " (the script on air)"
                self.work_fault = _names_other(row, self.show_title, path)
                return None
            self.show_title = title
            self.note = f" ({title.split(' - ')[0]} on air)"
            self.work_fault = _names_other(row, title, path)
            return 1, chosen_at, pitch, 1
        return None

    def wait_shot(self, seconds, since=None):
        """A picture once `seconds` of the server's clock have passed since the server's time `since` (that of
        a picture the caller took), or since a first picture taken now."""
        shot = self.shot()
        first = since if since is not None else shot[1]
        while _server_span(first, shot[1]) < seconds:
            time.sleep(0.05)
            shot = self.shot()
        return shot

    def stamp(self):
        """The server's time now, as a picture of the strip would be stamped, without the strip's bytes."""
        return self.clock.shot(Rect(self.strip.x, self.strip.y, 1, 1))[1]

    def paused_title(self):
        return self.show_title + " (paused)"

    def has_keys(self):
        return self.keys_holder() == self.j.prompter.xid

    def keys_holder(self):
        """The window with the keys, as the X server has them: its id, or its title when it is another."""
        j = self.j
        focus = j.dpy.get_input_focus().focus
        held = focus if isinstance(focus, int) else focus.id
        if held == j.prompter.xid:
            return held
        named = next((w.title for w in j.shown_windows() if w.xid == held), None)
        return named or hex(held)

    # ----- the menus --------------------------------------------------------------------------------------

    def bar_window(self):
        if callable(self.window):
            return self.j.wait_until(self.window, "the menus' own window", timeout=10)
        return self.window

    def title_spot(self, title):
        window = self.bar_window()
        key = (window.xid if window else None, title)
        if key not in self.titles:
            j = self.j
            bar = j.menu_bar(window)
            self.titles[key] = j.wait_until(lambda: j.find_text(title, bar, cutoff=0.7, apart=True),
                                            f"the {title!r} menu's title", saw=lambda: j.screen_text(bar))
        return self.titles[key]

    def open_menu(self, path):
        """Opens the menus down to the one holding the last item of `path`; returns that menu's rectangle and
        its items' bands, or None when an item on the way is not enabled (the menus closed again)."""
        j = self.j
        before = j.popups()
        j.click(*self.title_spot(path[0]).center)
        menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], f"the {path[0]!r} menu")[-1]
        bands = self.bands(menu, self.expected(path[:1]))
        for depth, item in enumerate(path[1:-1], start=1):
            band = self.band_of(path[:depth + 1], menu, bands)
            if band is None or band[2] > ENABLED_INK:
                self.close_menus()
                return None
            before = j.popups()
            j.click(menu.x + 30, menu.y + (band[0] + band[1]) // 2)
            try:
                menu = j.wait_until(lambda: [p for p in j.popups() if p not in before], f"the {item!r} submenu",
                                    timeout=2)[-1]
            except JourneyFailure:
                # A list filled at run time that is empty now (no settings sets saved) opens nothing.
                self.close_menus()
                return None
            bands = self.bands(menu, self.expected(path[:depth + 1]))
        return menu, bands

    def bands(self, menu, expected=None):
        """The items' bands of a menu once it is drawn: two pictures alike, its left margin of one colour (a
        menu mapped but not yet drawn shows what was under it) and, when known, as many items as expected."""
        j = self.j
        last, bands = None, []
        end = time.monotonic() + 3
        while time.monotonic() < end:
            picture = j.shot(menu)
            # Clear of the frame an item's colour swatch is drawn in, a few pixels further in.
            margin = picture.crop((1, 3, 3, picture.height - 3)).convert("L").getextrema()
            if last is not None and not ImageChops.difference(picture, last).getbbox() and \
                    margin[1] - margin[0] < 12:
                bands = _bands(picture)
                if expected is None or len(bands) == expected:
                    return bands
            last = picture
            time.sleep(0.05)
        return bands

    def band_of(self, path, menu, bands):
        """The band of the item `path` ends with in its open menu: by its place among the resource's items, or
        for a menu filled at run time, by its number there ("#3")."""
        if path[-1].startswith("#"):
            number = int(path[-1][1:])
            return bands[number - 1] if number <= len(bands) else None
        names = [name for name, _ in self.items_of(path[:-1]) if name != "-"]
        if len(names) == len(bands) and path[-1] in names:
            return bands[names.index(path[-1])]
        return None

    def expected(self, path):
        """How many items the menu `path` leads to holds, from the resources; None for one filled at run time."""
        if len(path) > 1 and dict(self.items_of(path[:-1])).get(path[-1]) in DYNAMIC:
            return None
        names = [name for name, _ in self.items_of(path) if name != "-"]
        return len(names) or None

    def items_of(self, path):
        """The resource's items of the menu `path` leads to (its title first)."""
        for number, (title, items) in self.resources.items():
            if number in range(128, 139) and title == path[0]:
                break
        else:
            raise KeyError(path[0])
        for name in path[1:]:
            sub = dict((n, s) for n, s in items).get(name)
            items = self.resources[sub][1] if sub in self.resources else []
        return items

    def close_menus(self):
        j = self.j
        for _ in range(4):
            if not j.popups():
                return
            j.key("Escape")
            time.sleep(0.1)
        j.wait_until(lambda: not j.popups(), "the menus to close", timeout=5)

    def choose(self, path):
        """Chooses an item; False when it is not enabled (the menus are closed again)."""
        j = self.j
        opened = self.open_menu(path)
        if opened is None:
            return False
        menu, bands = opened
        band = self.band_of(path, menu, bands)
        if band is None:
            self.close_menus()
            raise JourneyFailure(f"{' > '.join(path)} in its menu", j.screen_text(menu))
        if band[2] > ENABLED_INK:
            self.close_menus()
            return False
        j.click(menu.x + 40, menu.y + (band[0] + band[1]) // 2)
        # The pointer is taken off the menus' places, so that no item shows highlighted under it next time.
        bar = self.title_spot(path[0])
        j.move(bar.x + 2, bar.y - 2 if bar.y > 2 else bar.y)
        try:
            j.wait_until(lambda: not j.popups(), "the menus to close", timeout=3)
        except JourneyFailure:
            self.close_menus()
            return False
        return True

    def leaves(self, path):
        """Every item path under a menu or submenu, submenus opened: those filled at run time are read from
        the screen."""
        if path in RUN_TIME_MENUS:
            return [path + (name,) for name in self.dynamic_items(path)]
        if len(path) > 1:
            sub = dict(self.items_of(path[:-1])).get(path[-1])
            if sub is None and path[-1] in dict(self.items_of(path[:-1])):
                # An item of its own, named in a group to be swept with the show that enables it.
                return [path]
            if sub not in self.resources:
                raise JourneyFailure(f"{' > '.join(path)} among the menus of the resources",
                                     f"it leads to menu {sub}, which no resource holds")
            if sub in DYNAMIC or not self.resources[sub][1]:
                return [path + (name,) for name in self.dynamic_items(path)]
        found = []
        for name, sub in self.items_of(path):
            if name == "-":
                continue
            found.extend(self.leaves(path + (name,)) if sub is not None else [path + (name,)])
        return found

    def dynamic_items(self, path):
        """The items of a submenu filled at run time, by their numbers ("#1", "#2"…) as the screen shows them."""
        opened = self.open_menu(path + ("",))
        if opened is None:
            return []
        menu, bands = opened
        if path in NAMED_ROWS:
            self.rows[path] = {f"#{n}": words for n, words in enumerate(self.row_words(menu, bands), start=1)}
            print(f"  the rows of {' > '.join(path)}: {self.rows[path]}")
        self.close_menus()
        return [f"#{n}" for n in range(1, len(bands) + 1)]

    def row_words(self, menu, bands):
        """Each row's words in an open menu, by the band of ink it stands on."""
        lines = self.j.lines_of_text(menu)
        return [" ".join(t for t, r in lines if menu.y + top - 4 <= r.y + r.h // 2 <= menu.y + bottom + 4)
                for top, bottom, _ in bands]

    def menu_rows(self, title):
        """The words of each row of a menu of the bar, read once it is drawn; the menu is closed again."""
        opened = self.open_menu((title, ""))
        if opened is None:
            raise JourneyFailure(f"the {title!r} menu to open", "it does not")
        rows = self.row_words(*opened)
        self.close_menus()
        return rows

    # ----- the sweep --------------------------------------------------------------------------------------

    def close_new_windows(self, before, what):
        """Closes each window the item opened, the one in front first: with Escape when it takes the keys, with
        Ctrl+W when it leaves them to the prompter (where Escape is the key that ends the show)."""
        j = self.j
        # An item whose name ends in "…" opens a window, which may be a while coming on a busy machine; the
        # dictionary's window reads its word list first.
        wait = 10 if what.endswith("Search Dictionary…") else 3 if what.endswith("…") else 0.8
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline and not self.new_windows(before):
            time.sleep(0.1)
        for _ in range(4):
            new = self.new_windows(before)
            if not new:
                return None
            front = new[-1]
            try:
                j.wait_until(lambda: self.focus() == front.xid, "the keys in it", timeout=1.0)
                key = "ctrl+w" if front.title.startswith(VIEWS_OF_THE_SCRIPT) else "Escape"
            except JourneyFailure:
                key = "ctrl+w"
            known = {w.xid for w in j.shown_windows()}
            j.key(key)
            self.closed_by.append(f"{front.title} by {key}")
            try:
                asked = j.wait_until(lambda: front.xid not in {w.xid for w in j.shown_windows()} or
                                     self.new_windows(known), f"{key} to close {front.title!r}", timeout=6)
            except JourneyFailure:
                return f"{what}: {key} does not close {front.title!r}"
            if asked is not True:
                # A window holding typed words asks whether to save them: they are not.
                j.wait_until(lambda: self.focus() == asked[-1].xid, "the keys in the question", timeout=6)
                j.key("ctrl+d")
                try:
                    j.wait_until(lambda: front.xid not in {w.xid for w in j.shown_windows()},
                                 f"{front.title!r} to close unsaved", timeout=6)
                except JourneyFailure:
                    return f"{what}: {front.title!r} stays after {key} and Don't Save"
        return f"{what}: the windows it opened stay: {[w.title for w in self.new_windows(before)]}"

    def opened(self, path, before, what):
        """For an item whose work is to open a window (OPENS), the fault when no window of its title comes up or
        it stands where it does not belong: off the screen, or on the talent's monitor during a show full screen
        there."""
        title = OPENS.get(path)
        if title is None and path[:-1] in OPENS_BY_ROW:
            row = self.rows.get(path[:-1], {}).get(path[-1], "")
            title = next((t for words, t in OPENS_BY_ROW[path[:-1]].items() if words in row), None)
            if title is None:
                return f"{what}: a row reading {row!r}, which the sweep's table (OPENS_BY_ROW) does not know"
        if path == ("File", "Open…") and self.typed_on_air and not self.queue:
            # The open dialog would take the script on air off it: over the words typed into it, it waits for
            # the show's end, when the save question comes, the title saying so.
            try:
                self.j.wait_until(lambda: " - opens when the show stops: Open…" in self.j.prompter.title,
                                  "the title to say the open dialog waits", timeout=3)
            except JourneyFailure:
                return f"{what}: the title {self.j.prompter.title!r} does not say the open dialog waits"
            self.note = " (waits for the show's end: the script on air has changes)"
            return None
        if title is None or title == DIALOG:
            if path in BEEPS:
                time.sleep(1.5)
                if self.new_windows(before):
                    return f"{what}: a window opened where the sweep's table (BEEPS) says it beeps: " \
                           f"{[w.title for w in self.new_windows(before)]}"
                self.note += f" (no dialog, as {BEEPS[path]})"
                return None
            # An item whose words end in "…" opens a dialog: any window, on the operator's side.
            if path[-1].endswith("…") or title == DIALOG:
                found = self.dialog(before, what)
                return found if isinstance(found, str) else None
            return None
        j = self.j
        try:
            # A view of the script names it after a dash: "Scroll Monitor - show.txt".
            window = j.wait_until(lambda: next((w for w in self.new_windows(before)
                                                if w.title == title or w.title.startswith(title + " - ")), None),
                                  f"the window {title!r}", timeout=8)
        except JourneyFailure:
            return f"{what}: no window titled {title!r} opened (new: {[w.title for w in self.new_windows(before)]})"
        frame = window.frame
        monitors = j.monitors or [SCREEN]
        if not any(frame.inside(m) for m in monitors):
            return f"{what}: the window {title!r} at {frame} stands off the screen {monitors}"
        if self.covers and frame.intersects(self.covers) and title not in ON_TALENT_MONITOR:
            return f"{what}: the window {title!r} at {frame} opens over the talent's monitor {self.covers}"
        self.note += f" (opened {title!r} at {frame.x},{frame.y})"
        return None

    def dialog(self, before, what):
        """The window an item brought up, once it stands whole on the operator's side (the operator's monitor of
        two, or the screen) and off the talent's monitor; else what went wrong, as a text."""
        j = self.j
        try:
            window = j.wait_until(lambda: (self.new_windows(before) or [None])[-1], "a dialog", timeout=8)
        except JourneyFailure:
            return f"{what}: no window opened"
        side = self.operator or SCREEN
        frame = window.frame
        if not frame.inside(side):
            return f"{what}: its window {window.title!r} at {frame} stands off the operator's side {side}"
        if self.covers and frame.intersects(self.covers):
            return f"{what}: its window {window.title!r} at {frame} opens over the talent's monitor {self.covers}"
        self.note += f" (opened {window.title!r} at {frame.x},{frame.y})"
        return window

    def focus(self):
        focus = self.j.dpy.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def new_windows(self, before):
        return [w for w in self.j.shown_windows() if w.xid not in before]

    def run(self, menus, every=4, part=None):
        """Sweeps the menus named (a title, or the path of a submenu): each item enabled chosen in turn and the
        show checked after it. Given `part` (k, n), only the k-th of n even slices of those items: a group
        too long for one journey is split among several, each a slice."""
        j = self.j
        self.start()
        self.first_windows = {w.xid for w in j.shown_windows()}
        paths = []
        for menu in menus:
            path = (menu,) if isinstance(menu, str) else tuple(menu)
            # A path ending in "-" stands for the menu's own items, without those of its submenus.
            deep = path[-1] != "-"
            path = path if deep else path[:-1]
            j.step(f"the items of {' > '.join(path)}")
            paths.extend(self.leaves(path) if deep else
                         [path + (name,) for name, sub in self.items_of(path) if name != "-" and sub is None])
        paths = part_of(paths, part)
        print(f"  the items: {', '.join(' > '.join(p) for p in paths)}")
        count = 0
        for path in paths:
            what = " > ".join(path)
            reason = _listed(STOPS_THE_SHOW, path) or \
                (self.pause_key != "space" and _listed(STOPS_THE_SHOW_EDITABLE, path))
            if reason:
                print(f"  left: {what}: {reason}")
                continue
            if _listed(MENDED_ELSEWHERE, path):
                print(f"  left until mended elsewhere: {what}: {_listed(MENDED_ELSEWHERE, path)}")
                continue
            known = _listed(NOT_YET_MENDED, path) or \
                (self.covers and _listed(NOT_YET_MENDED_FULL_SCREEN, path)) or \
                (self.pause_key != "space" and _listed(NOT_YET_MENDED_EDITABLE, path))
            j.step(f"{what} on air")
            began = time.monotonic()
            before = {w.xid for w in j.shown_windows()}
            chosen_at = self.stamp()
            self.note = ""
            editing = self.prepare is not None and path in EDITING
            if path[:2] == ("File", "Open Recent"):
                # The recent list puts the one last opened first: its rows are read again before each choice.
                self.dynamic_items(path[:-1])
            if editing:
                self.prepare(path)
            # A note of where the caret's keys took the text is no sign of the item's own work.
            prepared = self.note
            kind, self.why_unseen = item_work.work_of(path)
            was = item_work.before(self, kind, path) if kind else None
            chosen = self.choose(path)
            if not chosen and editing and path != ("Edit", "Undo"):
                # A word the caret stood at the end of may leave nothing selected: a letter is, surely.
                self.prepare(path, again=True)
                prepared = self.note
                was = item_work.before(self, kind, path) if kind else None
                chosen = self.choose(path)
            if not chosen:
                self.not_enabled.append(what)
                reason = None if editing else _listed(NOT_ENABLED, path)
                if reason:
                    print(f"  not enabled: {what}: {reason}")
                else:
                    self.failed.append(f"{what}: not enabled, and the sweep's table (NOT_ENABLED) says not why")
                    print(f"  not enabled: {what}: a finding")
                continue
            self.work_fault = None
            work = WORKS.get(path)
            fault = work(self, before, what) if work else self.opened(path, before, what)
            fault = self.close_new_windows(before, what) or fault
            if kind and not fault:
                # Seen before an item chosen twice or undone by another undoes it.
                fault = item_work.check(self, path, kind, was)
            again = path if path in CHOSEN_TWICE else UNDONE_BY.get(path)
            if again and not fault:
                if self.choose(again):
                    fault = self.close_new_windows(before, what + " (undone)")
            fault = fault or self.goes_on(what, self.landing(path, chosen_at)) or self.work_fault
            count += 1
            if not fault and count % every == 0:
                fault = self.check_line(what)
            self.tried.append(what)
            if self.note == prepared and not fault:
                # Nothing of the item's own work was seen: a window, a dialog, a script on air, a file, the
                # letters or a menu's rows.
                if self.why_unseen:
                    self.unseen.append(f"{what} ({self.why_unseen})")
                else:
                    self.unchecked.append(what)
            print(f"  tried: {what}{self.note}: {fault or 'the show goes on'} ({time.monotonic() - began:.1f} s)")
            if known and not fault:
                self.failed.append(f"{what}: passes now, and NOT_YET_MENDED still forgives it ({known}): its row "
                                   "must go")
            elif known:
                print(f"  not yet mended, as its row says: {what}: {known}")
            if fault:
                if not known:
                    self.failed.append(fault)
                j.save_shot(re.sub(r"\W+", "-", what)[:40])
                self.recover()
        fault = self.check_line("at the end", tries=3)
        if fault:
            self.failed.append(fault)
        for item in self.unseen:
            print(f"  the show goes on, its own work not seen on air: {item}")
        if self.unchecked:
            self.failed.append(f"their own work not checked, and the sweep's tables (item_work: WORK, UNSEEN) say "
                               f"not why: {', '.join(self.unchecked)}")
        print(f"  {len(self.tried)} items tried, {len(self.not_enabled)} not enabled; the pictures matched the last "
              f"ones with differences {', '.join(f'{v:.1f}' for v in self.scores)}")
        j.expect(not self.failed, "the show going on after every item, and each item's own work checked",
                 "\n".join(self.failed))

    def recover(self):
        """After a fault, the menus and the windows opened closed and the show running again, so that the sweep
        goes on."""
        j = self.j
        self.close_menus()
        for w in reversed(j.shown_windows()):
            if w.xid != j.prompter.xid and w.xid not in self.first_windows:
                try:
                    if self.focus() != w.xid:
                        j.focus_window(w)
                    j.key("ctrl+w")
                    j.wait_until(lambda: not w.viewable, f"{w.title!r} to close", timeout=4)
                except (JourneyFailure, Xlib.error.XError):
                    # Gone meanwhile, or staying: the show is started again all the same.
                    pass
        def showing(t):
            return _reads(t, self.show_title) or _reads(t, self.paused_title())
        if not showing(j.prompter.title) and self.restart:
            if self.focus() != j.prompter.xid:
                j.focus_window(j.prompter)
            self.restart(j)
            j.wait_until(lambda: showing(j.prompter.title), "the show again")
        if _reads(j.prompter.title, self.paused_title()):
            j.key("space")
        if self.covers and j.prompter.rect != self.covers:
            # Tab takes the prompter of a show back to full screen.
            j.wait_keys_in(j.prompter, "the keys in the prompter")
            j.key("Tab")
            j.wait_until(lambda: j.prompter.rect == self.covers, "the prompter full screen again")
        j.wait_until(lambda: _reads(j.prompter.title, self.show_title), "the show running again")
        self.last = self.shot()
        self.last_read = self.read_line()


# Submenus filled at run time, whatever items the resource starts them with.
DYNAMIC = {200, 201, 207, 210, 218, 219, 222}

# Menus of the menu bar filled at run time: the bookmarks, and the scripts of the folder or of the queue open.
RUN_TIME_MENUS = {("Bookmarks",), ("Scripts",), ("Queue",)}


def part_of(items, part):
    """The `k`-th of `n` even slices of `items` (k from 1), for `part` (k, n); all of them for None."""
    if part is None:
        return items
    k, n = part
    return items[(k - 1) * len(items) // n:k * len(items) // n]


def _plain_name(text):
    return re.sub(r"[^a-z0-9.]", "", text.lower())


# The first script of each queue file the show's lists may name: a queue chosen there comes on air from it.
FIRST_OF_QUEUE = {"show.queue": SCRIPT_NAME, SAVED_QUEUE: SCRIPT_NAME}


def _queue_named(row):
    """The queue file of FIRST_OF_QUEUE a row names, or None."""
    return next((queue for queue in FIRST_OF_QUEUE if row and _plain_name(queue) in _plain_name(row)), None)


def _names_other(row, title, path):
    """The fault when the script on air (the prompter's `title`) is not the one the row chosen reads (a queue
    named there: its first script), or None; None too for a row not read."""
    if row is None:
        return None
    on_air = title.split(" - ")[0]
    words = _plain_name(row)
    named = next((first for queue, first in FIRST_OF_QUEUE.items() if _plain_name(queue) in words), None)
    if named is None and _plain_name(on_air) in words:
        return None
    if named == on_air:
        return None
    return f"{' > '.join(path)}: its row reads {row!r}, and {on_air} is on air"


def _type_path(j, dialog, path):
    """Types the whole path into the name field of the file dialog the item brought up, found already, and
    presses Return, as `file_dialog` does once it has found the dialog by reading its label."""
    j.wait_keys_in(dialog, "the keys in the file dialog")
    # The dialog drawn and still: the screen around it is not, with the show scrolling on it.
    last, since, end = None, time.monotonic(), time.monotonic() + 5
    while time.monotonic() < end and time.monotonic() - since < 0.2:
        picture = j.display_shot(dialog.rect)
        if last is None or ImageChops.difference(picture, last).getbbox():
            since = time.monotonic()
        last = picture
        time.sleep(0.05)
    j.key("ctrl+a")
    j.type(str(path))
    j.key("Return")


def _open_into_queue(sweep, before, what):
    """File > Open into Queue…: its dialog on the operator's side takes ADDED_SCRIPT, which the Queue menu then
    lists after the scripts of the queue."""
    j = sweep.j
    dialog = sweep.dialog(before, what)
    if isinstance(dialog, str):
        return dialog
    # A show started without a queue has none of its scripts beside it: the one added is written now.
    if not (j.home / ADDED_SCRIPT).exists():
        (j.home / ADDED_SCRIPT).write_text(script())
    _type_path(j, dialog, j.home / ADDED_SCRIPT)
    j.wait_until(lambda: not dialog.viewable, "the dialog to close")
    try:
        rows = sweep.menu_rows("Queue")
    except JourneyFailure as e:
        return f"{what}: the Queue menu does not open to list {ADDED_SCRIPT} ({e.expected})"
    if not any(_plain_name(ADDED_SCRIPT) in _plain_name(row) for row in rows):
        return f"{what}: the Queue menu does not list {ADDED_SCRIPT}: {rows}"
    if sweep.queue:
        sweep.queue.append(ADDED_SCRIPT)
    sweep.note += f" ({ADDED_SCRIPT} queued)"
    return None


def _save_queue(sweep, before, what):
    """File > Save Queue…: its dialog on the operator's side writes SAVED_QUEUE, naming the queue's scripts in
    order: those the Queue menu lists, one a row, and those the show's queue is known to hold, when it is."""
    from resource_files import queue_scripts_or_why
    j = sweep.j
    dialog = sweep.dialog(before, what)
    if isinstance(dialog, str):
        return dialog
    saved = j.home / SAVED_QUEUE
    _type_path(j, dialog, saved)
    try:
        j.wait_until(lambda: not dialog.viewable, "the dialog to close")
        rows = sweep.menu_rows("Queue")
    except JourneyFailure as e:
        return f"{what}: the dialog closes and the Queue menu opens ({e.expected})"

    def written(data):
        found = queue_scripts_or_why(data)
        return isinstance(found, list) and len(found) == len(rows) and all(
            folder == f"{j.home}/" and _plain_name(name) in _plain_name(row) for (name, folder), row in
            zip(found, rows)) and (not sweep.queue or [name for name, _ in found] == sweep.queue)

    try:
        j.wait_file(saved, written, what=f"the queue saved as the Queue menu lists it: {rows}")
    except JourneyFailure:
        found = queue_scripts_or_why(saved.read_bytes()) if saved.exists() else "no file"
        return f"{what}: {SAVED_QUEUE} holds {found}, where the Queue menu lists {rows}" + (
            f" and the queue holds {sweep.queue}" if sweep.queue else "")
    sweep.note += f" ({SAVED_QUEUE} written with the {len(rows)} scripts of the Queue menu)"
    return None


# What the prompter's title names once Compile Macro has compiled the source New Macro left, no command in it:
# the message held for the operator until the show is over.
NOT_COMPILED = "Macro not compiled: Empty macro"


def _compile_macro(sweep, before, what):
    """Scroll > Macros > Compile Macro: the source New Macro left in the editor holds no command, so nothing is
    compiled: the prompter's title names the message held for the operator, and no compiled macro is written
    into the macros folder for Run Macro to list."""
    from macro_editor import compiled_macro
    j = sweep.j
    expected = f"{sweep.show_title} - {NOT_COMPILED}"
    folder = compiled_macro(j, "").parent
    try:
        j.wait_until(lambda: j.prompter.title.startswith(expected), f"the title to read {expected!r}", timeout=6)
    except JourneyFailure:
        return f"{what}: the prompter's title reads {j.prompter.title!r}, not {expected!r}"
    # The item was chosen a few seconds ago, the macro the show is given written long before.
    written = [p.name for p in folder.iterdir() if p.stat().st_mtime > time.time() - 15] if folder.is_dir() else []
    if written:
        return f"{what}: {written} written into the macros folder, where nothing was compiled"
    sweep.note += f" (the title names {NOT_COMPILED!r}, nothing written into the macros folder)"
    return None


def _revert(sweep, before, what):
    """File > Revert to Saved: with words typed into the script on air, the question on the operator's side is
    answered Revert, and the whole text, read back through Select All and Copy, is the script as saved, the
    words typed gone; without, the script on air is as saved and no question comes (item_work.UNSEEN)."""
    j = sweep.j
    if not sweep.typed_on_air:
        return None
    question = sweep.dialog(before, what)
    if isinstance(question, str):
        return question
    asks = "Put the saved script back?"
    if not j.find_text(asks, question.rect):
        return f"{what}: the question reads {j.screen_text(question.rect)!r}, not {asks!r}"
    # Clicked where the button reads, the question found whole: the screen around it never settles, the show
    # scrolling there.
    try:
        button = j.wait_until(lambda: j.find_text("Revert", question.rect, cutoff=0.7, apart=True),
                              "the question's button Revert", timeout=6)
    except JourneyFailure:
        return f"{what}: no button Revert in the question: {j.screen_text(question.rect)!r}"
    j.click(*button.center)
    try:
        j.wait_until(lambda: not question.viewable, "the question to close")
    except JourneyFailure:
        return f"{what}: the question stays after Revert"
    sweep.typed_on_air = False
    read = item_work._copied(sweep, "ctrl+a")
    # The whole text selected shows highlighted until none is.
    sweep.choose(("Edit", "Selection", "Select None"))
    text = (read or b"").decode(errors="replace").replace("\r", "\n")
    if text.strip() != script().strip():
        return f"{what}: the text on air reads {text[:60]!r}…, not the script as saved ({script()[:40]!r}…)"
    sweep.note += f" (answered Revert: the script as saved on air, {TYPED.strip()!r} gone)"
    return None


# Items whose work the sweep does in their dialog and checks, each by a function of the sweep, the windows shown
# before and the item's words, returning what failed or None.
WORKS = {("File", "Open into Queue…"): _open_into_queue, ("File", "Save Queue…"): _save_queue,
         ("File", "Revert to Saved"): _revert, ("Scroll", "Macros", "Compile Macro"): _compile_macro}


def _listed(table, path):
    """The reason a table gives for the item `path` or for a menu leading to it, or None."""
    return next((table[path[:n]] for n in range(len(path), 0, -1) if path[:n] in table), None)


def _match(a, b, least, most):
    """How far the picture `b` shows the text of `a` moved up (least to most pixels), and how well it matches
    there (the mean difference of the grey levels)."""
    w, h = a.size
    best = None
    for d in range(least, max(least, most) + 1):
        top = max(0, d)
        bottom = h + min(0, d)
        if bottom - top < h // 4:
            break
        diff = ImageChops.difference(a.crop((0, top, w, bottom)), b.crop((0, top - d, w, bottom - d)))
        score = ImageStat.Stat(diff).mean[0]
        if best is None or score < best[1]:
            best = (d, score)
    return best


def script():
    """Numbered lines of uneven lengths, so that a picture of the text matches one place of the script."""
    return uneven_script(SCRIPT_LINES)


# The lines bookmarked for a sweep of the Bookmarks menu, slot by slot: ahead of the text and behind it.
BOOKMARKED = (60, 20, 100)

# The other scripts of a show that offers several: beside the script in its folder, or after it in a queue.
OTHER_SCRIPTS = ("second.txt", "third.txt")


def _open(j, bookmarks=(), beside=False, queue=False, recent=False, macro=False):
    """The script started: with `beside`, other scripts in its folder (the Scripts menu lists them); with
    `queue`, the first of a queue of three, ADDED_SCRIPT beside them; with `recent` too, the other scripts
    opened first, one by one, so that Open Recent lists them. Given `bookmarks`, their lines are bookmarked in
    turn with Alt+1, Alt+2… and the script saved with them, as an operator prepares a show. With `macro`, a
    compiled macro opening the Colour Chart stands in the macros folder (Run Macro lists it)."""
    text = script()
    if macro:
        from compiled_macros import compiled_macro_bytes
        from macro_editor import compiled_macro
        # OpenWindow (command 0) with the window (a parameter of type 4) numbered 18: the Colour Chart.
        path = compiled_macro(j, "Open Chart.macro")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(compiled_macro_bytes([(0, [(4, 18)])]))
    if beside or queue:
        for name in OTHER_SCRIPTS:
            (j.home / name).write_text(text)
    if queue:
        from queues import on_air, queue_file
        (j.home / SCRIPT_NAME).write_text(text)
        (j.home / ADDED_SCRIPT).write_text(text)
        queue_file(j.home / "show.queue", [j.home / name for name in (SCRIPT_NAME, *OTHER_SCRIPTS)], go_on=False)
        if recent:
            j.start(j.home / OTHER_SCRIPTS[1], wait_title=OTHER_SCRIPTS[1])
            for name in (OTHER_SCRIPTS[0], "show.queue"):
                j.menu("File", "Open…")
                j.file_dialog(j.home / name)
                j.wait_window(on_air(name if name.endswith(".txt") else SCRIPT_NAME))
        else:
            j.start(j.home / "show.queue", wait_title=on_air(SCRIPT_NAME))
        j.wait_text("Line 001", j.prompter.rect)
    else:
        j.start_script(SCRIPT_NAME, text, shows="Line 001")
    if bookmarks:
        j.step("the bookmarks set")
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("ctrl+Home")
        at = 1
        for slot, line in enumerate(bookmarks, start=1):
            j.key(*["Down" if line > at else "Up"] * abs(line - at))
            at = line
            j.key(f"alt+{slot}")
        j.key("ctrl+Home")
        # The quick save: the marks go beside the script, in a file of their own.
        j.key("ctrl+shift+s")
        j.wait_until(lambda: j.find_window(lambda t: t == SCRIPT_NAME) and any(
            p.name.startswith(SCRIPT_NAME) and p.name != SCRIPT_NAME for p in j.home.iterdir()),
            "the marks saved beside the script", saw=lambda: sorted(p.name for p in j.home.iterdir()))


def _paused(title):
    return lambda t: t.endswith(" - Scrolling (paused)") or t.endswith(" - Scrolling, editable (paused)")


def in_window(j, **script):
    """The script prompted in the prompter's window (F2, then Tab out of full screen) and started with Space.
    The arguments are those of `_open`."""
    from live_scroll import prompt_paused_in_window
    _open(j, **script)
    prompt_paused_in_window(j, SCRIPT_NAME)
    sweep = _started(j, j.prompter.rect, f"{SCRIPT_NAME} - Scrolling", **script)

    def restart(j):
        # F2 takes the prompter back to where it last scrolled: here, its window.
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("F2")
        j.wait_window(_paused(sweep.show_title))
        if SCREEN.inside(j.prompter.frame):
            j.key("Tab")
            j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window")

    sweep.restart = restart
    return sweep


def full_screen_on_two_monitors(j, layout="talent at right", **script):
    """The script full screen on the talent's monitor and started, the menus in their window on the
    operator's, the monitors laid out as `layout` (two_monitors.LAYOUTS) says. The other arguments are those
    of `_open`."""
    from two_monitors import LAYOUTS, full_screen_on_talent, menus_window
    operator, talent = LAYOUTS[layout]
    _open(j, **script)
    full_screen_on_talent(j, SCRIPT_NAME, layout=layout)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    sweep = _started(j, talent, f"{SCRIPT_NAME} - Scrolling", window=lambda: menus_window(j, operator), **script)

    def restart(j):
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("F2")
        j.wait_window(_paused(sweep.show_title))
        j.wait_until(lambda: j.prompter.rect == talent, "the prompter full screen on the talent's monitor")

    sweep.restart = restart
    sweep.covers = talent
    sweep.operator = operator
    return sweep


def editable_in_window(j, **script):
    """The script prompted with Scroll > Scroll with Editable Text, taken to its window with Tab and started
    with Space. The arguments are those of `_open`."""
    _open(j, **script)
    _editable(j)
    sweep = _started(j, j.prompter.rect, f"{SCRIPT_NAME} - Scrolling, editable", **script)
    sweep.restart = lambda j: _editable(j, again=True)
    sweep.pause_key = "ctrl+shift+space"
    j.step("the clipboard filled and a word typed, to be undone")
    j.copy_from_another_program(PASTED)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    # Something to undo: a word typed on air.
    j.type(TYPED)
    sweep.typed_on_air = True

    def prepare(path, again=False):
        # A word selected at the caret (Right first ends a selection left by the item before; `again`, the
        # letter after the caret), and the other program's words on the clipboard again after a Cut or a Copy
        # put the script's there.
        if path in (("Edit", "Paste"), ("Edit", "Swap with Clipboard")) and j.clipboard() != PASTED:
            j.copy_from_another_program(PASTED)
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        if path != ("Edit", "Undo"):
            j.key(*(("shift+Right",) if again else ("Right", "ctrl+shift+Right")))
            # The caret's keys bring the caret's line into view, a jump the sweep makes itself: the item is
            # checked from where the text stands once they are read.
            sweep.last = sweep.shot()
            sweep.last_read = sweep.read_line()
            sweep.note = f" (from line {sweep.last_read[0]}, where the caret's keys took the text)"

    sweep.prepare = prepare
    return sweep


def _editable(j, again=False):
    """Scroll > Scroll with Editable Text and Tab: the first time the prompter covers the whole screen, and
    `again`, after a show ended, it may keep to the window it was in."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("Scroll", "Scroll with Editable Text")
    j.wait_window(lambda t: " - Scrolling, editable" in t)
    if again:
        j.settle()
    else:
        j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the prompter scrolling editable")
    if SCREEN.inside(j.prompter.frame):
        j.key("Tab")
        j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter in a window, still scrolling")
        j.wait_keys_in(j.prompter, "the keys in the prompter in its window")


def _started(j, text, title, window=None, bookmarks=(), queue=False, **_):
    j.step("the show started")
    if j.prompter.title == title + " (paused)":
        j.key("space")
    j.wait_window(lambda t: t == title, what=f"the prompter's title to read {title!r}")
    if window is None:
        bar = j.menu_bar()
        text = Rect(text.x, bar.bottom, text.w, text.bottom - bar.bottom)
    sweep = Sweep(j, SCRIPT_NAME, text, title, window)
    sweep.bookmarks = list(bookmarks)
    sweep.queue = [SCRIPT_NAME, *OTHER_SCRIPTS] if queue else []
    return sweep


def submenus_of(title):
    """The items of a menu of the menu bar that lead to a submenu, from the resources, in order."""
    for number, (menu_title, items) in menus().items():
        if number in range(128, 139) and menu_title == title:
            return [name for name, sub in items if sub is not None]
    raise KeyError(title)


# The groups of items a sweep journey chooses from, each with what its show needs beside the script: the menus of
# the menu bar by title, a submenu by (menu, item), ("Edit", "-") for the Edit menu's own items. The submenus of
# Edit and of Format are read from the resources, so that one added is swept; `uncovered` names any menu or
# submenu of the menu bar no group sweeps.
GROUPS = {
    "file": (lambda: ["Orvalis", "File"], {}),
    "edit": (lambda: [("Edit", "-")], {}),
    "edit submenus": (lambda: [("Edit", name) for name in submenus_of("Edit")], {}),
    "fonts": (lambda: [("Format", "Font")], {}),
    "format": (lambda: [("Format", name) for name in submenus_of("Format") if name != "Font"] + [("Format", "-")], {}),
    "scroll": (lambda: ["Scroll"], {"macro": True}),
    "windows": (lambda: ["Windows"], {}),
    "bookmarks": (lambda: ["Bookmarks"], {"bookmarks": BOOKMARKED}),
    "scripts": (lambda: ["Scripts"], {"beside": True}),
    "queue": (lambda: ["Queue"], {"queue": True}),
    # The next script chosen mid-show: added to the queue and the queue saved, then from the recent ones (a
    # queue's show has its Queue menu in place of Scripts, which the scripts group sweeps).
    "next script": (lambda: [("File", "Open into Queue…"), ("File", "Save Queue…"), ("File", "Open Recent")],
                    {"queue": True, "recent": True}),
}


def uncovered():
    """The menus of the menu bar's resources, their submenus and their own items, that no group of GROUPS sweeps:
    a menu is swept whole by its title, its own items by (title, "-") and a submenu by (title, item)."""
    named = set()
    for menus_of, _ in GROUPS.values():
        for menu in menus_of():
            named.add((menu,) if isinstance(menu, str) else tuple(menu))
    missing = []
    for number, (title, items) in menus().items():
        if number not in range(128, 139) or (title,) in named:
            continue
        if any(sub is None and name != "-" for name, sub in items) and (title, "-") not in named:
            missing.append(f"{title}'s own items")
        missing += [f"{title} > {name}" for name, sub in items if sub is not None and (title, name) not in named]
        if not items and (title,) not in RUN_TIME_MENUS:
            missing.append(title)
    return missing


SHOWS = {"in window": in_window, "two monitors": full_screen_on_two_monitors, "editable": editable_in_window,
         "two monitors, talent at left": lambda j, **script: full_screen_on_two_monitors(j, "talent at left",
                                                                                         **script)}


def sweep(j, show, group, part=None):
    """The sweep of a group of items (GROUPS) during a show (SHOWS), or of the `part` (k, n) of its items."""
    missing = uncovered()
    if missing:
        raise JourneyFailure("every menu and submenu of the menu bar's resources in a group of the sweep (GROUPS)",
                             f"no group sweeps {', '.join(missing)}")
    menus_of, script = GROUPS[group]
    SHOWS[show](j, **script).run(menus_of(), part=part)
