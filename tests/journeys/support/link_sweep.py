"""The sweep of the link kinds the Hypertext window offers: each kind with a real target beside the script (and,
where it takes a file, a missing one), fired during a show by a click in the prompter (in its window, or full
screen) or by the Hypertext window's Test. After each: the link did its work, the show goes on, and a window it
opened closes by its close box. Test is
pressed during a show too, the Hypertext window open beside the prompter's window. At the end of
a slice: the title, the prompter, the Edit Window and a quick save agree on one document, and no file but that
document's changed.

`KINDS` is the table: every link type by its name in the Type pop-up, with the parameter it is given here and
what shows that it acted; `NOT_TRIED` names those that cannot be tried here, each with its reason. A journey
sweeps a slice of the table by one road (`sweep(j, names, road)`); a kind that replaces the document ends its
slice."""
import struct
import time
import wave

from PIL import ImageChops, ImageStat

from close_box import click_close_box
from compiled_macros import compiled_macro_bytes
from harness import JourneyFailure, Rect, numbered_script
from link_files import link_list, side_file
from live_scroll import prompt_paused_in_window
from macro_editor import compiled_macro
from questions import SAVE_QUESTION, answer_link_save_question, close_message
from scrolling import moved_up

SCRIPT_NAME = "show.txt"
RETURN_HINT = " - Press Ctrl+Shift+] to return"
TOP_LINE = "Line 001 of the show"
NOTES = b"Notes for the presenter: smile.\n"
INSERTED = b"Inserted by the link.\n"
SPORTS = numbered_script(40, "of the sports").encode()
MACRO_NAME = "find60.macro"
FIND = 46  # the macro command Find, given the text to find


class Kind:
    """A link type: its number, its name in the Type pop-up, the word that carries it in the script, its
    parameter, and `acted(j, ctx)`, which waits for what it does and returns a window it opened (or None)."""

    def __init__(self, number, name, word, parameter, acted, replaces=False, missing=None):
        self.number, self.name, self.word, self.parameter = number, name, word, parameter
        self.acted, self.replaces, self.missing = acted, replaces, missing


def title_of(j):
    return j.prompter.title


def shows_line(text):
    def acted(j, ctx):
        j.wait_text(text, j.prompter.rect)
        return None
    return acted


def window_titled(title, text=None):
    def acted(j, ctx):
        window = j.wait_window(title, what=f"the window {title!r} the link opens")
        if text:
            j.wait_text(text, j.wait_window(title).rect)
        return j.find_window(title)
    return acted


def _same_picture(a, b):
    """Two pictures of the prompter the same but for a caret's blink."""
    box = ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getbbox()
    return box is None or (box[2] - box[0] <= 4 and box[3] - box[1] <= 90)


def left_as_it_was(j, ctx):
    """Kinds whose work has nothing to show (nothing at all, or a sound on a machine without sound output): the
    prompter shows what it showed before the link, no message held."""
    j.settle()
    after = j.shot(j.prompter.rect)
    j.expect(_same_picture(ctx["before"], after), "the prompter left as it was by a link with nothing to show",
             "the picture changed")
    return None


def selected_number(j, ctx):
    """The selection link selects characters 5 to 8 of the script, the first line's number: Copy puts "001" on
    the clipboard."""
    j.settle()
    j.copy_from_another_program(b"not the selection")
    if j.active_window() is None or j.active_window().xid != j.prompter.xid:
        j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+c")
    j.wait_until(lambda: j.clipboard() == b"001", 'the selection link to select "001", Copy to take it',
                 saw=lambda: f"the clipboard holds {j.clipboard()!r}")
    return None


def _top_word(j):
    """A picture of the word "Line" of the prompter's first line read, or None."""
    p = j.prompter.rect
    # The top of the text only: a quicker reading than the whole prompter.
    for text, r, _ in j.read_text(Rect(p.x, p.y, min(p.w, 800), min(p.h, 240)), readings=1):
        if text == "Line":
            return j.shot(Rect(r.x - 2, r.y - 4, r.w + 4, r.h + 8))
    return None


