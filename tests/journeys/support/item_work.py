"""What each item of the menus visibly does during a show, for the show sweeps (show_sweep.py): a few kinds of
check keyed by the item, each seeing the item's own work done on the screen or on disk, beside the show going
on. An item of no kind here is checked by the window, the dialog or the script on air it brings (the sweep's
tables OPENS, WORKS and its landings), or has its reason in UNSEEN for why its work cannot be seen on air; an item
tried with none of these fails the sweep."""
import time

from harness import JourneyFailure

# The share of the strip of text, moved on by the pace, that shows otherwise than it did, above which the
# letters look otherwise (a size, a face, a style, a colour): text that has only moved differs nowhere but at a
# caret blinking, a few pixels; a slant or a point's step moves the edges of every letter.
LOOK_CHANGED = 0.005

# The prompter's size in the preferences of a fresh home: Size > 62 leaves such letters as they are.
START_SIZE = 62

# The kinds of check, by what the item is seen to do:
LOOK = "the letters look otherwise"
LARGER = "the lines stand further apart"
SMALLER = "the lines stand closer together"
ROW_ADDED = "a row more in the Bookmarks menu"
ROW_REMOVED = "a row fewer in the Bookmarks menu"
COLOURS_LONGER = "more rows in the Colour menu"
CLIPBOARD = "the clipboard holds the script's words, no longer the other program's"
QUEUE_OF_SCRIPT = "the Queue menu lists the script on air"
SETTINGS_WRITTEN = "the preferences file written anew"
UNDONE = "the words typed on air gone again, the text at the caret as it was before them"
PASTED_IN = "the other program's words stand in the text before the caret"
SWAPPED = "the other program's words stand before the caret, the clipboard holds the words that were selected"
CLEARED = "the words selected gone from the text at the caret"
MARKED = "the check mark at the item's row in its menu turned on or off"

# The work of each item by its path, or by a menu's path for its items (the longest path listed wins). A style,
# a colour or a mark chosen twice or undone by another is checked before it is undone.
WORK = {
    ("Format", "Size"): LOOK,
    ("Format", "Size", "Larger"): LARGER,
    ("Format", "Size", "Smaller"): SMALLER,
    ("Format", "Font"): LOOK,
    ("Format", "Style"): LOOK,
    ("Format", "Colour"): LOOK,
    ("Format", "Colour", "More Colours"): COLOURS_LONGER,
    ("Format", "Justification"): LOOK,
    # In an editable show, a word of the script selected (the sweep's `prepare`), the clipboard another
    # program's: the words go to the clipboard, the clipboard's take the selection's place, and the whole text
    # selected shows highlighted. The text at the caret is read back through the program's own Copy.
    **{("Edit", name): CLIPBOARD for name in ("Cut", "Copy")},
    ("Edit", "Undo"): UNDONE,
    ("Edit", "Paste"): PASTED_IN,
    ("Edit", "Swap with Clipboard"): SWAPPED,
    ("Edit", "Clear"): CLEARED,
    ("Edit", "Select All"): LOOK,
    # The selection's items in an editable show: all of it, or all that is not, shows highlighted.
    ("Edit", "Selection", "Select All"): LOOK,
    ("Edit", "Selection", "Invert the Selection"): LOOK,
    ("Edit", "Selection", "Multiple Selections"): MARKED,
    ("Edit", "Selection", "Block Selection"): MARKED,
    # A built-in set of settings brings its own letters.
    ("Edit", "Built-in Settings"): LOOK,
    ("Scroll", "Bookmark Tools", "Set a Bookmark"): ROW_ADDED,
    ("Scroll", "Bookmark Tools", "Remove a Bookmark"): ROW_REMOVED,
    ("Scroll", "Bookmark Tools", "Bookmark Every Line"): ROW_ADDED,
    # A mode each: its row's mark, seen turned over after the first time a mode chosen twice is chosen.
    ("Scroll", "Loop the Text"): MARKED,
    ("Windows", "Cue Marker"): MARKED,
    ("Windows", "Tab Ruler"): MARKED,
    ("File", "New Queue"): QUEUE_OF_SCRIPT,
    ("Edit", "Save Settings Now"): SETTINGS_WRITTEN,
}

