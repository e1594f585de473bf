"""Windows a show on two monitors brings up on the operator's side, each journey run in either layout of
two_monitors.LAYOUTS (the talent's monitor at the right, or at the left, the primary one, where the prompter
opens): `picture_chooser`, `queue_dialog`, `tools_apart`, `cues_typed`, `scroll_monitor_after_restart`,
`operator_told`, `operator_told_in_menus` and `queue_stops_said`."""
import re

from drag_source import drop_files
from harness import Rect, numbered_script
from held_changes import mark_before_show, questions, show_folder
from linked_scripts import SPORTS_WORD, click_word, open_news_saved, shared_scripts
from placement_pages import FIRST_WORDS, PAGES
from questions import close_message
from queues import on_air
from tool_windows import tool_window
from two_monitors import LAYOUTS, drag_prompter_to_talent, full_screen_on_talent, menus_window, stacking
from two_monitors import menus_say, menus_text, use_scroll_monitor

# The overlay editor's New button, and its Picture… button below a list one row tall while it holds one overlay.
OVERLAY_NEW = (84, 4, 102, 34)
OVERLAY_PICTURE = (148, 4, 166, 64)


def picture_chooser(j, layout="talent at right"):
    """The overlay editor opened from the menus' window, a new overlay and its Picture…: the dialog that picks the
    picture on the operator's monitor, clear of the menus' window, with the keys; Escape leaves the editor
    open."""
    operator, _ = LAYOUTS[layout]
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter on the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt", layout=layout)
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
    chooser, menus = j.find_window(chooser.title), menus_window(j, operator)
    j.save_shot("picture-chooser")
    j.expect(chooser.frame.inside(operator), "the picture's dialog on the operator's monitor",
             f"it stands at {chooser.frame}")
    j.expect(not chooser.frame.intersects(menus.frame), "the picture's dialog clear of the menus' window",
             f"the dialog at {chooser.frame}, the menus at {menus.frame}; {stacking(j)}")

    j.step("Escape: no picture, the overlay editor still open")
    j.key("Escape")
    j.wait_closed(chooser, "the picture's dialog to close")
    j.wait_window("Overlays")


def queue_dialog(j, layout="talent at right"):
    """File > Edit Queue… from the menus' window during the show: the queue dialog on the operator's monitor,
    off the talent's, with the keys; Escape closes it, the prompter still full screen on the talent's."""
    operator, talent = LAYOUTS[layout]
    j.start_script("news.txt", numbered_script(120, "of the news"), shows="Line 001 of the news")

    j.step("the prompter on the talent's monitor and full screen there")
    menus = full_screen_on_talent(j, "news.txt", layout=layout)
    j.settle()

    j.step("File > Edit Queue… from the menus' window opens the queue dialog on the operator's monitor")
    j.menu("File", "Edit Queue", window=menus)
    dialog = j.wait_window("Script Queue")
    j.wait_keys_in(dialog, "the keys in the queue dialog")
    j.settle()
    dialog = j.find_window("Script Queue")
    j.save_shot("queue-dialog")
    j.expect(dialog.frame.inside(operator), "the queue dialog on the operator's monitor",
             f"it stands at {dialog.frame}; {stacking(j)}")
    j.expect(not dialog.frame.intersects(talent), "the queue dialog off the talent's monitor",
             f"it stands at {dialog.frame}")

    j.step("Escape closes it; the prompter still full screen on the talent's")
    j.key("Escape")
    j.wait_no_window("Script Queue")
    j.expect(j.prompter.rect == talent, "the prompter still full screen on the talent's monitor",
             f"it stands at {j.prompter.rect}")


# The tool windows an operator reaches for during a show, opened one after another and left open.
TOOLS = ("Bookmarks", "Command", "Hypertext", "Colour Chart", "Format", "Functions")