def letters_look(what, differs):
    """A link that formats the script's text: the word "Line" at the top of the prompter looks otherwise
    than before, as `differs(before, after)` tells."""
    def acted(j, ctx):
        before = ctx["before_word"]
        j.expect(before is not None, 'the word "Line" read before the link', "none")
        seen = {}

        def changed():
            seen["after"] = _top_word(j)
            return seen["after"] is not None and differs(before, seen["after"])
        j.wait_until(changed, f'the letters of "Line" {what}',
                     saw=lambda: f"before {before.size}, after "
                     f"{seen['after'].size if seen.get('after') else None}")
        return None
    acted.wants_word = True
    return acted


def _looks_otherwise(before, after):
    if abs(before.width - after.width) > 3 or abs(before.height - after.height) > 3:
        return True
    stat = ImageStat.Stat(ImageChops.difference(before.convert("L"), after.convert("L")))
    return stat.mean[0] > 12


def _smaller(before, after):
    return after.height < before.height / 1.2


def _red(picture):
    return sum(1 for r, g, b in picture.convert("RGB").getdata() if r > 150 and g < 90 and b < 90)


def _reddened(before, after):
    return _red(after) > 20 and _red(after) > 4 * _red(before)


def reversed_direction(j, ctx):
    """The direction link reverses the scroll: started, the text does not move up the screen as it did; it is
    paused again after."""
    j.settle()
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    before = j.shot(j.prompter.rect)
    j.key("space")
    j.wait_window(lambda t: t == f"{titled(ctx)} - Scrolling", what="Space to start the text")
    started = time.monotonic()
    j.wait_until(lambda: time.monotonic() - started > 1.5, "the text to run a while")
    after = j.shot(j.prompter.rect)
    j.key("space")
    j.wait_window(lambda t: t == f"{titled(ctx)} - Scrolling (paused)", what="Space to pause it again")
    up = moved_up(before, after, 300)
    j.expect(up <= 2, "the text not moving up the screen once the direction is reversed",
             f"it moved up {up} pixels in 1.5 s")
    return None


def scrolled_to(offset):
    """The scroll-to link brings the line holding character `offset` of the script into the prompter."""
    def acted(j, ctx):
        number = ctx["script_bytes"][:offset].count(b"\n") + 1
        j.wait_until(lambda: number in j.line_numbers(j.prompter.rect),
                     f"line {number}, holding character {offset}, brought into the prompter",
                     saw=lambda: f"the prompter's lines read: {j.line_numbers(j.prompter.rect)}")
        return None
    return acted


def paused_toggled(j, ctx):
    """The pause link toggles the pause: the text moves; Space pauses it again."""
    j.wait_window(lambda t: t == f"{titled(ctx)} - Scrolling", what="the pause link to start the text")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{titled(ctx)} - Scrolling (paused)", what="Space to pause it again")
    return None


def editable(j, ctx):
    j.wait_window(lambda t: t.startswith(f"{titled(ctx)} - Scrolling, editable"),
                  what="the scroll mode link to make the text editable on air")
    ctx["show"] = "Scrolling, editable"
    return None


def music_named(j, ctx):
    j.wait_window(lambda t: t.startswith(f"{ctx['document']} (tune.wav)"), what="the title to name the music")
    ctx["titled"] = f"{ctx['document']} (tune.wav)"
    return None


def titled(ctx):
    """The script's name as the title shows it: with the music it plays."""
    return ctx.get("titled", ctx["document"])


def became(ctx, name):
    """The document is now `name`; music that played goes on playing and is still named."""
    if "titled" in ctx:
        ctx["titled"] = ctx["titled"].replace(ctx["document"], name, 1)
    ctx["document"] = name


def answer_save_question_if_asked(j, ctx, name):
    """A link earlier in the slice may have changed the script (a file inserted): the save question comes up
    on air before `name` takes its place, saying that the link asks, and Save (clicked: Return gives Cancel
    there) saves it."""
    def opened_or_asked():
        if j.find_window(lambda t: t.startswith(name) and " - Scrolling" in t):
            return "opened"
        box = j.find_window(lambda t: t == "Orvalis")
        return "asked" if box is not None and j.find_text(SAVE_QUESTION, box.rect) else None
    if j.wait_until(opened_or_asked, f"{name} opened on air, or the save question first") == "asked":
        answer_link_save_question(j)
        ctx["saved"] = True


