"""A show on two monitors, the operator's at the left and the talent's at the right, the prompter full screen on
the talent's and the menus in their small window on the operator's. From those menus the operator opens the
overlay editor, makes a new overlay and clicks Picture… to pick its picture: the dialog that picks it comes up
on the operator's monitor, clear of the menus' window (and so of the talent's lines), with the keys. Escape
leaves it with the editor still open."""
from harness import numbered_script
from two_monitors import MONITORS, OPERATOR, full_screen_on_talent, menus_window, stacking

OVERLAY_NEW = (84, 4, 102, 34)
# Its Picture… button, below a list one row tall while it holds one overlay.
OVERLAY_PICTURE = (148, 4, 166, 64)


def run(j):
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter dragged onto the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt")
    j.settle()

    j.step("the overlay editor from the menus' window, a new overlay, its Picture… button")
    j.menu("Windows", "Overlay Editor", window=menus)
    overlays = j.wait_window("Overlays")
    j.settle()
    j.click(*overlays.item_center(OVERLAY_NEW))
    j.settle()
    before = {w.xid for w in j.shown_windows()}
    j.click(*overlays.item_center(OVERLAY_PICTURE))
    chooser = j.new_window(before, "the dialog that picks the picture")
    j.wait_keys_in(chooser, "the keys in the picture's dialog")
    j.settle()
    chooser, menus, overlays = j.find_window(chooser.title), menus_window(j), j.find_window("Overlays")
    j.save_shot("picture-chooser")
    j.expect(chooser.frame.inside(OPERATOR), "the picture's dialog on the operator's monitor",
             f"it stands at {chooser.frame}")
    j.expect(not chooser.frame.intersects(menus.frame), "the picture's dialog clear of the menus' window",
             f"the dialog at {chooser.frame}, the menus at {menus.frame}; {stacking(j)}")

    j.step("Escape: no picture, the overlay editor still open")
    j.key("Escape")
    j.wait_closed(chooser, "the picture's dialog to close")
    j.wait_window("Overlays")
