"""A show on two monitors, the prompter full screen on the talent's and the menus in a window of their own on
the operator's: a question the program asks (the save question at Ctrl+Q) comes up on the operator's monitor,
centred across it, whichever of the two is the primary one, and leaves the talent's display alone."""
from beside_script import open_script, script_in_own_folder, type_at_end
from harness import numbered_script

TYPED = "Tonight: rain."


def menus_window(j, operator):
    """The window on the operator's monitor that holds the menus while the prompter is full screen."""
    for w in j.shown_windows():
        if w.xid != j.prompter.xid and w.title == "Orvalis" and w.frame.inside(operator):
            return w
    return None


def windows_over(j, monitor):
    """The shown windows other than the prompter that reach onto `monitor`."""
    return [w for w in j.shown_windows() if w.xid != j.prompter.xid and w.frame.intersects(monitor)]


def words_in(j, window, *words):
    """The words `window` shows, read wherever on the display it stands, with more readings until each of
    `words` is among them, and from a new picture until then: a question is shown a moment before its words
    are drawn."""
    said = [""]

    def read():
        r = window.rect
        picture = j.display_shot(r)
        for readings in (2, 3, 4):
            said[0] = " ".join(t for t, _ in j.lines_of_text(r, picture, variants=False, readings=readings))
            if all(w in said[0] for w in words):
                return True
        return False
    j.wait_until(read, f"the words {words} in the window", saw=lambda: f"it reads: {said[0]}")
    return said[0]


def full_screen_on(j, talent):
    """F2 with the prompter on `talent`: it covers exactly that monitor."""
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_until(lambda: j.prompter.rect == talent, f"the prompter's window to be exactly the monitor {talent}",
                 saw=lambda: f"it is {j.prompter.rect}")


def asked_on_operator_monitor(j, operator, talent):
    """With a line typed into news.txt and the prompter to go full screen on `talent` (moved there first by
    the caller when it is not the primary monitor), Ctrl+Q asks on `operator` and Escape keeps everything."""
    j.wait_until(lambda: menus_window(j, operator), "the menus in a window of their own on the operator's monitor")
    j.wait_keys_in(j.prompter, "the full-screen prompter to have the keys")
    j.settle()
    shown = j.display_shot(talent)

    j.step("Ctrl+Q: the save question on the operator's monitor")
    known = {w.xid for w in j.shown_windows()}
    j.key("ctrl+q")
    box = j.new_window(known, "the save question")
    j.expect(box.frame.inside(operator), "the question on the operator's monitor", lambda: f"it stands at {box.frame}")
    middle = box.frame.x + box.frame.w // 2
    j.expect(abs(middle - (operator.x + operator.w // 2)) <= 40, "the question centred across the operator's monitor",
             lambda: f"its middle is at x={middle}, its frame {box.frame}")
    j.expect(not windows_over(j, talent), "nothing over the talent's monitor but the prompter",
             lambda: f"over it: {windows_over(j, talent)}")
    j.wait_keys_in(box, "the keys in the question")
    said = words_in(j, box, "changes that are not saved", "news.txt")
    j.expect("changes that are not saved" in said and "news.txt" in said,
             "the question to ask about the changes to news.txt", f"it reads: {said}")
    j.save_shot("question")
    during = j.display_shot(talent)
    during.save(j.out / "talent-during-question.png")
    j.expect(during.tobytes() == shown.tobytes(), "the talent's monitor unchanged by the question",
             "it changed: see talent-during-question.png")

    j.step("Escape keeps the script, the talent's monitor shows it alone")
    j.key("Escape")
    j.wait_closed(box, "Escape to close the question")
    j.settle()
    j.check_running()
    j.expect(j.prompter.rect == talent, f"the prompter still exactly on {talent}", lambda: f"it is at {j.prompter.rect}")
    j.expect(not windows_over(j, talent), "nothing over the talent's monitor but the prompter",
             lambda: f"over it: {windows_over(j, talent)}")
    after = j.display_shot(talent)
    after.save(j.out / "talent-after-question.png")
    j.expect(after.tobytes() == shown.tobytes(), "the talent's monitor to show the script as before",
             "it changed: see talent-after-question.png")
    return said


def start_changed_script(j):
    """news.txt, 40 numbered lines in a folder of its own, opened with a line typed at its end; returns its
    path and its bytes on disk."""
    script = script_in_own_folder(j, numbered_script(40, "of the news").encode())
    content = script.read_bytes()
    j.step("open the script and type a line")
    open_script(j, script, "Line 001 of the news", at_top=True)
    type_at_end(j, TYPED)
    return script, content