def opened_sports(j, ctx):
    answer_save_question_if_asked(j, ctx, "sports.txt")
    j.wait_window(lambda t: t.startswith("sports.txt") and " - Scrolling" in t,
                  what="the show to go on with sports.txt")
    j.wait_text("Line 001 of the sports", j.prompter.rect)
    became(ctx, "sports.txt")
    ctx["path"] = ctx["folder"] / "sports.txt"
    return None


def new_document(j, ctx):
    answer_save_question_if_asked(j, ctx, "fresh.txt")
    j.wait_window(lambda t: t.startswith("fresh.txt") and " - Scrolling" in t,
                  what="the show to go on with a new fresh.txt")
    became(ctx, "fresh.txt")
    # A new document is saved where the quick save puts a script without a folder: found by its name.
    ctx["path"] = None
    return None


def found_at_top(number):
    """The text found stands at the top of the prompter: its line is the first read there, or, shown selected
    (editable text shows its selection, white on black), the line below it is."""
    def acted(j, ctx):
        j.wait_until(lambda: j.line_numbers(j.prompter.rect)[:1] in ([number], [number + 1]),
                     f"line {number} found and brought to the top of the prompter",
                     saw=lambda: f"the prompter's lines read: {j.line_numbers(j.prompter.rect)}")
        return None
    return acted


def inserted(j, ctx):
    j.wait_text(INSERTED.decode().strip(), j.prompter.rect)
    ctx["inserted"] = True
    return None


def jumped_and_back(j, ctx):
    j.wait_text("Line 030 of the show", j.prompter.rect)
    j.wait_window(lambda t: t.endswith("Press Ctrl+Shift+] to return"), what="the title to name the way back")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+bracketright")
    j.wait_text(TOP_LINE, j.prompter.rect)
    return None


KINDS = [
    Kind(3, "Message", "MESSAGE", b"Smile now", window_titled("Hypertext Popup Message", "Smile now")),
    Kind(4, "Text File", "NOTES", b"notes.txt", window_titled("notes.txt", "Notes for the presenter: smile."),
         missing=b"lost-notes.txt"),
    Kind(5, "Picture File", "PICTURE", b"picture.png", window_titled("picture.png"), missing=b"lost-picture.png"),
    # Swept with a missing file only: the test machine has no sound output, and music that opens holds a message
    # saying it is not heard.
    Kind(7, "Music", "TUNE", b"tune.wav", music_named, missing=b"lost-tune.wav"),
    # The test machine has no sound output: a sound played leaves the prompter as it was.
    Kind(8, "Sound", "DING", b"ding.wav", left_as_it_was, missing=b"lost-ding.wav"),
    Kind(11, "Jump and Return", "JUMPBACK", b"&Line 030", jumped_and_back),
    Kind(12, "Jump", "JUMP", b"&Line 045", shows_line("Line 045 of the show")),
    Kind(13, "Open Document and Return", "BACKTO", b"sports.txt", opened_sports, replaces=True,
         missing=b"lost-sports.txt"),
    Kind(14, "Open Document", "OPEN", b"sports.txt", opened_sports, replaces=True, missing=b"lost-sports.txt"),
    Kind(15, "New Document", "FRESH", b"fresh.txt", new_document, replaces=True),
    Kind(16, "Open Document Too", "OPENTOO", b"sports.txt", opened_sports, replaces=True,
         missing=b"lost-sports.txt"),
    Kind(17, "Insert File", "INSERT", b"insert.txt", inserted, missing=b"lost-insert.txt"),
    Kind(18, "Select", "SELECT", b"5 8", selected_number),
    Kind(19, "Find Text", "FIND", b"Line 050", found_at_top(50)),
    Kind(20, "Text Font", "FONT", b"Serif", letters_look("in another font", _looks_otherwise)),
    Kind(21, "Text Size", "SIZE", b"30", letters_look("smaller", _smaller)),
    # The prompter's letters are bold already: italic is what shows.
    Kind(22, "Text Style", "STYLE", b"italic", letters_look("drawn otherwise, in italics", _looks_otherwise)),
    Kind(23, "Text Colour", "COLOUR", b"red", letters_look("red", _reddened)),
    Kind(24, "Scroll Mode", "EDITABLE", b"editable", editable),
    Kind(25, "Pause", "PAUSE", b"toggle", paused_toggled),
    Kind(26, "Reverse", "REVERSE", b"reverse", reversed_direction),
    Kind(27, "Scroll To", "SCROLLTO", b"1500", scrolled_to(1500)),
    Kind(28, "Nothing", "NOTHING", b"", left_as_it_was),
    Kind(30, "Command Line", "COMMAND", b"Pause toggle", paused_toggled),
    # The user's own compiled macro (MACRO_NAME, written into the macros folder) finds line 60.
    Kind(31, "Run Macro", "MACRO", MACRO_NAME.encode(), found_at_top(60)),
]

