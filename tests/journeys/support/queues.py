"""Script queues for the journeys: a ".queue" file written as the program stores one without its resources,
and the prompter's title while a queue's script is on the screen."""
import struct

from PIL import ImageOps

from harness import Rect


def queue_file(path, scripts, go_on=True, start_by_itself=True, pause_at_end=0, settings_sets=None):
    """Writes a queue of `scripts` (paths) to `path`: a header and one element a script, big-endian, each
    element going on to the next and starting by itself unless told otherwise (`start_by_itself` one answer
    for all, or one a script), and pausing `pause_at_end` seconds at its end. `settings_sets`, one a script,
    names the settings set each applies as it comes on (None for none)."""
    def text(block, at, value):
        data = value.encode()
        block[at] = len(data)
        block[at + 1:at + 1 + len(data)] = data

    header = bytearray(780)
    text(header, 256, path.name)
    text(header, 512, f"{path.parent}/")
    struct.pack_into(">III", header, 768, len(scripts), 0, 0)
    elements = b""
    for number, script in enumerate(scripts):
        element = bytearray(1060)
        text(element, 256, script.name)
        text(element, 512, f"{script.parent}/")
        struct.pack_into(">I", element, 1028, number)
        struct.pack_into(">H", element, 1042, 1)  # a plain text document
        struct.pack_into(">H", element, 1048, pause_at_end)
        struct.pack_into(">H", element, 1052, 1 if go_on else 0)
        starts = start_by_itself[number] if isinstance(start_by_itself, (list, tuple)) else start_by_itself
        struct.pack_into(">H", element, 1054, 1 if starts else 0)
        if settings_sets and settings_sets[number]:
            struct.pack_into(">H", element, 1040, 1)
            text(element, 768, settings_sets[number])
        elements += element
    path.write_bytes(bytes(header) + elements)


def on_air(name, paused=None):
    """A test of the prompter's title: it names the script `name`; given `paused`, the text scrolls, paused
    (True) or moving (False)."""
    def test(title):
        if name not in title:
            return False
        if paused is None:
            return True
        if paused:
            return title.endswith("Scrolling (paused)")
        return title.endswith("Scrolling")
    return test


def script_on_air(title):
    """The script's name a prompter's title gives ("Two.rtf - Scrolling (paused)" -> "Two.rtf")."""
    return title.split(" - ")[0]


def read_in_turn(j, names, timeout=60):
    """Follows the prompter's title while a running queue goes on, until the last of `names` is on air, and
    fails at once when a question comes up on the way or a script comes on air out of turn: each of `names`
    on air in its turn, none left out and none twice. Returns the scripts seen, in order."""
    seen = []

    def look():
        questions = [w.title for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis"]
        j.expect(not questions, "no question while the queue goes on",
                 lambda: f"a question came up with {seen[-1] if seen else 'no script'} on air")
        name = script_on_air(j.prompter.title)
        if name and (not seen or seen[-1] != name):
            seen.append(name)
            j.expect(seen == list(names[:len(seen)]), f"the scripts on air in turn: {list(names)}",
                     f"they came as {seen}")
        return seen[-1:] == [names[-1]]

    j.wait_until(look, f"{names[-1]} on air at the end of the queue", timeout=timeout,
                 saw=lambda: f"the scripts came as {seen}")
    return seen


def queue_of_scripts(j, names, lines):
    """A folder "show" of numbered scripts named `names` ("One.txt" holds "Line 001 of script one" and on,
    `lines` lines; a ".rtf" one as a word processor writes it) and "five.queue" naming them in order, opened:
    the first script on the screen. Returns the scripts' bytes by name."""
    from harness import numbered_script
    from word_processor_rtf import word_processor_rtf

    folder = j.home / "show"
    folder.mkdir()
    files = {}
    for name in names:
        text = numbered_script(lines, f"of script {name.split('.')[0].lower()}")
        data = word_processor_rtf(text.splitlines()) if name.endswith(".rtf") else text.encode()
        (folder / name).write_bytes(data)
        files[name] = data
    queue_file(folder / "five.queue", [folder / name for name in names])
    j.start(folder / "five.queue", wait_title=on_air(names[0]))
    j.wait_text(f"Line 001 of script {names[0].split('.')[0].lower()}", j.prompter.rect)
    return files


# The queue dialog's Insert Script… button and its list of scripts: top, left, bottom, right in its content
# area.
INSERT_SCRIPT = (330, 160, 350, 244)
LIST = (104, 20, 320, 298)


def insert_script(j, dialog, path):
    """Insert Script… in the queue dialog: the file dialog opens over the modal queue dialog (a click on its
    title bar makes sure it has the keys, as a user would do before typing) and the script at `path` is
    chosen; given a list of paths, all of them at once (typed as "one" "two", as the dialog takes several
    names); given a bare name, the one of that name in the folder the dialog starts in."""
    j.click(*dialog.item_center(INSERT_SCRIPT))
    chooser = j.wait_window("Choose a script for the queue")
    j.settle()
    j.focus_window(chooser)
    j.file_dialog(" ".join(f'"{p}"' for p in path) if isinstance(path, (list, tuple)) else path)


def item_rect(dialog, item):
    top, left, bottom, right = item
    return Rect(dialog.rect.x + left, dialog.rect.y + top, right - left, bottom - top)


def rows(j, dialog):
    """The scripts the queue dialog's list shows, top to bottom, read as one block of small type; the
    selected row, white on a black bar, turned black on white first."""
    picture = j.shot(item_rect(dialog, LIST)).convert("L")
    width = picture.width
    for y in range(picture.height):
        band = picture.crop((0, y, width, y + 1))
        if sum(band.getdata()) < 128 * width:
            picture.paste(ImageOps.invert(band), (0, y))
    # The edge of the selected row's bar may read as a bar character after its name.
    return [text.replace(" ", "").strip("|") for text in j.block_lines(picture=picture.convert("RGB"))]


def expect_rows(j, dialog, names, what):
    """Waits for the queue dialog's list to read the scripts `names` ("Alpha" for Alpha.txt), in order."""
    want = [f"{n}.txt" for n in names]
    j.wait_until(lambda: rows(j, dialog) == want, f"{what}: the list reading {want}",
                 saw=lambda: f"it reads {rows(j, dialog)}")
