"""The cues stand clear of the line being read whatever the page: with the cue at the top of the text, "SMILE NOW"
is typed into the nonverbal-cue window and put up over the prompter on a page of long lines that wrap from margin
to margin, a page of short lines and a blank page (support/placement_pages.py) in turn, and F2 starts the show
full screen, the cues come up with it still reading "SMILE NOW", over the prompter's bottom edge, and the line
waiting at the cue shows whole, clear of them."""
from cue_marker import layout
from harness import SCREEN, Rect
from placement_pages import PAGES, show_page

NAME = "show.txt"
CUE = "SMILE NOW"
# The words the line at the cue begins with on each page; none on the blank page.
FIRST_LINE = {"long lines": "The talent reads the", "short lines": "Short line 01", "blank": None}


def windows(j):
    return f"windows {[(w.title, str(w.frame)) for w in j.shown_windows()]}"


def put_cues_up(j):
    """F5 in the edited script, "SMILE NOW" typed into the cue window, and Return: the cues over the prompter
    for the talent."""
    j.focus_window(j.prompter)
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F5")
    cues = j.wait_window("Cues")
    j.settle()
    j.click(cues.rect.x + cues.rect.w // 2, cues.rect.y + cues.rect.h // 2)
    j.wait_keys_in(cues, "the keys in the cue window")
    j.type(CUE)
    j.wait_text(CUE, cues.rect)
    j.key("Return")
    j.wait_until(lambda: (w := j.find_window("Cues")) and w.rect.w >= j.prompter.rect.w - 40,
                 "the cues put up over the prompter, as wide as it", saw=lambda: windows(j))
    j.focus_window(j.prompter)


def run(j):
    j.start_script(NAME, PAGES["short lines"], shows="Short line 01")

    j.step("the cue at the top of the text")
    layout(j, "Top")

    for page, first in FIRST_LINE.items():
        j.step(f"{page}: F2 starts the show full screen, the cues with it, clear of the line at the cue")
        j.focus_window(j.prompter)
        show_page(j, PAGES[page])
        put_cues_up(j)
        j.wait_keys_in(j.prompter, "the keys back in the prompter")
        j.key("ctrl+Home")
        j.settle()
        j.key("F2")
        j.wait_window(f"{NAME} - Scrolling (paused)")
        if not SCREEN.inside(j.prompter.frame):
            j.key("Tab")
        j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter over the whole screen")
        cues = j.wait_until(lambda: j.find_window("Cues"), "the cue window up with the show",
                            saw=lambda: windows(j))
        j.wait_text(CUE, cues.rect)
        j.save_shot(page.replace(" ", "-"))
        j.expect(cues.frame.bottom >= SCREEN.bottom - 200, f"the cues over the prompter's bottom edge on {page}",
                 f"the cue window stands at {cues.frame}")
        if first is not None:
            line = j.wait_text(first, Rect(0, 0, SCREEN.w, SCREEN.h // 3))
            j.expect(not cues.frame.intersects(line), f"the cues clear of the line being read at {line} on {page}",
                     f"the cue window stands at {cues.frame}")
        j.key("Escape")
        j.wait_window(lambda t: "Scrolling" not in t and NAME in t, what="the prompter editing again")
        j.settle()