NOT_TRIED = {
    "Web Address": "opens the desktop's browser, a program outside this one that the test display has not",
    "E-mail Address": "opens the desktop's mail program, which the test display has not",
    "Movie File": "plays a movie through the desktop's media codecs; the movie journeys cover the player",
    "Speak Text": "no voice is installed on the test machine: speech says it is not available",
    "Speak Text Too": "no voice is installed on the test machine: speech says it is not available",
    "Window Size": "swept by link_window_size_then_escape, which checks the prompter's size before and after",
}

# Kinds the sweep found failing that are not mended yet, each with what it saw. A slice still fires them and
# expects their check to fail: one that passes fails the sweep, so that a mended kind cannot stay forgiven.
NOT_YET_MENDED = {
}

assert {k.name for k in KINDS}.isdisjoint(NOT_TRIED)
assert len(KINDS) + len(NOT_TRIED) == 31


def kinds_named(names):
    by_name = {k.name: k for k in KINDS}
    return [by_name[n] for n in names]


def write_wave(path, frames=2205):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        out.writeframes(b"".join(struct.pack("<h", (i % 50) * 300) for i in range(frames)))


def write_targets(j, folder):
    """The targets of the links beside the script, as (path, bytes) to check that none changes."""
    from PIL import Image
    (folder / "notes.txt").write_bytes(NOTES)
    (folder / "insert.txt").write_bytes(INSERTED)
    (folder / "sports.txt").write_bytes(SPORTS)
    Image.new("RGB", (120, 80), (200, 40, 40)).save(folder / "picture.png")
    write_wave(folder / "tune.wav", 22050 * 3)
    write_wave(folder / "ding.wav")
    targets = {p: p.read_bytes() for p in folder.iterdir()}
    macro = compiled_macro(j, MACRO_NAME)
    macro.parent.mkdir(parents=True, exist_ok=True)
    macro.write_bytes(compiled_macro_bytes([(FIND, [b"Line 060"])]))
    return targets


def script_with_links(folder, kinds, missing):
    """show.txt: a line for each kind's word near the top (a missing one's word ends in LOST), then numbered
    lines, its links beside it."""
    lines = [TOP_LINE]
    links = []
    for kind in kinds:
        lines.append(f"Line {len(lines) + 1:03d} {kind.word}{'LOST' if missing else ''}")
    lines += [f"Line {n:03d} of the show" for n in range(len(lines) + 1, 81)]
    text = ("\n".join(lines) + "\n").encode()
    texts = []
    for kind in kinds:
        word = (kind.word + ("LOST" if missing else "")).encode()
        # The word as the whole end of its line: "JUMP" is not the start of "JUMPBACK".
        first = text.index(b" " + word + b"\n") + 1
        links.append((kind.number, first, first + len(word) - 1))
        texts.append(kind.missing if missing else kind.parameter)
    (folder / SCRIPT_NAME).write_bytes(text)
    resources = [(b"HyTx", 128, link_list(links, activation=0, styled=True))]
    resources += [(b"HyDt", 128 + k, t) for k, t in enumerate(texts) if t]
    (folder / (SCRIPT_NAME + ".rsrc")).write_bytes(side_file(resources))
    return folder / SCRIPT_NAME


