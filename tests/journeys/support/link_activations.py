"""Links fired on air by their own activation rather than a click: each link of `LINKS` pauses or starts the
text (a Pause link, "toggle"), the one work the talent's screen and the prompter's title both show, and fires
by what its row says: coming into view as the text scrolls, the reading position reaching it, or the pointer
put on it. `run(j, road)` prompts the script by one road of `ROADS` (in the prompter's window, full screen, or
second in a queue, full screen) and, the pointer kept off the text, checks each link in turn: the text goes on
untouched until the link's own moment, and then it pauses or starts, the show going on with the script on air.

The script's links are ones the operator let run before (their mark in the trusted links' list), so that no
question stands between a link and its work."""
import struct
import zlib

from harness import numbered_script
from link_files import link_list, side_file
from live_scroll import prompt, prompt_paused_in_window
from queues import on_air, queue_file

PAUSE = 25
SCROLLED_INTO_VIEW, POINTED_AT, READING_POSITION = 3, 1, 2
NAME = "links.txt"

# Each link: its activation, the word that carries it, its line, and what the show does when it fires. The
# rows run in turn: the first comes into view below the screen's last line and pauses the text, the second
# stands above it and starts the text again once pointed at, the third, far below, pauses it when read.
LINKS = [
    ("comes into view", SCROLLED_INTO_VIEW, "SEEN", 18, True),
    ("pointed at", POINTED_AT, "POINT", 9, False),
    ("at the reading position", READING_POSITION, "READ", 22, True),
]

ROADS = ("window", "full screen", "queue")


def fingerprint(links, texts):
    """What the program keeps of a script's links the operator let run (a line of its trusted links' list)."""
    whole = bytearray(links)
    for text in texts:
        whole += struct.pack(">I", len(text)) + text
    fnv = 0xcbf29ce484222325
    for c in whole:
        fnv = ((fnv ^ c) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return f"{len(whole):x}-{zlib.crc32(bytes(whole)) & 0xFFFFFFFF:08x}-{fnv:016x}"


def write_script(j):
    """links.txt of numbered lines, each link's word ending its line, the links beside it and trusted."""
    lines = numbered_script(60, "of the show").splitlines()
    for _, _, word, line, _ in LINKS:
        lines[line - 1] += f" {word}"
    text = ("\n".join(lines) + "\n").encode()
    links, texts = [], []
    # Stored in the order of the text, as the program keeps them.
    for _, activation, word, _, _ in sorted(LINKS, key=lambda row: row[3]):
        first = text.index(b" " + word.encode() + b"\n") + 1
        links.append((PAUSE, first, first + len(word) - 1, activation))
        texts.append(b"toggle")
    # Unstyled: the words read alike in the window and full screen.
    stored = link_list(links)
    script = j.home / NAME
    script.write_bytes(text)
    (j.home / (NAME + ".rsrc")).write_bytes(
        side_file([(b"HyTx", 128, stored)] + [(b"HyDt", 128 + k, t) for k, t in enumerate(texts)]))
    trusted = j.home / ".config" / "Orvalis" / "Trusted Links"
    trusted.parent.mkdir(parents=True, exist_ok=True)
    trusted.write_text(fingerprint(stored, texts) + "\n")
    return script


def start_show(j, road, script):
    """The show on air by `road`, the text moving."""
    j.move(2, 2)
    if road == "queue":
        first = j.home / "Opening.txt"
        first.write_text(numbered_script(2, "of the opening"))
        queue_file(j.home / "show.queue", [first, script])
        j.start(j.home / "show.queue", wait_title=on_air("Opening.txt"))
        j.wait_text("Line 001 of the opening", j.prompter.rect)
        prompt(j, "Opening.txt", start=False)
        j.key("space")
        j.wait_window(on_air(NAME), timeout=60)
        return
    j.start(script, wait_title=NAME)
    j.wait_text("Line 001 of the show", j.prompter.rect)
    if road == "window":
        prompt_paused_in_window(j, NAME)
        j.key("space")
        j.wait_window(on_air(NAME, paused=False))
    else:
        prompt(j, NAME)


def run(j, road):
    assert road in ROADS
    script = write_script(j)
    j.step(f"the show on air ({road}), the pointer off the text")
    start_show(j, road, script)
    # The pointer rests at the screen's far right, beside every line's end, over no word.
    right = j.prompter.rect.right - 3
    j.move(right, j.prompter.rect.center[1])
    j.save_shot(f"on-air-{road}")
    for what, activation, word, line, pauses in LINKS:
        j.step(f"the link {what} ({word}, line {line}) {'pauses' if pauses else 'starts'} the text")
        if activation == POINTED_AT:
            j.expect(on_air(NAME, paused=True)(j.prompter.title), "the text paused before the pointer comes",
                     f"the title reads {j.prompter.title!r}")
            spot = j.wait_text(word, j.prompter.rect)
            j.move(*spot.center)
        j.wait_until(lambda: on_air(NAME, paused=pauses)(j.find_window(on_air(NAME)).title),
                     f"the text {'paused' if pauses else 'moving'}, the show on air with {NAME}", timeout=90,
                     saw=lambda: f"the titles: {[w.title for w in j.shown_windows()]}")
        if activation == POINTED_AT:
            j.move(right, spot.center[1])
        if pauses:
            if activation == SCROLLED_INTO_VIEW:
                # Come into view, the link's line stands at the screen's foot, under the strip that says the
                # text is paused: the line above it shows.
                j.wait_text(f"Line {line - 1:03d} of the show", j.prompter.rect)
            else:
                # Read, the link's line has just gone past the top, where the reading position is: the next
                # line shows, and those a few lines above it are gone.
                j.wait_text(f"Line {line + 1:03d} of the show", j.prompter.rect)
                j.expect(not j.shows_text(f"Line {line - 3:03d} of the show", j.prompter.rect),
                         f"the text paused once line {line} was read, not before",
                         lambda: j.screen_text(j.prompter.rect))
            j.save_shot(f"paused-by-{word.lower()}")
            if activation == SCROLLED_INTO_VIEW:
                # Nothing fired the other links on the way: the show waits paused.
                j.settle(quiet=1.0)
                j.expect(on_air(NAME, paused=True)(j.prompter.title), "the text still paused",
                         f"the title reads {j.prompter.title!r}")
    j.step("Escape ends the show: the script as it was on disk")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    j.wait_window(NAME)
    j.expect_bytes(script, script.read_bytes(), f"{NAME} as it was")
    j.check_running()
