"""A show on two monitors, the prompter full screen on the talent's and moving, the menus in their window on the
operator's. The operator opens Windows > Mandala Editor there and presses Escape, the key that closes the tool
window in front: the editor closes, and the show goes on behind it (the prompter still full screen on the
talent's monitor, the text moving on at its pace, Space still pausing it)."""
from show_sweep import full_screen_on_two_monitors
from two_monitors import MONITORS  # noqa: F401 (the display it runs on)


def run(j):
    sweep = full_screen_on_two_monitors(j)
    sweep.start()

    j.step("Windows > Mandala Editor from the menus' window")
    before = {w.xid for w in j.shown_windows()}
    j.expect(sweep.choose(("Windows", "Mandala Editor")), "Windows > Mandala Editor enabled during the show")
    editor = j.wait_until(lambda: next((w for w in j.shown_windows()
                                        if w.xid not in before and w.title.startswith("Mandala")), None),
                          "the Mandala Editor shown", saw=lambda: [w.title for w in j.shown_windows()])
    j.settle()
    j.save_shot("editor")

    j.step("Escape: the editor closes")
    j.key("Escape")
    j.wait_until(lambda: not editor.viewable, "Escape to close the Mandala Editor",
                 saw=lambda: f"the prompter reads {j.prompter.title!r}; shown: {[w.title for w in j.shown_windows()]}")
    fault = sweep.goes_on("Escape with the Mandala Editor open")
    j.save_shot("after")
    j.expect(fault is None, "the show goes on after Escape closed the Mandala Editor", fault)
