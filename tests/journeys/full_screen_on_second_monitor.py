"""A show on two monitors side by side: the operator's at the left, the talent's at the right. The prompter,
with a queue of two scripts open, the second brought on air with Ctrl+] and dragged by its title bar onto the
talent's monitor, goes full screen there with F2 and fills exactly that monitor: its window is the monitor,
not a pixel more, and the operator's monitor shows none of it. Space runs the script some way and Space
pauses it. The menus stay on the operator's monitor, in a small window of their own at its top: File > Open
into Queue… there adds a third script to the show, which the Queue menu then lists, while the prompter stays
full screen on the talent's monitor with the second script on air at the very place it paused (the talent's
monitor shows what it showed). Tab takes the prompter out of full screen: the menus' window goes and the
menus are back at the prompter's top."""
from PIL import ImageChops

from harness import Rect, numbered_script
from queues import on_air, queue_file
from scrolling import moved_up, uneven_script
from two_monitors import MONITORS, OPERATOR, TALENT, menus_window

def prompter_colours_beside(j, colour):
    """The columns of the operator's monitor next to the talent's, which a prompter reaching past its
    monitor's edge would cover first, and whether any of their pixels has the prompter's colour."""
    strip = j.display_shot(Rect(OPERATOR.right - 24, OPERATOR.y + 60, 24, OPERATOR.h - 60))
    return any(c == colour for _, c in strip.getcolors(1 << 16))


def bar_titles(j):
    """The words read across the top of the prompter's window, wherever it stands."""
    r = j.prompter.rect
    top = Rect(r.x, r.y, min(r.w, 700), 30)
    return " ".join(t for t, _ in j.lines_of_text(top, j.display_shot(top), variants=False)).split()


def run(j):
    opening, news, extra = j.home / "opening.txt", j.home / "news.txt", j.home / "extra.txt"
    opening.write_text(numbered_script(3, "of the opening"))
    # Lines unlike one another, so that how far the text moves shows from pictures of it.
    news.write_text(uneven_script(200))
    extra.write_text(numbered_script(3, "of the extra script"))
    queue_file(j.home / "show.queue", [opening, news])
    j.start(j.home / "show.queue", wait_title=on_air("opening.txt"))
    j.wait_text("Line 001 of the opening", j.prompter.rect)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+bracketright")
    j.wait_window(on_air("news.txt"), what="Next Script to bring news.txt on air")
    j.wait_text(news.read_text().splitlines()[0], j.prompter.rect)

    j.step("the prompter dragged onto the talent's monitor")
    frame, rect = j.prompter.frame, j.prompter.rect
    x, y = frame.x + frame.w // 2, frame.y + max(2, (rect.y - frame.y) // 2)
    j.drag(x, y, x + TALENT.x, y)
    j.wait_until(lambda: j.prompter.frame.inside(TALENT), "the prompter on the talent's monitor",
                 saw=lambda: f"the prompter's frame at {j.prompter.frame}")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")

    j.step("F2: full screen on the talent's monitor, exactly")
    j.key("F2")
    j.wait_window(on_air("news.txt", paused=True))
    j.wait_until(lambda: j.prompter.rect == TALENT, f"the prompter's window to be exactly the monitor {TALENT}",
                 saw=lambda: f"it is {j.prompter.rect}")
    j.expect(j.prompter.frame == TALENT, "no frame around the full-screen prompter",
             f"its frame is {j.prompter.frame}")
    back = j.display_shot(Rect(TALENT.right - 8, TALENT.bottom - 8, 1, 1)).getpixel((0, 0))
    j.expect(not prompter_colours_beside(j, back), "the operator's monitor to show none of the prompter",
             "the prompter's background in its columns next to the talent's monitor")
    menus = j.wait_until(lambda: menus_window(j), "the menus in a window of their own on the operator's monitor")
    j.expect(menus.frame.y < 60 and menus.frame.x < 60, "the menus at the top left of the operator's monitor",
             f"they stand at {menus.frame}")
    j.save_shot("menus-on-operator-monitor")

    j.step("Space runs the script some way, Space pauses it")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    start = j.display_shot(TALENT)
    j.key("space", "5")
    j.wait_window(on_air("news.txt", paused=False))
    j.wait_until(lambda: moved_up(start, j.display_shot(TALENT)) > 150, "the text to scroll some way up")
    j.key("space")
    j.wait_window(on_air("news.txt", paused=True))
    j.settle()
    paused = j.display_shot(TALENT)

    j.step("File > Open into Queue… on the operator's monitor")
    j.menu("File", "Open into Queue…", window=menus)
    dialog = j.wait_until(lambda: (w := j.active_window()) and w.xid not in (j.prompter.xid, menus.xid) and w,
                          "the open dialog in front")
    j.expect(dialog.frame.inside(OPERATOR), "the open dialog on the operator's monitor", f"it stands at {dialog.frame}")
    j.file_dialog(extra)
    j.wait_closed(dialog)
    j.settle()
    j.wait_until(lambda: any("extra.txt" in row for row in j.menu_items("Queue", window=menus)),
                 "the Queue menu to list the script added")
    j.expect(on_air("news.txt", paused=True)(j.prompter.title), "news.txt still on air, paused", j.prompter.title)
    j.expect(j.prompter.rect == TALENT, f"the prompter still exactly on {TALENT}", f"it is at {j.prompter.rect}")
    j.wait_until(lambda: not ImageChops.difference(paused, j.display_shot(TALENT)).getbbox(),
                 "the talent's monitor showing the script just as it paused",
                 saw=lambda: f"the text moved {moved_up(paused, j.display_shot(TALENT))} pixels up since it "
                             f"paused; the prompter is titled {j.prompter.title!r}")

    j.step("Tab: out of full screen, the menus back at the prompter's top")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("Tab")
    j.wait_until(lambda: j.prompter.rect != TALENT, "the prompter to leave full screen")
    j.wait_until(lambda: not menus_window(j), "the menus' own window to go")
    j.wait_until(lambda: "File" in bar_titles(j), "the menus at the prompter's top", saw=lambda: bar_titles(j))
    j.save_shot("menus-back")