HYPERTEXT_NEXT = (60, 378, 78, 398)
HYPERTEXT_TEST = (166, 232, 186, 312)


class Road:
    """How the links are fired: "window" (a click in the prompter's window, paused), "full screen" (a click on
    the full-screen prompter) or "test" (the Hypertext window's Test, link after link, the show paused in the
    prompter's window)."""

    def __init__(self, j, name, talent=None):
        self.j, self.name, self.hypertext, self.menus = j, name, None, None
        # The talent's monitor when it is not the first: the prompter is dragged onto it before F2.
        self.talent = talent

    def begin(self, ctx):
        j = self.j
        j.key("ctrl+Home")
        if self.name == "full screen":
            if self.talent is not None:
                frame, rect = j.prompter.frame, j.prompter.rect
                x, y = frame.x + frame.w // 2, frame.y + max(2, (rect.y - frame.y) // 2)
                j.drag(x, y, x + self.talent.x, y)
                j.wait_until(lambda: j.prompter.frame.inside(self.talent), "the prompter on the talent's monitor")
                j.wait_keys_in(j.prompter, "the keys in the prompter")
            j.key("F2")
            j.wait_window(f"{ctx['document']} - Scrolling (paused)")
            if self.talent is not None:
                j.wait_until(lambda: j.prompter.rect == self.talent, "the prompter full screen on the talent's",
                             saw=lambda: f"it is {j.prompter.rect}")
        else:
            prompt_paused_in_window(j, ctx["document"])
        if self.name == "test":
            j.menu("Windows", "Hypertext")
            self.hypertext = j.wait_window("Hypertext")
            j.settle()
        j.save_shot(f"show-{self.name}")

    def fire(self, kind, index, ctx):
        j = self.j
        word = kind.word + ("LOST" if ctx["missing"] else "")
        j.step(f"{kind.name} fired by {'Test' if self.name == 'test' else 'a click ' + self.name} ({word})")
        j.settle()
        ctx["before"] = j.shot(j.prompter.rect)
        ctx["before_word"] = _top_word(j) if getattr(kind.acted, "wants_word", False) else None
        if self.name == "test":
            window = j.wait_window("Hypertext")
            # The window opens on no link: ">" goes to the first, then to each next one in turn.
            j.click(*window.item_center(HYPERTEXT_NEXT))
            j.settle()
            j.click(*window.item_center(HYPERTEXT_TEST))
        else:
            found = j.find_text(word, j.prompter.rect)
            if found is None:
                # A kind before took the text on (a text found further down): Home brings its top back.
                j.focus_window(j.prompter)
                j.wait_keys_in(j.prompter, "the keys in the prompter")
                j.key("Home")
                found = j.wait_text(word, j.prompter.rect)
            j.click(*found.center)
            # A stranger's links ask once before any but a message or a jump runs: a deliberate Allow.
            if kind.number not in (3, 11, 12) and not ctx.get("allowed"):
                j.question("not made with this copy")
                j.answer("Allow")
                ctx["allowed"] = True

    def on_air(self):
        return True


