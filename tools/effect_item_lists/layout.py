"""Shared pieces of the tool-window item list writer: item records, natural sizes and row placement.

An item is given by its kind in the item list (button, check, radio, static, edit, user, picture), its text or
picture ID, and a size class that says how wide and high it is drawn. Rows are laid out left to right and
wrapped at the window's width; every row starts below everything placed before it, so no two items overlap.
"""


class Item:
    def __init__(self, kind, text="", size=None, pic=0, disabled=False, help=""):
        self.kind = kind  # button check radio static edit user picture
        self.text = text
        self.size = size  # (width, height) or None for the kind's natural size
        self.pic = pic
        self.disabled = disabled
        self.help = help
        self.rect = (0, 0, 0, 0)

    def natural(self):
        if self.size:
            return self.size
        n = len(self.text)
        if self.kind == "static":
            return (max(24, 6 * n + 4) if n else 36, 16)
        if self.kind in ("check", "radio"):
            return (20 + 6 * n, 16)
        if self.kind == "button":
            return (max(22, 12 + 6 * n), 18)
        if self.kind == "edit":
            return (40, 16)
        return (16, 16)


def place_rows(items, rows, width, left=4, top=0, gap=4, line_gap=3):
    """Places the rows (lists of item numbers) one below the other from top; returns the bottom reached."""
    y = top
    for row in rows:
        x = left
        line_height = 0
        for number in row:
            item = items[number]
            w, h = item.natural()
            w = min(w, width - left)
            if x > left and x + w > width:
                x = left
                y += line_height + line_gap
                line_height = 0
            item.rect = (y, x, y + h, x + w)
            x += w + gap
            line_height = max(line_height, h)
        y += line_height + line_gap
    return y


def quote(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def item_line(number, item, name=""):
    top, left, bottom, right = item.rect
    head = "    %s rect %d %d %d %d" % (item.kind, top, left, bottom, right)
    if item.kind in ("button", "check", "radio", "static", "edit"):
        head += " " + quote(item.text)
    elif item.kind in ("picture", "icon", "control"):
        head += " id %d" % item.pic
    if item.disabled:
        head += " disabled"
    if name:
        head += " as " + name
    return "%-100s # %d" % (head, number)


def write_lists(out, items, lists, names=None, list_names=None):
    """Writes one 'DITL' per (ID, first, last) of lists; items is a dict by number. names gives the code's
    names of items by number, list_names those of lists by ID; a list after the first says which number its
    first item has in the window."""
    names = names or {}
    list_names = list_names or {}
    unplaced = [n for n in names if not any(first <= n <= last for _, first, last in lists)]
    assert not unplaced, "names of items not in the lists: %s" % unplaced
    for list_id, first, last in lists:
        out.append("resource 'DITL' %d%s {" % (list_id, named(list_names.get(list_id))))
        if first > 1:
            out.append("    first %d" % first)
        for number in range(first, last + 1):
            out.append(item_line(number, items[number], names.get(number, "")))
        out.append("}")
        out.append("")


def named(name):
    return " as " + name if name else ""


def write_menu(out, menu_id, title, entries, name="", item_names=None):
    """item_names gives the code's names of items by number."""
    item_names = item_names or {}
    out.append("resource 'MENU' %d%s %s {" % (menu_id, named(name), quote(title)))
    out.append("    title " + quote(title))
    line = "   "
    for number, entry in enumerate(entries, 1):
        piece = " item " + quote(entry) + named(item_names.get(number))
        if len(line) + len(piece) > 108:
            out.append(line)
            line = "   "
        line += piece
    if line.strip():
        out.append(line)
    out.append("}")


def write_help(out, list_id, name, items, count, code_name=""):
    """A string list with one help line per item; items without one get a blank, which the menu skips."""
    out.append("resource 'STR#' %d%s %s {" % (list_id, named(code_name), quote(name)))
    for number in range(1, count + 1):
        text = items[number].help if number in items else ""
        out.append("    %-100s # %d" % (quote(text if text else " "), number))
    out.append("}")
