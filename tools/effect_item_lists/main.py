#!/usr/bin/env python3
"""Writes the item lists, pop-up menus and help lines of the format palette and the mandala and overlay
editors as resource source (resources/effects/*.rdef), and the format palette's item table for the code
(src/ebook/format_palette_table.h). The item numbers are fixed by the code that drives
these windows; the texts and places are written here, and the names the code knows the items, lists and menus
by (`as kName`, which the resource compiler writes into resource_names.h).

Usage: tools/effect_item_lists/main.py [--pictures | --check] [project folder]
The written files are committed; run this again after changing the tables here. --pictures also draws the
button pictures again (needs ImageMagick's convert and the DejaVu fonts); --check writes nothing and fails
when a committed file differs from what the tables write (the test command runs it).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import editors  # noqa: E402
import palette  # noqa: E402
import palette_table  # noqa: E402
import pictures  # noqa: E402

NOTE = "# Written by tools/effect_item_lists/main.py; change the tables there and run it again."


def rdef_text(lines):
    return NOTE + "\n" + "\n".join(lines).rstrip("\n") + "\n"


def outputs(root):
    """Each written file by its path under the project's root, with its text."""
    effects = os.path.join("resources", "effects")
    palette_lines = []
    menus, help_lines = palette.write(palette_lines)
    mandala, overlay, editor_menus = editors.write()
    return {
        os.path.join(effects, "format_palette_items.rdef"): rdef_text(palette_lines),
        os.path.join(effects, "format_palette_menus.rdef"): rdef_text(menus),
        os.path.join(effects, "format_palette_help.rdef"): rdef_text(help_lines),
        os.path.join("src", "ebook", "format_palette_table.h"): "\n".join(palette_table.write_table()) + "\n",
        os.path.join(effects, "mandala_editor.rdef"): rdef_text(mandala),
        os.path.join(effects, "overlay_editor.rdef"): rdef_text(overlay),
        os.path.join(effects, "editor_menus.rdef"): rdef_text(editor_menus),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(here, "..", "..")
    stale = []
    for path, text in outputs(root).items():
        full = os.path.join(root, path)
        if "--check" in sys.argv:
            try:
                with open(full, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(path)
            continue
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        print("tools/effect_item_lists/main.py: these differ from what the tables write (edited by hand, or "
              "the tables changed without running it): " + ", ".join(stale), file=sys.stderr)
        return 1
    if "--pictures" in sys.argv:
        pictures.write(os.path.join(root, "resources"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
