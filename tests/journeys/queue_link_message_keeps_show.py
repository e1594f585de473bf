"""A link that fails during a show neither stops the talent's text nor moves the show: a queue of three
scripts, the second holding a sound link (a sound's name the link's command does not take) that fires when
the reading position reaches it. Prompted full screen, the first script runs through to the second; when the
link fires its message comes up in words, not as the raw command line, and while it stands the text goes on
moving. Return closes it: the second script is still on air, and it goes on scrolling."""
import struct
import zlib

from harness import SCREEN, Rect, numbered_script
from link_files import link_list, side_file
from queues import on_air, queue_file

PLAY_SOUND = 8
READ_POSITION = 2
SOUND = b"beep2.wav"


def fingerprint(links, texts):
    """What the program remembers of a script's links the operator let run (its trusted links' list)."""
    whole = bytearray(links)
    for text in texts:
        whole += struct.pack(">I", len(text)) + text
    fnv = 0xcbf29ce484222325
    for c in whole:
        fnv = ((fnv ^ c) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return f"{len(whole):x}-{zlib.crc32(bytes(whole)) & 0xFFFFFFFF:08x}-{fnv:016x}"


def moving(j, area):
    """Whether the text in `area` moves within two seconds."""
    before = j.shot(area).tobytes()
    return j.wait_until(lambda: j.shot(area).tobytes() != before, "the text to move", timeout=2.5)


def run(j):
    scripts = []
    for name, count in (("Alpha", 2), ("Bravo", 60), ("Charlie", 40)):
        path = j.home / f"{name}.txt"
        path.write_text(numbered_script(count, f"of the {name.lower()} script"))
        scripts.append(path)
    bravo = scripts[1].read_bytes()
    first = bravo.index(b"Line 012")
    links = link_list([(PLAY_SOUND, first, first + 8)], READ_POSITION)
    (j.home / "Bravo.txt.rsrc").write_bytes(side_file([(b"HyTx", 128, links), (b"HyDt", 128, SOUND)]))
    # The operator let this script's links run before.
    trusted = j.home / ".config" / "Orvalis" / "Trusted Links"
    trusted.parent.mkdir(parents=True, exist_ok=True)
    trusted.write_text(fingerprint(links, [SOUND]) + "\n")
    queue_file(j.home / "show.queue", scripts)

    j.step("the show started: the first script runs through to the second")
    j.start(j.home / "show.queue", wait_title=on_air("Alpha.txt"))
    j.wait_text("Line 001 of the alpha script", j.prompter.rect)
    j.key("F2")
    j.wait_window(on_air("Alpha.txt", paused=True))
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the prompter to have the keys")
    known = {w.xid for w in j.shown_windows()}
    j.key("space")
    j.wait_window(on_air("Bravo.txt"), timeout=60)

    j.step("the link fires: its message in words, the text moving under it")
    box = j.new_window(known, "the link's message")
    j.save_shot("message")
    said = " ".join(j.screen_text(box.rect).split())
    j.expect("PlaySound" not in said and "Unknown parameter" not in said,
             "the message in words, not the link's command line", f"it reads: {said}")
    j.expect("beep2" in said, "the message to name the sound", f"it reads: {said}")
    # The text on the talent's screen below the message.
    area = Rect(SCREEN.x, box.frame.bottom + 10, SCREEN.w, SCREEN.bottom - box.frame.bottom - 20)
    if area.h < 100:
        area = Rect(SCREEN.x, SCREEN.y + 100, SCREEN.w, box.frame.y - SCREEN.y - 110)
    j.expect(moving(j, area), "the talent's text moving while the message stands", "it stood still")
    j.expect(on_air("Bravo.txt")(j.prompter.title), "the second script on air while the message stands",
             lambda: f"the title reads {j.prompter.title!r}")

    j.step("Return closes the message: the show goes on with the same script")
    j.key("Return")
    j.wait_closed(box, "Return to close the message")
    j.settle(quiet=0.2)
    j.expect(on_air("Bravo.txt")(j.prompter.title), "the second script still on air",
             lambda: f"the title reads {j.prompter.title!r}")
    j.wait_text("of the bravo script", SCREEN)
    j.expect(moving(j, SCREEN), "the text still moving", "it stood still")
    j.save_shot("after")
