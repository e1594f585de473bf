"""Links made in Windows > Hypertext do what they say and are kept: news.txt opened, the word "WAVE" on its
sixth line double-clicked in the prompter, Windows > Hypertext opens on that word; its Type pop-up set to
Message, its Activation to Reading Position, "LOOK UP NOW" typed as its parameter, the Start and End fields
reading the word's first and last character, Add Link makes "Link 1 of 1". The word "TAP" of the tenth line
double-clicked and taken with Use Selection, Activation set to Click and "NOW SMILE" typed, Add Link makes
"Link 2 of 2". The quick save (Ctrl+Shift+S) leaves news.txt as it was and writes beside it news.txt.rsrc,
which holds the two links (each a message, over its word's characters, fired at the reading position and on
a click) and their texts. Prompted (F2, Space), nothing shows while the text waits at its top; once the
reading position reaches "WAVE", its message comes up in a window of its own, "Hypertext Popup Message",
with line 6 near the top of the screen. Paused (Space), a click on "TAP" shows "NOW SMILE" there. Quit and
started again on news.txt, the same prompting brings the first message again: the links were read back."""
import struct

from harness import SCREEN, Rect
from side_resources import resources

WORD, CLICKED = "WAVE", "TAP"
MESSAGE, CLICK_MESSAGE = "LOOK UP NOW", "NOW SMILE"
LINES = [f"Line {n:03d} of the news" for n in range(1, 41)]
LINES[5] = f"Line 006 {WORD} to camera"
LINES[9] = f"Line 010 {CLICKED} for a smile"
SCRIPT = ("\n".join(LINES) + "\n").encode()
FIRST = SCRIPT.index(WORD.encode())
LAST = FIRST + len(WORD) - 1
CLICK_FIRST = SCRIPT.index(CLICKED.encode())
CLICK_LAST = CLICK_FIRST + len(CLICKED) - 1

# Items of the hypertext window: top, left, bottom, right in its content.
START_FIELD = (10, 52, 26, 112)
END_FIELD = (10, 158, 26, 218)
TYPE_POPUP = (86, 62, 106, 218)
ACTIVATION_POPUP = (86, 288, 106, 398)
PARAMETER_FIELD = (116, 84, 132, 326)
ADD_LINK = (166, 10, 186, 150)
USE_SELECTION = (8, 228, 28, 398)
LINK_NUMBER = (62, 298, 78, 328)
LINK_COUNT = (62, 348, 78, 378)

MESSAGE_LINK = 3        # the link types' "Message"
ON_CLICK, AT_READING_POSITION = 0, 2  # the activations' "Click" and "Reading Position"
POPUP_TITLE = "Hypertext Popup Message"


def stored_links(side):
    """The links a side file holds: (type, activation, start, end, has text) each, and the texts in order;
    None when it holds no link list."""
    found = resources(side) or {}
    block = found.get(("HyTx", 128))
    if block is None or block[:8] != b"HyTx0001":
        return None
    at = 8
    (styles,) = struct.unpack_from(">I", block, at)
    at += 4 + 12 * styles
    (includes,) = struct.unpack_from(">I", block, at)
    at += 4 + 16 * includes
    (count,) = struct.unpack_from(">I", block, at)
    at += 4
    if len(block) != at + 32 * count:
        return None
    links = []
    for k in range(count):
        kind, activation, start, end = struct.unpack_from(">HHii", block, at + 32 * k)
        (text,) = struct.unpack_from(">I", block, at + 32 * k + 28)
        links.append((kind, activation, start, end, text != 0))
    texts = [found[key] for key in sorted(k for k in found if k[0] == "HyDt")]
    return links, texts


