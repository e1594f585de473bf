#!/usr/bin/env python3
"""Writes the item lists, pop-up menus and help lines of the format palette and the mandala and overlay
editors as resource source (resources/effects/*.rdef). The item numbers are fixed by the code that drives
these windows; the texts and places are written here, and the names the code knows the items, lists and menus
by (`as kName`, which the resource compiler writes into resource_names.h).

Usage: tools/effect_item_lists/main.py [--pictures] [resources folder]
The .rdef files are committed; run this again after changing the tables here. --pictures also draws the
button pictures again (needs ImageMagick's convert and the DejaVu fonts).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import editors  # noqa: E402
import palette  # noqa: E402
import pictures  # noqa: E402

NOTE = "# Written by tools/effect_item_lists/main.py; change the tables there and run it again."


def save(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write(NOTE + "\n")
        f.write("\n".join(lines).rstrip("\n") + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if a != "--pictures"]
    folder = args[0] if args else os.path.join(here, "..", "..", "resources")
    effects = os.path.join(folder, "effects")
    palette_lines = []
    menus, help_lines = palette.write(palette_lines)
    save(os.path.join(effects, "format_palette_items.rdef"), palette_lines)
    save(os.path.join(effects, "format_palette_menus.rdef"), menus)
    save(os.path.join(effects, "format_palette_help.rdef"), help_lines)
    mandala, overlay, editor_menus = editors.write()
    save(os.path.join(effects, "mandala_editor.rdef"), mandala)
    save(os.path.join(effects, "overlay_editor.rdef"), overlay)
    save(os.path.join(effects, "editor_menus.rdef"), editor_menus)
    if "--pictures" in sys.argv:
        pictures.write(folder)


if __name__ == "__main__":
    main()