def tools_apart(j, layout="talent at right"):
    """Each of TOOLS opened from the menus' window and left open: each whole on the operator's monitor, clear of
    the menus' window and of every window opened before it."""
    operator, talent = LAYOUTS[layout]
    j.start_script("news.txt", numbered_script(200, "of the news"), shows="Line 001 of the news")

    j.step("the prompter full screen on the talent's monitor")
    full_screen_on_talent(j, "news.txt", layout=layout)

    faults = []
    opened = []
    for title in TOOLS:
        j.step(f"the {title} window opened from the menus")
        menus = menus_window(j, operator)
        before = {w.xid for w in j.shown_windows()}
        j.menu(*tool_window(title).path, window=menus)
        window = j.wait_until(lambda: next((w for w in reversed(j.shown_windows())
                                            if w.xid not in before and w.title == title), None),
                              f"a new window titled {title!r}", saw=lambda: stacking(j))
        j.settle()
        frame = window.frame
        if not frame.inside(operator):
            faults.append(f"{title} at {frame}, not whole on the operator's monitor {operator}")
        menus = menus_window(j, operator)
        if menus and frame.intersects(menus.frame):
            faults.append(f"{title} at {frame} over the menus' window at {menus.frame}")
        for other_title, other in opened:
            if frame.intersects(other):
                faults.append(f"{title} at {frame} over {other_title} at {other}")
        opened.append((title, frame))
    j.save_shot("tools-open")
    j.expect(not faults, "every tool window on the operator's monitor, apart from the others",
             "; ".join(faults))
    j.expect(j.prompter.rect == talent, "the prompter still full screen on the talent's monitor",
             j.prompter.rect)


def _windows(j):
    return f"windows {[(w.title, str(w.frame)) for w in j.shown_windows()]}"


def cues_typed(j, layout="talent at right"):
    """During a show scrolling full screen on the talent's monitor, F5 opens the cue window on the operator's,
    the show scrolling on; "SMILE NOW" typed into it after a click, its space kept as a letter; Return puts the
    cues over the bottom edge of the talent's prompter, as wide as it; Space then pauses the show."""
    operator, talent = LAYOUTS[layout]
    name, cue = "show.txt", "SMILE NOW"
    j.start_script(name, numbered_script(200, "of the show"), shows="Line 001 of the show")

    j.step("full screen on the talent's monitor, scrolling")
    full_screen_on_talent(j, name, layout=layout)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{name} - Scrolling")

    j.step("F5: the cue window on the operator's monitor")
    j.key("F5")
    cues = j.wait_until(lambda: (w := j.find_window("Cues")) and w.frame.inside(operator) and w,
                        "the cue window on the operator's monitor", saw=lambda: _windows(j))
    j.expect(j.prompter.title == f"{name} - Scrolling", "the show scrolling on", j.prompter.title)

    j.step("a click in it and the cues typed there, the show scrolling on")
    j.click(cues.rect.x + cues.rect.w // 2, cues.rect.y + cues.rect.h // 2)
    j.wait_keys_in(cues, "the keys in the cue window")
    j.type(cue)
    j.wait_text(cue, cues.rect)
    j.expect(j.prompter.title == f"{name} - Scrolling", "the show scrolling on, the space typed into the cues",
             j.prompter.title)
    j.save_shot("cues-typed")

    j.step("Return: the cues over the bottom of the talent's prompter, clear of the line at the cue")
    j.key("Return")
    p = j.prompter.rect
    j.wait_until(lambda: (w := j.find_window("Cues")) and abs(w.frame.bottom - p.bottom) <= 40
                 and w.rect.w >= p.w - 40 and w.rect.inside(talent),
                 "the cue window over the bottom edge of the prompter, as wide as it", saw=lambda: _windows(j))
    edge = Rect(p.x, p.bottom - 200, p.w, 200)
    j.wait_until(lambda: any(cue in t for t, _ in j.lines_of_text(edge, j.display_shot(edge), variants=False)),
                 "the cues read over the bottom of the talent's lines")
    j.save_shot("cues-up")

    j.step("Space pauses the show")
    j.key("space")
    j.wait_window(f"{name} - Scrolling (paused)")


def scroll_monitor_after_restart(j, page, layout="talent at right"):
    """The page `page` (placement_pages.PAGES) as the script, "Use the scroll monitor window" ticked, the program quit and started again: the prompter on the talent's
    monitor at once and F2, full screen there and the scroll monitor on the operator's, clear of the menus'
    window; Tab leaves full screen with the prompter's window on the talent's monitor, and Tab again takes it
    back full screen there, the scroll monitor still clear of the menus."""
    operator, talent = LAYOUTS[layout]

    def full_screen_with_monitor(what):
        j.wait_until(lambda: j.prompter.rect == talent, f"the prompter exactly on {talent} ({what})",
                     saw=lambda: stacking(j))
        j.wait_until(lambda: menus_window(j, operator),
                     f"the menus in their own window on the operator's monitor ({what})", saw=lambda: stacking(j))
        j.wait_until(lambda: j.find_window("Scroll Monitor"), f"the scroll monitor open ({what})",
                     saw=lambda: stacking(j))
        j.settle()
        menus, monitor = menus_window(j, operator), j.find_window("Scroll Monitor")
        j.expect(monitor.frame.inside(operator) and not monitor.frame.intersects(menus.frame),
                 f"the scroll monitor on the operator's monitor, clear of the menus ({what})", stacking(j))

    script = j.start_script("news.txt", PAGES[page], shows=FIRST_WORDS[page])

    j.step("Preferences: Use the scroll monitor window; quit and start again")
    use_scroll_monitor(j)
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title="news.txt")

    j.step("the prompter on the talent's monitor, F2")
    drag_prompter_to_talent(j, talent)
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    full_screen_with_monitor("after F2")
    j.save_shot("full-screen-after-f2")

    j.step("Tab: out of full screen, on the talent's monitor still")
    j.key("Tab")
    j.wait_until(lambda: j.prompter.rect != talent, "the prompter out of full screen", saw=lambda: stacking(j))
    j.settle()
    j.save_shot("window-after-tab")
    j.expect(j.prompter.frame.inside(talent), "the prompter's window on the talent's monitor", stacking(j))

    j.step("Tab: full screen again on the talent's monitor")
    j.key("Tab")
    full_screen_with_monitor("after Tab, Tab")
    j.save_shot("full-screen-after-tab-tab")


