"""The rows of a submenu as the screen shows them, for the journeys that read one."""


def submenu_rows(j, title, item):
    """The rows of the submenu that a menu's item leads to, as the screen shows them; the menus are closed
    again."""
    bar = j.menu_bar()
    spot = j.wait_until(lambda: j.find_text(title, bar, cutoff=0.7, apart=True), f"the {title!r} menu's title")
    menu = j.open_popup(*spot.center, f"the {title!r} menu to open")
    spot = j.wait_until(lambda: j.find_text(item, menu, cutoff=0.72, apart=True), f"{item!r} in the {title!r} menu",
                        saw=lambda: j.screen_text(menu))
    before = j.popups()
    j.click(menu.x + 30, spot.center[1])
    sub = j.wait_until(lambda: [p for p in j.popups() if p not in before], f"the {item!r} submenu to open")[-1]
    j.settle(quiet=0.2)
    rows = [text for text, _ in j.lines_of_text(sub)]
    j.save_shot(item.replace(" ", "-"))
    j.key("Escape")
    j.key("Escape")
    j.wait_until(lambda: not j.popups(), "the menus to close")
    return rows
