"""Saving a shape never touches the open script: with news.txt open and a line typed into it, Preferences >
Special > Shapes… opens the shape editor; with the trapezoid picked, Shift+Save asks for a name offering the
shape's own ("Trapezoid", never the script's) and writes "Arch.ovshap" into the Shapes folder of the program's
data folder; a plain Save, offering "Arch" now, keeps "Arch Two" among the saved shapes in the preferences
folder. Through both, news.txt on disk stays as it was, nothing lands beside it, the prompter's title names
it, and after the editor and Preferences close (Return, Escape) the quick save (Ctrl+Shift+S) writes news.txt
with the typed line. The shape file holds the trapezoid's outline, big-endian: rows from top to bottom,
each from its left to its right edge within the rectangle, its sides slanting; the shape kept among the saved
ones holds the same outline."""
import struct

from beside_script import expect_script_kept, expect_titled, open_script, script_in_own_folder, type_at_end
from side_resources import resources

SCRIPT = b"The weather today is mild.\n"
SAVE = (404, 650, 426, 770)  # the shape editor's Save button
TRAPEZOID = (446, 84, 492, 130)  # the second sample of the first group


def outline(block):
    """The rows of a stored shape ("Shap", its entry count at 16, 32-byte entries from 36 whose first four
    fields are the left and right points in 16.16 percent; big-endian in a shape file, in either byte order
    among the saved shapes, as its magic tells) as (left x, left y, right x, right y); None when the bytes
    are no shape."""
    order = {b"Shap": ">", b"pahS": "<"}.get(bytes(block[:4]))
    if order is None or len(block) < 36:
        return None
    count = struct.unpack_from(order + "i", block, 16)[0]
    if not 2 <= count <= 100 or len(block) < 36 + 32 * count:
        return None
    return [tuple(v / 65536 for v in struct.unpack_from(order + "4i", block, 36 + 32 * k)) for k in range(count)]


def is_trapezoid(rows):
    """Rows inside the rectangle, top to bottom, each left of its right edge, with slanting sides: a top and a
    bottom of different widths."""
    if not rows or not all(0 <= v <= 100 for row in rows for v in row):
        return False
    widths = [right - left for left, _, right, _ in rows]
    tops = [top for _, top, _, _ in rows]
    return all(w > 0 for w in widths) and tops == sorted(tops) and abs(widths[0] - widths[-1]) > 5


def name_shape(j, offers, name, label):
    """Answers the shape's name question with `name`, first checking that it offers the shape's name
    `offers`."""
    ask = j.wait_window("Save Shape")
    text = j.offered(ask)
    j.save_shot(f"{label}-name")
    j.expect(offers.lower() in text.lower(), f"the name question to offer the shape's name {offers!r}",
             f"it reads:\n{text}")
    j.expect("news" not in text.lower(), "the name question not to offer the script's name", f"it reads:\n{text}")
    j.key("ctrl+a")
    j.type(name)
    j.key("Return")
    j.wait_until(lambda: not ask.viewable, "the name question to close")


def run(j):
    script = script_in_own_folder(j, SCRIPT)
    shapes_folder = j.home / ".local" / "share" / "Orvalis" / "Shapes"
    saved_shapes = j.home / ".config" / "Orvalis" / "Orvalis Shapes"
    j.step("open the script and type a line")
    folder_files = open_script(j, script, "The weather today is mild.")
    type_at_end(j, "Tonight: rain.")

    # Preferences stays open under the shape editor until the editor closes: each step leaves it up.
    j.step("open the shape editor", waits=True)
    j.key("ctrl+comma")
    prefs = j.wait_window("Preferences")
    j.settle()
    j.click(*j.wait_text("Special", prefs.rect).center)
    # The pane's buttons take clicks once it has been drawn whole.
    j.settle()
    j.click(*j.wait_text("Shapes…", prefs.rect).center)
    editor = j.wait_window("Shapes")
    j.settle()
    j.click(*editor.item_center(TRAPEZOID))
    j.wait_text("Trapezoid", editor.rect)

    j.step("Shift+Save writes a shape file", waits=True)
    j.click(*editor.item_center(SAVE), modifiers=("shift",))
    name_shape(j, "Trapezoid", "Arch", "shape-file")
    shape_file = shapes_folder / "Arch.ovshap"
    data = j.wait_file(shape_file, lambda b: len(b) > 0, what="Arch.ovshap in the Shapes folder")
    rows = outline(data)
    j.expect(is_trapezoid(rows), "Arch.ovshap to hold the trapezoid's outline", f"it holds {rows or data[:80]!r}")
    expect_script_kept(j, script, SCRIPT, folder_files)

    j.step("Save keeps the shape among the saved ones", waits=True)
    j.click(*editor.item_center(SAVE))
    # The shape now goes by the name it was last saved under.
    name_shape(j, "Arch", "Arch Two", "saved-shape")
    kept = j.wait_file(saved_shapes, lambda b: b"Arch Two" in b, what="Arch Two among the saved shapes")
    outlines = [outline(body) for (kind, _), body in (resources(kept) or {}).items() if kind == "Shap"]
    j.expect(rows in outlines, "the saved shapes to hold Arch Two with the same outline as Arch.ovshap",
             f"they hold the outlines {outlines}")
    expect_script_kept(j, script, SCRIPT, folder_files)
    j.expect(sorted(p.name for p in shapes_folder.iterdir()) == ["Arch.ovshap"],
             "the Shapes folder to hold Arch.ovshap alone", lambda: str(sorted(shapes_folder.iterdir())))

    j.step("close the editor and Preferences")
    # OK is the editor's default and Cancel the Preferences' cancel: Return and Escape.
    j.wait_keys_in(editor, "the keys in the shape editor")
    j.key("Return")
    j.wait_until(lambda: not editor.viewable, "Return to close the shape editor")
    j.wait_keys_in(prefs, "the keys back in Preferences")
    j.key("Escape")
    j.wait_until(lambda: not prefs.viewable, "Escape to close Preferences")

    j.step("the quick save writes the script")
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+shift+s")
    j.wait_file(script, lambda b: b == SCRIPT + b"Tonight: rain.", what="the quick save written to news.txt")
    expect_titled(j, script)