def operator_told(j, layout="talent at left"):
    """With the scroll monitor in use, news.txt (its link on SPORTS naming gone.txt, which is nowhere) full
    screen on the talent's monitor: the scroll monitor on the operator's, clear of the menus' window, its title
    saying the show waits for Space, which the talent's screen does not say; SPORTS clicked on air, and its title
    names gone.txt; a file dropped on the prompter waits, its title naming it; Escape brings up the held message
    and then opens the dropped script."""
    operator, talent = LAYOUTS[layout]
    said = ("A link in the script did nothing", "gone.txt", "is not there")
    waits = "opens when the show stops: dropped.txt"

    def monitor(test=lambda t: True):
        return next((w for w in j.shown_windows() if w.title.startswith("Scroll Monitor") and test(w.title)
                     and w.frame.inside(operator)), None)

    news, _, _ = shared_scripts(j, sports_target="gone.txt")
    dropped = j.home / "dropped.txt"
    dropped.write_bytes(b"Dropped during the show.\n")
    open_news_saved(j, news)

    j.step("Preferences: Use the scroll monitor window")
    use_scroll_monitor(j)

    j.step("F2: full screen on the talent's monitor, the Scroll Monitor on the operator's")
    drag_prompter_to_talent(j, talent)
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == talent, "the prompter full screen on the talent's monitor")
    j.wait_until(lambda: monitor(lambda t: "Space" in t), "the Scroll Monitor on the operator's monitor, "
                 "its title saying the show waits for Space", saw=lambda: _windows(j))
    j.wait_keys_in(j.prompter, "the keys left in the full-screen prompter")
    j.settle()
    menus = menus_window(j, operator)
    j.expect(menus is not None and not menus.frame.intersects(monitor().frame),
             "the menus' window on the operator's monitor, clear of the Scroll Monitor", _windows(j))
    j.expect(j.find_text("press Space", talent) is None, "no note for the operator on the talent's screen",
             lambda: j.screen_text(talent))
    j.save_shot("show-paused")

    click_word(j, SPORTS_WORD, "on the talent's monitor", first=True)
    j.wait_until(lambda: monitor(lambda t: all(w in t for w in said)),
                 "the Scroll Monitor's title to say the link did nothing, gone.txt not being there",
                 saw=lambda: _windows(j))

    j.step("a file dropped on the prompter waits, and the operator is told")
    result = drop_files(j, talent.x + 800, talent.y + 500, [dropped])
    j.expect(result.accepted and result.finished, "the prompter to take the drop", repr(result))
    j.wait_until(lambda: monitor(lambda t: waits in t), f'the Scroll Monitor\'s title to say "{waits}"',
                 saw=lambda: _windows(j))
    j.save_shot("told")

    j.step("Escape ends the show: the message, then the dropped script")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    close_message(j, "did nothing", names=["gone.txt"])
    j.wait_window(re.compile(r"^dropped\.txt$"), what="dropped.txt opened once the show stopped")