def expect_show_goes_on(j, ctx, kind):
    want = f"{titled(ctx)} - {ctx.get('show', 'Scrolling')} (paused)"
    j.wait_until(lambda: j.find_window(lambda t: t in (want, want + RETURN_HINT)),
                 f"the show going on, paused, no message held, after {kind.name}",
                  saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")


def still_failing(j, ctx, kind):
    """A kind listed in NOT_YET_MENDED: its check must still fail, or its row must go."""
    try:
        kind.acted(j, ctx)
    except JourneyFailure as failure:
        print(f"  not yet mended: {kind.name}: {NOT_YET_MENDED[kind.name]} ({failure})")
        return
    raise JourneyFailure(f"{kind.name} still failing, as NOT_YET_MENDED says",
                         "it does its work now: its row in NOT_YET_MENDED must go")


def close_opened(j, window, kind, road):
    """A window the link opened closes by its close box."""
    if window is None:
        return
    title = window.title
    click_close_box(j, window)
    j.wait_no_window(title)


def sweep(j, names, road_name, missing=False, talent=None):
    """Sweeps the kinds named by one road; with `missing`, each link names a file that is not there and must
    say so (held in the title on air, in a message at once by Test) while the show goes on."""
    kinds = kinds_named(names)
    assert missing or all(not k.replaces for k in kinds[:-1]), "a kind that replaces the document ends its slice"
    folder = j.home / "shows"
    folder.mkdir()
    targets = write_targets(j, folder)
    script = script_with_links(folder, kinds, missing)
    ctx = {"document": SCRIPT_NAME, "path": script, "folder": folder, "missing": missing, "held": [],
           "script": script, "script_bytes": script.read_bytes()}
    j.start(script, wait_title=SCRIPT_NAME)
    j.wait_text(TOP_LINE, j.prompter.rect)
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    road = Road(j, road_name, talent)
    road.begin(ctx)
    for index, kind in enumerate(kinds):
        road.fire(kind, index, ctx)
        if missing:
            said = ("is not there", kind.missing.decode())
            if road.on_air():
                ctx["held"].append(said[1])
                j.wait_until(lambda: j.find_window(lambda t: all(w in t for w in said) and ctx["document"] in t),
                              f"the message about {kind.missing.decode()} held in the title",
                              saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
            else:
                close_message(j, "did nothing", names=[said[1]])
            continue
        if kind.name in NOT_YET_MENDED:
            still_failing(j, ctx, kind)
            continue
        opened = kind.acted(j, ctx)
        if road.on_air():
            expect_show_goes_on(j, ctx, kind)
        close_opened(j, opened, kind, road)
        j.check_running()
    return finish(j, ctx, road, targets)


def finish(j, ctx, road, targets):
    """Out of the show: one document in the title, the prompter, the Edit Window and a quick save; no other
    file changed."""
    if road.hypertext is not None:
        click_close_box(j, j.wait_window("Hypertext"))
        j.wait_no_window("Hypertext")
    if road.on_air():
        j.focus_window(j.prompter)
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("Escape")
        # The messages held during the show come up one after another (each named its file in the title).
        for missing in ctx["held"]:
            close_message(j, "did nothing")
    name = ctx["document"]
    j.step(f"one document after the sweep: {name}")
    j.wait_until(lambda: j.find_window(lambda t: t in (name, titled(ctx), name + RETURN_HINT)),
                 f"the title to name {name} alone (with the way back, when a link left one)",
                  saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+shift+e")
    editor = j.wait_window("Edit Window")
    shown = {"show.txt": TOP_LINE, "sports.txt": "Line 001 of the sports"}.get(name)
    if shown:
        j.wait_text(shown, editor.rect)
        j.wait_text(shown, j.prompter.rect)
    j.key("ctrl+w")
    j.wait_no_window("Edit Window")
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+End")
    j.type("Q")
    path = ctx["path"]
    stamp = j.file_stamp(path) if path else None
    j.key("ctrl+shift+s")
    if path is None:
        path = j.wait_until(lambda: next((p for p in j.home.rglob(name) if p.read_bytes().rstrip().endswith(b"Q")),
                                         None), f"the quick save to write {name}")
    else:
        j.wait_file_written(path, stamp, lambda b: b.rstrip().endswith(b"Q"), what=f"the quick save of {name}")
    written = path.read_bytes()
    if shown:
        j.expect(shown.encode() in written, f"{name} written with its own text", written[:120])
    if ctx.get("inserted"):
        # The file went into the script's own text, as lines of their own below the link's line: a script
        # replaced since was saved at the save question first.
        kept = ctx["script"].read_bytes()
        j.expect(b" INSERT\n" + INSERTED in kept, f"{ctx['script'].name} written with the inserted lines below "
                 "the link's", kept[:400])
    if path != ctx["script"] and not ctx.get("saved"):
        targets[ctx["script"]] = ctx["script_bytes"]
    for other, content in targets.items():
        if other == path:
            continue
        j.expect(other.read_bytes() == content, f"{other.name} left as it was", other.read_bytes()[:120])
    j.check_running()
