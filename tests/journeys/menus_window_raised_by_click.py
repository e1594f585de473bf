"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's and the menus in their small window on the operator's. The operator drags the scroll monitor
(Ctrl+Shift+M) and then the format palette over the right part of the menus' window, and clicks the menus'
window where it still shows: it comes in front of them both, its whole bar in sight, as any window a user
clicks does."""
from harness import numbered_script
from two_monitors import MONITORS, full_screen_on_talent, menus_window, stacking



def in_front_of(j, window, other):
    order = [w.xid for w in j.windows()]
    return window.xid in order and other.xid in order and order.index(window.xid) > order.index(other.xid)


def drag_over_menus(j, window, menus, what):
    """Drags the window by its title bar so that its frame's top left corner stands at the middle of the menus'
    bar, over their right part."""
    f, r = window.frame, window.rect
    grab_x, grab_y = f.x + 40, f.y + max(2, (r.y - f.y) // 2)
    to_x, to_y = menus.rect.x + menus.rect.w // 2, menus.frame.y
    j.drag(grab_x, grab_y, to_x + 40, to_y + (grab_y - f.y))
    j.wait_until(lambda: j.find_window(window.title) and j.find_window(window.title).frame.intersects(menus.rect),
                 f"the {what} dragged over the menus' window", saw=lambda: stacking(j))
    j.settle()


def bar_reads(j, menus, title):
    """Whether the menus' bar shows the menu's title where it stands."""
    return j.find_text(title, menus.rect, cutoff=0.7, apart=True) is not None


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter dragged onto the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt")
    j.wait_keys_in(j.prompter, "the full-screen prompter to have the keys")

    j.step("the scroll monitor opened and dragged over the menus' window")
    j.key("ctrl+shift+m")
    monitor = j.wait_until(lambda: j.find_window("Scroll Monitor"), "Ctrl+Shift+M to open the scroll monitor")
    j.settle()
    menus = menus_window(j)
    drag_over_menus(j, monitor, menus, "scroll monitor")

    j.step("the format palette opened from the menus and dragged over them")
    j.menu("Windows", "Format Palette", window=menus)
    palette = j.wait_window("Format")
    j.settle()
    menus = menus_window(j)
    drag_over_menus(j, palette, menus, "format palette")
    monitor, palette, menus = j.find_window("Scroll Monitor"), j.find_window("Format"), menus_window(j)
    # The titles at the bar's right end are those the palette and the scroll monitor now cover.
    j.expect(palette.frame.intersects(menus.rect) and not bar_reads(j, menus, "Scripts"),
             "the palette covering the right end of the menus' bar", stacking(j))
    j.save_shot("menus-covered")

    j.step("a click on the menus' window where it shows")
    # Its title bar, left of the windows dragged over it.
    j.click(menus.frame.x + 20, menus.frame.y + max(2, (menus.rect.y - menus.frame.y) // 2))
    j.wait_until(lambda: in_front_of(j, menus_window(j), j.find_window("Format")) and
                 in_front_of(j, menus_window(j), j.find_window("Scroll Monitor")),
                 "the menus' window in front of the palette and the scroll monitor", saw=lambda: stacking(j))
    j.settle()
    j.save_shot("menus-in-front")
    menus = menus_window(j)
    j.expect(bar_reads(j, menus, "Bookmarks") and bar_reads(j, menus, "Scripts"),
             "the menus' whole bar in sight, the palette behind it", "the bar reads: " + j.screen_text(menus.rect))