def queue_stops_said(j, layout="talent at right"):
    """A queue of three, a bookmark set on the first script before the show, the program's temporary folder not
    to be made: full screen on the talent's monitor, the first script read to its end, and the menus' window on
    the operator's says at once that the queue stops at One.txt and why, nothing of it on the talent's screen,
    no question up and no file written."""
    operator, talent = LAYOUTS[layout]
    names = ("One.txt", "Two.txt", "Three.txt")

    def menus_read():
        menus = menus_window(j, operator)
        return " ".join(j.screen_text(menus.rect).split()) if menus else ""

    j.env["TMPDIR"] = str(j.home / "no-such-folder")
    folder, files = show_folder(j, names, (12, 20, 20))
    j.start(folder / "show.queue", wait_title=on_air("One.txt"))
    j.wait_text("Line 001 of script one", j.prompter.rect)

    j.step("a bookmark set on the first script before the show")
    mark_before_show(j)

    j.step("the show on the talent's monitor: the first script read to its end")
    full_screen_on_talent(j, "One.txt", layout=layout)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    j.wait_until(lambda: "queue stops" in menus_read().lower() and "One.txt" in menus_read(),
                 "the menus' window to say the queue stops at One.txt", timeout=60,
                 saw=lambda: f"{stacking(j)}; the menus' window reads: {menus_read()}; the title is "
                 f"{j.prompter.title!r}")
    said = menus_read()
    j.expect("temporary folder" in said, "the menus' window saying why", said)
    j.shots += 1
    j.shot(operator).save(j.out / f"{j.shots:02d}-told.png")
    j.expect(on_air("One.txt")(j.prompter.title), "the first script still on air", repr(j.prompter.title))
    j.expect(not questions(j), "no question or message up during the show", lambda: f"{stacking(j)}")
    j.expect(j.find_text("queue stops", talent) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(talent))
    for name in names:
        j.expect_bytes(folder / name, files[name])


