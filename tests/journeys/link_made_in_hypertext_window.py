"""A link made in Windows > Hypertext does what it says and is kept: news.txt opened, the word "WAVE" on its
sixth line double-clicked in the prompter, Windows > Hypertext opens on that word (its Start and End fields
read the word's first and last character); the link's Type pop-up set to Message, its Activation to Reading
Position, "LOOK UP NOW" typed as its parameter and Add Link clicked: the window counts "Link 1 of 1". The
quick save (Ctrl+Shift+S) leaves news.txt as it was and writes beside it news.txt.rsrc, which holds the one
link (a message fired at the reading position, over the word's characters) and its parameter text. Prompted
(F2, Space), nothing shows while the text waits at its top; once the reading position reaches the word, the
message comes up in its own window, "Hypertext Popup Message", reading "LOOK UP NOW". Quit and started again
on news.txt, the same prompting brings the same message: the link was read back from beside the script."""
import struct

from harness import SCREEN, Rect
from side_resources import resources

WORD = "WAVE"
MESSAGE = "LOOK UP NOW"
LINES = [f"Line {n:03d} of the news" for n in range(1, 41)]
LINES[5] = f"Line 006 {WORD} to camera"
SCRIPT = ("\n".join(LINES) + "\n").encode()
FIRST = SCRIPT.index(WORD.encode())
LAST = FIRST + len(WORD) - 1

# Items of the hypertext window: top, left, bottom, right in its content.
START_FIELD = (10, 52, 26, 112)
END_FIELD = (10, 158, 26, 218)
TYPE_POPUP = (86, 62, 106, 218)
ACTIVATION_POPUP = (86, 300, 106, 386)
PARAMETER_FIELD = (116, 84, 132, 314)
ADD_LINK = (166, 10, 186, 150)
LINK_NUMBER = (62, 286, 78, 316)
LINK_COUNT = (62, 336, 78, 366)

MESSAGE_LINK = 3        # the link types' "Message"
AT_READING_POSITION = 2  # the activations' "Reading Position"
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


def message_fires(j, script, label):
    """Prompts the script: paused at its top no message shows; started, the message comes up once the
    reading position reaches the linked word."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{script.name} - Scrolling (paused)")
    j.settle()
    j.expect(j.find_window(POPUP_TITLE) is None, f"no message while the text waits at its top ({label})",
             j.describe)
    j.key("space")
    j.wait_window(lambda t: t == f"{script.name} - Scrolling")
    shown = j.wait_window(POPUP_TITLE, timeout=60, what=f"the link's message to come up ({label})")
    # The text as it stood when the message came up: the lines above the word gone by, the word near the top.
    left = Rect(0, 0, SCREEN.w // 2, SCREEN.h)
    at_once = j.shot(left)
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
    j.save_shot("link-made")
    j.key("ctrl+w")
    j.wait_no_window("Hypertext")

    j.step("quick save: the link beside the script")
    side = script.parent / "news.txt.rsrc"
    j.wait_keys_in(j.prompter, "the keys back in the prompter")
    j.key("ctrl+shift+s")
    want = ([(MESSAGE_LINK, AT_READING_POSITION, FIRST, LAST, True)], [MESSAGE.encode()])
    j.wait_file(side, lambda b: stored_links(b) == want,
                what=f"news.txt.rsrc to hold the one link {want}, as {side} read back: ")
    j.expect_bytes(script, SCRIPT, "news.txt as it was")

    j.step("prompted, the message comes up when the reading position reaches the word")
    message_fires(j, script, "made")

    j.step("quit and start again: the link read back does the same")
    j.key("Escape")
    j.wait_window(lambda t: t == script.name)
    j.key("ctrl+q")
    j.wait_exit()
    j.start(script, wait_title=script.name)
    j.wait_text("Line 001 of the news", j.prompter.rect)
    message_fires(j, script, "reopened")