def message_fires(j, script, label, pause=False):
    """Prompts the script: paused at its top no message shows; started, the message comes up once the
    reading position reaches the linked word. With `pause`, Space pauses the text as soon as the message is
    seen, before it is read: the lines under the word stay on the screen however busy the machine."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{script.name} - Scrolling (paused)")
    j.settle()
    j.expect(j.find_window(POPUP_TITLE) is None, f"no message while the text waits at its top ({label})",
             j.describe)
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{script.name} - Scrolling")
    shown = j.wait_window(POPUP_TITLE, timeout=60, what=f"the link's message to come up ({label})")
    # The text as it stood when the message came up: the lines above the word gone by, the word near the top.
    left = Rect(0, 0, SCREEN.w // 2, SCREEN.h)
    at_once = j.shot(left)
    if pause:
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("space")
        j.wait_window(f"{script.name} - Scrolling (paused)")
    j.wait_text(MESSAGE, shown.rect)
    numbers = j.line_numbers(left, at_once)
    j.expect(numbers and 5 <= numbers[0] <= 12,
             "the message up once the reading position reached line 6, not before (the top line 5 to 12)",
             f"the prompter's lines then: {numbers}")
    j.save_shot(f"message-{label}")


def run(j):
    script = j.start_script("news.txt", SCRIPT, shows="Line 001 of the news")

    j.step("double-click the word and open Windows > Hypertext on it")
    word = j.wait_text(WORD, j.prompter.rect)
    j.click(*word.center, count=2)
    j.settle()
    j.menu("Windows", "Hypertext")
    window = j.wait_window("Hypertext")
    j.settle()

    j.step("a message at the reading position, saved as a link")
    popup = j.open_popup(*window.item_center(TYPE_POPUP), "the link types")
    j.choose("Message", popup)
    popup = j.open_popup(*window.item_center(ACTIVATION_POPUP), "the activations")
    j.choose("Reading Position", popup)
    j.click(*window.item_center(PARAMETER_FIELD))
    j.key("ctrl+a")
    j.type(MESSAGE)
    j.wait_text(MESSAGE, window.rect)
    # The range fields read once the focus has left them (the Start field opens with its number selected).
    j.wait_item_text(window, START_FIELD, str(FIRST))
    j.wait_item_text(window, END_FIELD, str(LAST))
    j.click(*window.item_center(ADD_LINK))
    j.wait_item_text(window, LINK_NUMBER, "1")
    j.wait_item_text(window, LINK_COUNT, "1")

    j.step("a second word double-clicked, taken with Use Selection: a message on a click")
    tap = j.wait_text(CLICKED, j.prompter.rect)
    j.click(*tap.center, count=2)
    j.settle()
    j.click(*window.item_center(USE_SELECTION))
    popup = j.open_popup(*window.item_center(ACTIVATION_POPUP), "the activations")
    j.choose("Click", popup)
    j.click(*window.item_center(PARAMETER_FIELD))
    j.key("ctrl+a")
    j.type(CLICK_MESSAGE)
    j.wait_text(CLICK_MESSAGE, window.rect)
    j.wait_item_text(window, START_FIELD, str(CLICK_FIRST))
    j.wait_item_text(window, END_FIELD, str(CLICK_LAST))
    j.click(*window.item_center(ADD_LINK))
    j.wait_item_text(window, LINK_NUMBER, "2")
    j.wait_item_text(window, LINK_COUNT, "2")
    j.save_shot("links-made")
    j.key("ctrl+w")
    j.wait_no_window("Hypertext")

    j.step("quick save: the link beside the script")
    side = script.parent / "news.txt.rsrc"
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+shift+s")
    want = ([(MESSAGE_LINK, AT_READING_POSITION, FIRST, LAST, True),
             (MESSAGE_LINK, ON_CLICK, CLICK_FIRST, CLICK_LAST, True)], [MESSAGE.encode(), CLICK_MESSAGE.encode()])
    j.wait_file(side, lambda b: stored_links(b) == want, what=f"news.txt.rsrc to hold the two links {want}")
    j.expect_bytes(script, SCRIPT, "news.txt as it was")

    j.step("prompted, the message comes up when the reading position reaches the word")
    message_fires(j, script, "made", pause=True)

    j.step("paused, a click on the second word brings its message up")
    j.settle()
    tap = j.wait_text(CLICKED, Rect(0, 0, SCREEN.w // 2, SCREEN.h))
    j.click(*tap.center)
    j.wait_text(CLICK_MESSAGE, j.find_window(POPUP_TITLE).rect)
    j.save_shot("clicked")

    j.step("quit and start again: the link read back does the same")
    j.key("Escape")
    j.wait_window(lambda t: t == script.name)
    # Out of full screen the window is framed anew: the keys reach it once it has them again.
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title=script.name)
    j.wait_text("Line 001 of the news", j.prompter.rect)
    message_fires(j, script, "reopened")
