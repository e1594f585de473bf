"""Search chosen and typed at once: Windows > Functions, its More button (the second of the buttons under the
list), Search from its pop-up, and "mirror" typed straight away, as the macro help says ("with Search
chosen, type into the box above the list"): the box holds the word and the list the two mirror commands
alone. The keys stay in the functions window: the script behind it, quick-saved, is as it was opened."""
import difflib
import subprocess

from PIL import Image

from harness import Rect

SCRIPT = b"Good evening.\n"


def list_rect(window):
    # The list fills the window between the strip above it and the button bar under it, left of its scroll bar.
    r = window.rect
    return Rect(r.x, r.y + 16, r.w - 15, r.h - 33)


def more_button(window):
    # The bar under the list holds Help, More, Info and Copy, 60 pixels wide each, from the scroll bar's left.
    r = window.rect
    return r.right - 15 - 179, r.bottom - 8


def search_box(window):
    # The search box takes the right end of the strip above the list.
    r = window.rect
    return r.right - 70, r.y + 8


def read_lines(j, rect, scale=4):
    """The lines of a list in a small fixed-width font, read as one block of text."""
    img = j.shot(rect).convert("L")
    img = img.resize((img.width * scale, img.height * scale), Image.LANCZOS)
    path = j.out / "list.png"
    img.save(path)
    out = subprocess.run(["tesseract", str(path), "stdout", "--psm", "6"], capture_output=True, text=True,
                         env={**j.env, "OMP_THREAD_LIMIT": "1"}).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def same_lines(read, want):
    """Whether the lines read are the lines wanted, one for one, but for a letter the reading may get wrong."""
    return len(read) == len(want) and all(difflib.SequenceMatcher(None, a, b).ratio() >= 0.9
                                          for a, b in zip(read, want))


def wait_list(j, window, want, what):
    return j.wait_until(lambda: same_lines(read_lines(j, list_rect(window)), want), what,
                        saw=lambda: f"the list reads {read_lines(j, list_rect(window))}")


def run(j):
    script = j.home / "news.txt"
    script.write_bytes(SCRIPT)
    j.step("open the script and the functions window")
    j.start(script, wait_title="news.txt")
    j.wait_text("Good evening.", j.prompter.rect)
    j.menu("Windows", "Functions")
    functions = j.wait_window("Functions")
    j.wait_until(lambda: same_lines(read_lines(j, list_rect(functions))[:2], ["OpenWindow window",
                                                                            "OpenWindow number"]),
                 "the list to start with the first command's two forms",
                 saw=lambda: f"the list reads {read_lines(j, list_rect(functions))}")

    j.step("choose Search")
    shown = {(p.x, p.y, p.w, p.h) for p in j.popups()}
    j.click(*more_button(functions))
    popup = j.wait_until(lambda: [p for p in j.popups() if (p.x, p.y, p.w, p.h) not in shown],
                         "the More pop-up")[-1]
    j.settle(quiet=0.2)
    spot = j.wait_until(lambda: j.find_text("Search", popup), "Search in the More pop-up",
                        saw=lambda: j.screen_text(popup))
    j.click(*spot.center)
    j.wait_until(lambda: not j.popups(), "the pop-up to close")
    j.settle()

    j.step("type the search")
    j.type("mirror")
    j.settle()
    j.save_shot("typed")
    wait_list(j, functions, ["MirrorVertically switch", "MirrorHorizontally switch"],
              "the two mirror commands alone in the list")

    j.step("close the window, save and quit")
    j.key("ctrl+w")
    j.wait_until(lambda: not functions.viewable, "Ctrl+W to close the functions window")
    j.key("ctrl+shift+s")
    j.key("ctrl+q")
    j.wait_exit()
    j.expect_bytes(script, SCRIPT, "the script as it was opened")