# Items whose work the sweep does not see on air, each with why: printed with the items tried. Any other item
# whose work no check sees fails the sweep.
UNSEEN = {
    ("Format", "Size", "Other Size…"): None,
    ("Format", "Colour", "Other Colour…"): None,
    ("Format", "Justification", "Default"): "the lines stand at the left already, as the preferences of a fresh "
                                            "home set them",
    ("Format", "Justification", "Left"): "the lines stand at the left already, as Default set them",
    ("Format", "Colour", "Black"): "the letters are black already: each colour before it is undone by Black",
    # With words typed on air, the sweep answers its question and reads the text back (show_sweep.WORKS).
    ("File", "Revert to Saved"): "nothing was typed into the script on air, which is as saved: read again, it "
                                 "shows the same lines, and no question is asked",
    ("Edit", "Selection", "Select None"): "nothing is selected when it comes: it has just undone the selection "
                                          "of Select All before it",
    ("Edit", "Built-in Settings", "#1"): "its row is the settings at start-up, which the show has already",
    ("Windows", "Prompter"): "it brings forward the prompter, in front already with the keys (checked after "
                             "every item)",
    ("Windows", "Window List"): "its rows bring forward a window open already: the prompter, in front with the "
                                "keys",
}


def _listed(table, path):
    return next(((path[:n], table[path[:n]]) for n in range(len(path), 0, -1) if path[:n] in table), (None, None))


def work_of(path):
    """The kind of check for the item `path` (None for none), and the reason its work is not seen (None when
    it is, or when the window or dialog it opens is its check)."""
    at_work, kind = _listed(WORK, path)
    at_unseen, reason = _listed(UNSEEN, path)
    if at_unseen is not None and (at_work is None or len(at_unseen) >= len(at_work)):
        return None, reason
    return kind, None


def _settings_file(j):
    return j.home / ".config" / "Orvalis" / "Orvalis Preferences"


def _bookmark_rows(sweep):
    try:
        return len(sweep.menu_rows("Bookmarks"))
    except JourneyFailure:
        # No slot holds a bookmark: the menu opens nothing.
        sweep.close_menus()
        return 0


def _size_chosen(sweep, path):
    """For an item of the Size menu, the size the letters are then and the size it makes them."""
    size = getattr(sweep, "size", START_SIZE)
    name = path[-1]
    return size, size + 1 if name == "Larger" else size - 1 if name == "Smaller" else int(name)


def _colour_rows(sweep):
    opened = sweep.open_menu(("Format", "Colour", ""))
    rows = len(opened[1]) if opened else 0
    sweep.close_menus()
    return rows


# Copied by the sweep's own read of the text, to tell whether the program's Copy put anything on the clipboard.
NOTHING_COPIED = b"nothing copied yet"

# The letters of the script read after the words typed on air, to find where they stood.
AFTER_TYPED = 12


def _copied(sweep, *keys):
    """The text the keys select in the editable text at the caret (none: the selection as it stands), read back
    through the program's own Copy (Ctrl+C), or None when nothing is copied; the clipboard is then given back
    what it held, so that the items after it meet it as it was. The caret's keys bring its line into view, a
    jump the sweep makes itself: the text is checked from where it stands once they are read."""
    j = sweep.j
    held = j.clipboard()
    j.copy_from_another_program(NOTHING_COPIED)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key(*keys, "ctrl+c")
    copied = NOTHING_COPIED
    end = time.monotonic() + 3
    while time.monotonic() < end and copied == NOTHING_COPIED:
        time.sleep(0.1)
        copied = j.clipboard()
    if held:
        j.copy_from_another_program(held)
    sweep.last = sweep.shot()
    sweep.last_read = sweep.read_line()
    return None if copied in (None, b"", NOTHING_COPIED) else copied


def _around_typed(sweep):
    """The text from where the words typed on air begin (when the caret stands after them) to a few letters
    past them."""
    from show_sweep import TYPED
    return _copied(sweep, *["Left"] * len(TYPED), *["shift+Right"] * (len(TYPED) + AFTER_TYPED))


def _before_caret(sweep, count):
    return _copied(sweep, *["shift+Left"] * count)


