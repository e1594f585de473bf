"""Every script step counts once, however fast: a queue of five scripts (plain and RTF) is prompted full
screen and running. The operator presses Ctrl+] five times, 0.35 s apart (the fifth finds no script after the
last), then Ctrl+[ three times as fast: the second script ends on air, with no question about saving on the
way, the title naming it and, once Space has held it and Tab has taken the prompter out of full screen, the Queue menu marking it
alone; its lines are on the screen and no script file is rewritten."""
from harness import SCREEN
from queues import on_air, queue_of_scripts

NAMES = ("One.txt", "Two.rtf", "Three.txt", "Four.rtf", "Five.txt")


def no_question(j):
    asked = [w for w in j.shown_windows() if w.xid != j.prompter.xid and w.title == "Orvalis"]
    j.expect(not asked, "no question on the way", lambda: f"a question came up over {j.prompter.title}")


def run(j):
    files = queue_of_scripts(j, NAMES, 40)
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("F2")
    j.wait_window(on_air("One.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    j.key("space", "2")
    j.wait_window(on_air("One.txt", paused=False))

    j.step("Ctrl+] five times, then Ctrl+[ three times")
    j._xdotool("key", "--delay", "350", *["ctrl+bracketright"] * 5)
    j._xdotool("key", "--delay", "350", *["ctrl+bracketleft"] * 3)

    j.step("the second script on air, no question; Space holds it")
    j.wait_until(lambda: no_question(j) or on_air("Two.rtf")(j.prompter.title), "the second script on air",
                 saw=lambda: f"the title reads {j.prompter.title!r}")
    j.key("space")
    j.wait_window(on_air("Two.rtf", paused=True), what="the second script held on air")
    j.settle()
    no_question(j)
    j.expect(on_air("Two.rtf", paused=True)(j.prompter.title), "the second script still on air", j.prompter.title)
    j.save_shot("second")

    j.step("out of full screen: the Queue menu marks the second script alone")
    j.key("Tab")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "Tab to take the prompter out of full screen")
    j.settle()
    j.wait_text("of script two", j.prompter.rect)
    rows = j.menu_items("Queue")
    marked = [row for row in rows if not any(row.startswith(name) for name in NAMES)]
    j.expect(len(marked) == 1 and "wo.rtf" in marked[0], "the Queue menu to mark Two.rtf alone",
             f"its rows read {rows}")
    no_question(j)
    for name in NAMES:
        j.expect_bytes(j.home / "show" / name, files[name])
