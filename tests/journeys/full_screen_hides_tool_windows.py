"""The talent's display shows the script alone: with the toolbar, the bookmark list and the media queue open
over the prompter, F2 fills the screen with the script and none of them is shown over it; Escape brings the
prompter back to its window and the three windows with it, where they were."""
from harness import SCREEN

SCRIPT = b"".join(b"Line %03d of the studio script\n" % i for i in range(1, 120))
TOOLS = [("Toolbar", "Toolbar"), ("Bookmark List", "Bookmarks"), ("Media Queue", "Media Queue")]


def run(j):
    j.start_script("studio.txt", SCRIPT, shows="Line 001")
    places = {}
    for item, title in TOOLS:
        j.step(f"open the {title} window")
        j.menu("Windows", item)
        places[title] = j.wait_window(lambda t, title=title: t == title).frame
    j.settle()

    j.step("F2: the prompter fills the screen, alone")
    j.key("F2")
    j.wait_window("Scrolling")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen",
                 saw=lambda: f"the prompter's frame {j.prompter.frame}")
    j.wait_until(lambda: [w.title for w in j.shown_windows()] == [j.prompter.title],
                 "no window shown over the full-screen prompter")
    j.expect(not j.popups(), "nothing over the full-screen prompter", lambda: f"pop-ups at {j.popups()}")
    j.save_shot("full-screen")

    j.step("Escape: the prompter and the tool windows back")
    j.key("Escape")
    j.wait_until(lambda: not SCREEN.inside(j.prompter.frame), "the prompter back in its window")
    for _, title in TOOLS:
        window = j.wait_window(lambda t, title=title: t == title, what=f"the {title} window shown again")
        j.expect(window.frame == places[title], f"the {title} window where it was, {places[title]}",
                 f"it is at {window.frame}")