def _marked(sweep, path):
    """Whether the row of the item `path` shows a mark left of its words: its ink begins further left than that
    of most rows of its menu, whose words begin in one column."""
    opened = sweep.open_menu(path)
    if opened is None:
        return None
    menu, bands = opened
    band = sweep.band_of(path, menu, bands)
    grey = sweep.j.shot(menu).convert("L")

    def first_ink(top, bottom):
        # Clear of the menu's frame, a pixel or two wide.
        row = grey.crop((3, top, grey.width - 3, bottom + 1)).point(lambda v: 255 if v < 215 else 0)
        box = row.getbbox()
        return box[0] if box else grey.width

    others = sorted(first_ink(b[0], b[1]) for b in bands if b != band)
    sweep.close_menus()
    return band is not None and bool(others) and first_ink(band[0], band[1]) < others[len(others) // 2] - 6


def before(sweep, kind, path=None):
    """What the check `kind` compares with, taken before the item `path` is chosen."""
    if kind == MARKED:
        return _marked(sweep, path)
    if kind == UNDONE:
        return _around_typed(sweep)
    if kind in (SWAPPED, CLEARED):
        # The words selected; a word the caret stood at the end of may leave nothing selected: a letter is,
        # surely.
        selected = _copied(sweep)
        if selected is None and sweep.prepare:
            sweep.prepare(path, again=True)
            selected = _copied(sweep)
        return selected
    if kind in (ROW_ADDED, ROW_REMOVED):
        return _bookmark_rows(sweep)
    if kind == COLOURS_LONGER:
        return _colour_rows(sweep)
    if kind == SETTINGS_WRITTEN:
        return sweep.j.file_stamp(_settings_file(sweep.j))
    if kind == LOOK:
        return _look(sweep)
    if kind in (LARGER, SMALLER):
        return _pitch_now(sweep)
    return None


def _changed_share(a, b, d):
    """The share of the pixels of picture `a` that `b`, showing it moved up `d` pixels, shows otherwise: far
    apart in grey, not merely smoothed at a letter's edge."""
    from PIL import ImageChops
    w, h = a.size
    top, bottom = max(0, d), h + min(0, d)
    # The farthest of the three colours: red letters are as dark as black ones in grey.
    bands = ImageChops.difference(a.crop((0, top, w, bottom)).convert("RGB"),
                                  b.crop((0, top - d, w, bottom - d)).convert("RGB")).split()
    diff = ImageChops.lighter(ImageChops.lighter(bands[0], bands[1]), bands[2])
    far = diff.point(lambda v: 255 if v > 96 else 0).histogram()[255]
    return far / max(1, w * (bottom - top))


def _look(sweep):
    """The strip of text in full colour, and narrowed to grey columns to tell how far it moved."""
    picture = sweep.j.display_shot(sweep.strip).convert("RGB")
    return picture, picture.convert("L").resize((64, picture.height))


def _looks_otherwise(sweep, was):
    from show_sweep import _match
    end = time.monotonic() + 3
    share = 0
    while time.monotonic() < end:
        now = _look(sweep)
        moved = _match(was[1], now[1], -8, sweep.strip.h * 3 // 4)[0]
        share = _changed_share(was[0], now[0], moved)
        if share > LOOK_CHANGED:
            return share, None
        time.sleep(0.2)
    return share, f"the text looks as it did ({share:.2%} of it otherwise where it moved to)"


def _pitch_now(sweep):
    """The pixels from one line to the next, the middle of three readings: a digit misread in one is
    outvoted."""
    pitches = sorted(sweep.read_line()[2] for _ in range(3))
    return pitches[1]


def _pitch(sweep, grows, was):
    end = time.monotonic() + 4
    pitch = was
    while time.monotonic() < end:
        pitch = _pitch_now(sweep)
        # A point's step moves lines of 70 points a pixel and a half further apart or closer.
        if pitch > was + 0.4 if grows else pitch < was - 0.4:
            return pitch, None
        time.sleep(0.2)
    return pitch, f"the lines stand {pitch:.0f} pixels apart, as before it ({was:.0f})"


def check(sweep, path, kind, was):
    """Whether the item did its work, the sweep's note told what was seen: the fault as a text, or None."""
    j = sweep.j
    what = " > ".join(path)
    if path[:2] == ("Format", "Size"):
        size, sweep.size = _size_chosen(sweep, path)
        if size == sweep.size:
            sweep.why_unseen = f"the letters are at {size} points already"
            return None
    if kind == LOOK:
        share, fault = _looks_otherwise(sweep, was)
        found = f"the letters look otherwise, {share:.1%} of the text"
    elif kind in (LARGER, SMALLER):
        pitch, fault = _pitch(sweep, kind == LARGER, was)
        found = f"the lines {pitch:.1f} pixels apart, {was:.1f} before"
    elif kind in (ROW_ADDED, ROW_REMOVED):
        rows = _bookmark_rows(sweep)
        done = rows > was if kind == ROW_ADDED else rows < was
        fault = None if done else f"the Bookmarks menu holds {rows} rows, {was} before it"
        found = f"the Bookmarks menu from {was} rows to {rows}"
    elif kind == COLOURS_LONGER:
        rows = _colour_rows(sweep)
        fault = None if rows > was else f"the Colour menu holds {rows} rows, {was} before it"
        found = f"the Colour menu from {was} rows to {rows}"
    elif kind == CLIPBOARD:
        from show_sweep import PASTED
        held = None
        end = time.monotonic() + 3
        while time.monotonic() < end and held in (None, b"", PASTED):
            held = j.clipboard()
            time.sleep(0.2)
        fault = None if held not in (None, b"", PASTED) else f"the clipboard holds {held!r}"
        found = f"the clipboard holds {held!r}"
    elif kind == MARKED:
        marked = _marked(sweep, path)
        shown = {True: "a mark", False: "no mark", None: "no row"}
        fault = None if None not in (marked, was) and marked != was else \
            f"its row shows {shown[marked]}, {shown[was]} before it"
        found = f"its row from {shown[was]} to {shown[marked]}"
    elif kind in (UNDONE, PASTED_IN, SWAPPED, CLEARED):
        fault, found = _edited(sweep, kind, was)
    elif kind == QUEUE_OF_SCRIPT:
        try:
            rows = sweep.menu_rows("Queue")
        except JourneyFailure as e:
            rows = [f"no Queue menu ({e.expected})"]
        on_air = sweep.show_title.split(" - ")[0]
        if getattr(sweep, "typed_on_air", False):
            # Words typed into the script on air: no question stops the show, so the new queue waits for its
            # end, when the save question comes, and the script stays on air without a Queue menu.
            queued = not rows[0].startswith("no Queue menu")
            fault = f"a queue ({rows}) took the place of the words typed into {on_air}" if queued else None
            found = "the new queue waits for the show's end"
        else:
            fault = None if any(on_air in row for row in rows) else f"the Queue menu lists {rows}, not {on_air}"
            found = f"the Queue menu lists {on_air}"
    elif kind == SETTINGS_WRITTEN:
        path_of = _settings_file(j)
        try:
            data = j.wait_file_written(path_of, was, lambda b: len(b) > 0, timeout=6)
            fault = None
            found = f"{path_of.name} written anew, {len(data)} bytes"
        except JourneyFailure:
            fault, found = f"{path_of.name} is not written anew", ""
    else:
        raise KeyError(kind)
    if fault:
        return f"{what}: {fault}"
    sweep.note += f" ({found})"
    return None


def _edited(sweep, kind, was):
    """The fault and what was seen for an editing item, given the text read before it (`before`)."""
    from show_sweep import PASTED, TYPED
    j = sweep.j
    if kind == UNDONE:
        typed = TYPED.encode()
        if not was or not was.startswith(typed):
            return f"the words typed on air ({TYPED!r}) do not stand before the caret: {was!r}", ""
        now = _around_typed(sweep)
        kept = was[len(typed):]
        if now is None or typed.strip() in now or kept not in now:
            return f"the text reads {now!r} at the caret, where it read {was!r} before it", ""
        return None, f"{was!r} at the caret before it, {now!r} after"
    if kind == CLEARED:
        if not was:
            return "no words were selected to clear", ""
        now = _copied(sweep, *["shift+Right"] * len(was))
        if now is None or now.startswith(was):
            return f"the caret stands before {now!r}, where {was!r} was selected", ""
        return None, f"{was!r} cleared, {now!r} after the caret"
    if kind == SWAPPED:
        if not was:
            return "no words were selected to swap", ""
        held = None
        end = time.monotonic() + 3
        while time.monotonic() < end and held != was:
            held = j.clipboard()
            time.sleep(0.1)
        if held != was:
            return f"the clipboard holds {held!r}, where {was!r} was selected", ""
    now = _before_caret(sweep, len(PASTED))
    if now != PASTED:
        return f"the text reads {now!r} before the caret, not the clipboard's {PASTED!r}", ""
    return None, f"{now!r} before the caret" + (f", {was!r} on the clipboard" if kind == SWAPPED else "")