def operator_told_in_menus(j, layout="talent at left"):
    """With the scroll monitor not in use, news.txt (its link on SPORTS naming gone.txt, which is nowhere) full
    screen on the talent's monitor: SPORTS clicked on air, and the menus' window on the operator's, grown, says
    the link did nothing; a file dropped on the prompter and one a second start hands over wait, the menus'
    window naming them, the talent's screen saying none of it; Escape brings up the messages on the operator's
    monitor and opens the first file waiting."""
    operator, talent = LAYOUTS[layout]
    waits = "Opens when the show stops: dropped.txt"

    def operator_shot(j, label):
        """What the operator's monitor shows, saved beside the journey's other screenshots."""
        j.shots += 1
        j.shot(operator).save(j.out / f"{j.shots:02d}-{label}.png")

    news, _, _ = shared_scripts(j, sports_target="gone.txt")
    dropped = j.home / "dropped.txt"
    dropped.write_bytes(b"Dropped during the show.\n")
    handed = j.home / "handed.txt"
    handed.write_bytes(b"Handed over during the show.\n")
    open_news_saved(j, news)

    j.step("F2: full screen on the talent's monitor, the menus in their own window on the operator's")
    drag_prompter_to_talent(j, talent)
    j.key("ctrl+Home")
    j.key("F2")
    j.wait_window("news.txt - Scrolling (paused)")
    j.wait_until(lambda: j.prompter.rect == talent, "the prompter full screen on the talent's monitor")
    strip = j.wait_until(lambda: menus_window(j, operator), "the menus' window on the operator's monitor",
                         saw=lambda: stacking(j)).frame
    j.expect(not any(w.title.startswith("Scroll Monitor") for w in j.shown_windows()),
             "no Scroll Monitor with its setting off", lambda: stacking(j))
    j.wait_keys_in(j.prompter, "the keys left in the full-screen prompter")
    j.save_shot("show-paused")

    click_word(j, SPORTS_WORD, "on the talent's monitor", first=True)
    told = j.wait_until(lambda: menus_say(j, ("did nothing", "gone.txt"), operator),
                        "the menus' window to say the link did nothing, naming gone.txt",
                        saw=lambda: menus_text(j, operator))
    j.expect(told.frame.inside(operator), "the menus' window whole on the operator's monitor", str(told.frame))
    j.expect(told.frame.h > strip.h, "the menus' window grown to hold the line under the menus",
             f"it was {strip}, it is {told.frame}")
    j.expect(j.find_text("did nothing", talent) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(talent))
    operator_shot(j, "link-told")

    j.step("a file dropped on the prompter waits, and the operator is told")
    result = drop_files(j, talent.x + 800, talent.y + 500, [dropped])
    j.expect(result.accepted and result.finished, "the prompter to take the drop", repr(result))
    j.wait_until(lambda: menus_say(j, ("dropped.txt", "show stops"), operator),
                 f'the menus\' window to say "{waits}"', saw=lambda: menus_text(j, operator))
    operator_shot(j, "drop-told")

    j.step("a second start hands over another file, which waits too, and the operator is told")
    j.start_again(handed)
    j.wait_until(lambda: menus_say(j, ("dropped.txt", "handed.txt", "show stops"), operator),
                 "the menus' window to name both files waiting for the show's end",
                 saw=lambda: menus_text(j, operator))
    j.expect(j.find_text("handed.txt", talent) is None, "nothing of it on the talent's screen",
             lambda: j.screen_text(talent))
    operator_shot(j, "handed-told")

    j.step("Escape ends the show: the messages, and the first file waiting opens")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    seen = []
    for _ in range(2):
        box = j.wait_until(lambda: next((w for w in j.shown_windows() if w.title == "Orvalis" and w.frame.h > 100),
                                        None), f"a message once the show stopped (seen so far: {seen})",
                           saw=lambda: stacking(j))
        # Its words, once drawn: a message just mapped may show nothing yet.
        seen.append(j.wait_until(lambda: " ".join(j.screen_text(box.rect).split()) or None,
                                 "the message's words", saw=lambda: stacking(j)))
        j.expect(box.frame.inside(operator), "the message on the operator's monitor, where the show was run from",
                 f"{seen[-1]!r} stands at {box.frame}")
        j.wait_keys_in(box, "the keys in the message")
        j.key("Return")
        j.wait_closed(box, "Return to close the message")
    j.expect(any("did nothing" in s and "gone.txt" in s for s in seen), "the link's message held for the end",
             f"the messages read: {seen}")
    j.expect(any("handed.txt" in s for s in seen), "a message that handed.txt waits, one script opening at a time",
             f"the messages read: {seen}")
    j.wait_window(re.compile(r"^dropped\.txt$"), what="dropped.txt opened once the show stopped")
