"""The format palette's item table for the code (src/ebook/format_palette_table.h): the rows each panel's
items hang in, the items that get the palette's own kinds, the pop-ups with their menus, the radio groups
and the edit fields, all from the tables that lay out the item lists, so that the two cannot drift apart.
Items and menus the code has names for are written by their names."""
import palette
from palette_names import MENU_NAMES, NAMES

NOTE = """\
// Written by tools/effect_item_lists/main.py; change the tables there and run it again.
// The format palette's items by what they are, as its item lists lay them out: the rows each panel's items
// hang in, the items that take the palette's own kinds, the pop-ups and their menus, the radio groups and
// the edit fields. Only palette_items.cpp includes it; the item names come from resource_names.h."""


def item(n):
    return NAMES.get(n, str(n))


def menu(n):
    return MENU_NAMES.get(n, str(n))


def runs(numbers):
    """Consecutive numbers gathered as (first, last), in the order given."""
    out = []
    for n in numbers:
        if out and n == out[-1][1] + 1:
            out[-1] = (out[-1][0], n)
        else:
            out.append((n, n))
    return out


def wrap(out, name, kind, cells, width=110):
    """A constexpr array of the cells, as many to a line as fit in the width."""
    out.append("inline constexpr %s %s[] = {" % (kind, name))
    line = ""
    for cell in cells:
        piece = cell + ","
        if line and len(line) + 1 + len(piece) > width:
            out.append(line)
            line = ""
        line = (line + " " + piece) if line else "    " + piece
    if line:
        out.append(line)
    out.append("};")
    out.append("")


def write_table():
    out = NOTE.splitlines() + ["#pragma once", "", "#include \"ebook/palette_items.h\"",
                               "#include \"resource_names.h\"", "",
                               "// clang-format off", "namespace format_palette_table {", ""]
    out.append("struct ItemRun {")
    out.append("    SInt16 first, last;")
    out.append("};")
    out.append("// A numeric field's four stepping buttons, two on each side of it.")
    out.append("struct StepperItems {")
    out.append("    SInt16 first, back, forward, last;")
    out.append("};")
    out.append("")
    out.append("// Members first to last hang under the item above, panel by panel.")
    rows = palette.panel_rows()
    cells = []
    for header in palette.HEADERS:
        for above, members in rows[header]:
            cells.append("{%s, %s, %s}" % (item(above), item(members[0]), item(members[-1])))
    wrap(out, "kRows", "FormatPalRow", cells)
    out.append("// The repeat arrows, each pair right after its field.")
    wrap(out, "kUpArrows", "SInt16", [item(n) for n in palette.UP_ARROWS])
    wrap(out, "kDownArrows", "SInt16", [item(n) for n in palette.DOWN_ARROWS])
    wrap(out, "kSteppers", "StepperItems",
         ["{%s}" % ", ".join(item(n + d) for d in (0, 1, 3, 4)) for n in palette.STEPPERS])
    out.append("// The one-line fields, then the multi-line texts of the book.")
    wrap(out, "kLineFields", "SInt16", [item(n) for n in palette.EDITS])
    wrap(out, "kTextFields", "SInt16", [item(n) for n in palette.MULTI_LINE])
    out.append("// The pop-ups and their menus; the colour pop-ups in the order their menus are fitted.")
    wrap(out, "kPopups", "FormatPalPopup",
         ["{%s, %s}" % (item(n), menu(m)) for n, m in palette.POPUPS.items()])
    wrap(out, "kColorPopups", "SInt16", [item(n) for n in palette.COLOR_POPUPS])

    def run_table(name, numbers):
        wrap(out, name, "ItemRun", ["{%s, %s}" % (item(a), item(b)) for a, b in runs(numbers)])

    run_table("kIndicatorLights", palette.LIGHTS)
    run_table("kRecentValueButtons", palette.RECENT_VALUES)
    run_table("kRecentPictureItems", palette.RECENT_PICTURES)
    run_table("kFontButtons", palette.FONT_BUTTONS)
    wrap(out, "kSliders", "SInt16", [item(n) for n in palette.SLIDERS])
    out.append("// Strips of sliding pictures, each between its two arrows.")
    wrap(out, "kStrips", "SInt16", [item(n) for n in palette.STRIPS])
    out.append("// The first items of the rows of eight face boxes and of four line-style radios.")
    wrap(out, "kFaceBoxes", "SInt16", [item(n) for n in palette.FACE_BOXES])
    wrap(out, "kLineRadios", "SInt16", [item(n) for n in palette.LINE_RADIOS])
    out.append("// The line thickness arrows and the colour swatch of the events panel.")
    lines = palette.LINES
    out.append("inline constexpr SInt16 kLineUpItem = %s, kLineDownItem = %s, kColorSwatchItem = %s;" %
               (item(lines[0]), item(lines[1]), item(palette.SWATCH)))
    out.append("inline constexpr SInt16 kPreviewItem = %s;" % item(palette.PREVIEW))
    out.append("")
    out.append("// The radio groups, by the number the palette gives each.")
    out.append("struct RadioGroup {")
    out.append("    SInt16 group;")
    out.append("    SInt16 items[3];")
    out.append("};")
    wrap(out, "kRadioGroups", "RadioGroup",
         ["{%d, {%s}}" % (g, ", ".join(item(n) for n in members)) for g, members in
          palette.RADIO_GROUPS.items()])
    out.append("} // namespace format_palette_table")
    out.append("// clang-format on")
    return out
