"""The program's own lists, read from its sources, for the checks and sweeps that must follow them: a menu, a
submenu, a window or a question added to the program is then swept, or named as left out, without a journey
being told.

What is read, and from where:
- the menus (`menus`): every 'MENU' resource of resources/shell/menus.rdef, its title and its items in order,
  each with its key, its constant (`as kFooItem`) and the submenu it leads to;
- the dialogs (`dialogs`): every 'DLOG' resource under resources/, its number, constant, name and the title
  its window shows;
- the windows (`windows`): every 'WIND' resource under resources/, its number, constant, name and title;
- the questions (`question_titles`): the titles shown by the dialogs whose constant ends in "Question" or whose
  name asks ("?");
- the window table's menu items (`window_menu_items`): the items that open the windows of the program's
  table of windows, listed by their menu's title and their words in tests/data/window_menu_items.txt (the
  program's tests hold that list to the table), each checked against the menu resources.
"""
import functools
import re
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[3]
RESOURCES = ROOT / "resources"
MENUS_FILE = RESOURCES / "shell" / "menus.rdef"
WINDOW_MENU_ITEMS_FILE = ROOT / "tests" / "data" / "window_menu_items.txt"


class MenuItem(NamedTuple):
    name: str  # "-" for a separator
    key: str
    constant: str
    submenu: int


class Menu(NamedTuple):
    number: int
    constant: str
    title: str
    items: list


class Resource(NamedTuple):
    number: int
    constant: str
    name: str  # the resource's own name, after its number
    title: str  # the title its window shows
    file: str


_HEADER = r"resource '{kind}' (\d+)(?: as (\w+))?(?: \"([^\"]*)\")?\s*\{{(.*?)\n\}}"


@functools.lru_cache(maxsize=None)
def menus():
    """The menu resources: {number: Menu}."""
    text = MENUS_FILE.read_text()
    found = {}
    for m in re.finditer(r"resource 'MENU' (\d+)(?: as (\w+))?[^{]*\{(.*?)\n?\}", text, re.S):
        body = m.group(3)
        title = re.search(r'title "([^"]*)"', body).group(1)
        items = [MenuItem(i.group(1), i.group(2) or "", i.group(4) or "", int(i.group(3)) if i.group(3) else None)
                 for i in re.finditer(r'item "([^"]*)"(?:\s+key "([^"]*)")?(?:\s+submenu (\d+))?(?:\s+as (\w+))?',
                                      body)]
        found[int(m.group(1))] = Menu(int(m.group(1)), m.group(2) or "", title, items)
    return found


def _resources(kind):
    found = []
    for path in sorted(RESOURCES.rglob("*.rdef")):
        for m in re.finditer(_HEADER.format(kind=kind), path.read_text(errors="replace"), re.S):
            title = re.search(r'^\s*title "([^"]*)"', m.group(4), re.M)
            found.append(Resource(int(m.group(1)), m.group(2) or "", m.group(3) or "",
                                  title.group(1) if title else m.group(3) or "", str(path.relative_to(ROOT))))
    return found


@functools.lru_cache(maxsize=None)
def dialogs():
    """Every dialog resource: [Resource]."""
    return _resources("DLOG")


@functools.lru_cache(maxsize=None)
def windows():
    """Every window resource: [Resource]."""
    return _resources("WIND")


def is_question(dialog):
    """Whether a dialog resource asks the operator something: by its constant or its name."""
    return dialog.constant.endswith("Question") or dialog.name.endswith("?")


@functools.lru_cache(maxsize=None)
def question_titles():
    """The titles the program's questions show (they are modal: the window manager marks them so)."""
    return frozenset(d.title for d in dialogs() if d.title and is_question(d))


@functools.lru_cache(maxsize=None)
def window_menu_items():
    """The menu items that open the windows of the program's table of windows, as (menu title, item words),
    in the order of their list; an item no menu resource holds fails loudly."""
    held = {(menu.title, item.name) for menu in menus().values() for item in menu.items}
    found = []
    for line in WINDOW_MENU_ITEMS_FILE.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        title, words = (word.strip() for word in line.split("|", 1))
        if (title, words) not in held:
            raise KeyError(f"{WINDOW_MENU_ITEMS_FILE.name}: no menu resource titled {title!r} holds "
                           f"{words!r}")
        if (title, words) not in found:
            found.append((title, words))
    return found


def menu_path(title, item):
    """The menu path to an item of a menu or submenu titled `title`: from the menu bar's menu, through every
    submenu that leads to it."""
    table = menus()

    def path_to(number, depth=0):
        if number in range(128, 139):
            return (table[number].title,)
        for parent in table.values():
            for entry in parent.items:
                if entry.submenu == number and depth < 4:
                    above = path_to(parent.number, depth + 1)
                    if above:
                        return above + (entry.name,)
        return None

    for number, menu in table.items():
        if menu.title == title and any(i.name == item for i in menu.items):
            found = path_to(number)
            if found:
                return found + (item,)
    raise KeyError(f"no menu of the menu bar titled {title!r} leads to {item!r}")
