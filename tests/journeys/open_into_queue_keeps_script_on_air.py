"""Adding to the queue during a show: with a queue of two scripts open, Ctrl+] (Next Script) brings the
second on air in edit mode; F2 and Space scroll it some way and Space pauses it. File > Open into Queue…
(the menu bar is back once Tab has taken the prompter out of full screen) then adds a third script at the
end: the second stays on air, at the same line, and, run on, goes on at its end to the script just added."""
from harness import SCREEN, Rect, numbered_script
from queues import on_air, queue_file


def top_line(j):
    """The number of the first whole line the prompter shows."""
    r = j.prompter.rect
    numbers = j.line_numbers(Rect(r.x, r.y, 900, 300), anywhere=True)
    return numbers[0] if numbers else None


def run(j):
    scripts = []
    for name, count in (("Alpha", 12), ("Bravo", 45), ("Extra", 3)):
        path = j.home / f"{name}.txt"
        path.write_text(numbered_script(count, f"of the {name.lower()} script"))
        scripts.append(path)
    queue_file(j.home / "show.queue", scripts[:2])

    j.step("the queue opens on its first script; Ctrl+] brings the second")
    j.start(j.home / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("ctrl+bracketright")
    j.wait_window(on_air("Bravo.txt"), what="Next Script to bring Bravo.txt on air")
    j.wait_text("Line 001 of the bravo script", j.prompter.rect)

    j.step("the second script scrolls some way and pauses")
    j.key("F2")
    j.wait_window(on_air("Bravo.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "5")
    j.wait_window(on_air("Bravo.txt", paused=False))
    j.wait_until(lambda: (top_line(j) or 0) >= 6, "the text to scroll past line 6")
    j.key("space")
    j.wait_window(on_air("Bravo.txt", paused=True))

    j.step("File > Open into Queue… adds a script during the show")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "Tab to take the prompter out of full screen")
    j.settle()
    line = j.wait_until(lambda: top_line(j), "a line at the top")
    j.save_shot("paused")
    j.menu("File", "Open into Queue…")
    j.file_dialog(j.home / "Extra.txt")
    j.wait_until(lambda: j.active_window() and j.active_window().xid == j.prompter.xid,
                 "the prompter in front again")
    j.settle()
    j.save_shot("added")
    j.expect(on_air("Bravo.txt", paused=True)(j.prompter.title), "Bravo.txt still on air, paused",
             j.prompter.title)
    now = j.wait_until(lambda: top_line(j), "a line at the top")
    j.expect(abs(now - line) <= 1, f"the prompter still at line {line}", f"it is at line {now}")

    j.step("run on, the second script goes on to the one added")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "9")
    j.wait_window(on_air("Extra.txt"), timeout=45)
    j.wait_text("Line 001 of the extra script", SCREEN)
    for path, count, name in zip(scripts, (12, 45, 3), ("alpha", "bravo", "extra")):
        j.expect_bytes(path, numbered_script(count, f"of the {name} script").encode())
