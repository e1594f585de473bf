"""A link that fails during a show neither stops the talent's text nor moves the show, and its message waits
for the operator rather than standing over the talent's text: a queue of three scripts, the second holding a
sound link (a sound's name the link's command does not take) that fires when the reading position reaches
it. Prompted full screen, the first script runs through to the second; when the link fires, the prompter's
title names its message, in words, not as the raw command line, no window comes up over the text, and the
text goes on moving with the second script on air. Escape stops the show: the message then comes up, and
Return closes it."""
import struct
import zlib

from harness import SCREEN, numbered_script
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

    j.step("the link fires: its message named in the title, in words, the text moving on")
    j.wait_until(lambda: "beep2" in j.prompter.title, "the title to name the link's message", timeout=60,
                 saw=lambda: f"the title reads {j.prompter.title!r}")
    said = j.prompter.title.split("Scrolling", 1)[-1]
    j.save_shot("message")
    j.expect("PlaySound" not in said and "Unknown parameter" not in said,
             "the message in words, not the link's command line", f"it reads: {said}")
    j.expect("beep2" in said, "the message to name the sound", f"it reads: {said}")
    up = [w for w in j.shown_windows() if w.xid not in known]
    j.expect(not up, "no window over the talent's text", lambda: f"up: {up}")
    j.expect(moving(j, SCREEN), "the talent's text moving", "it stood still")
    j.expect(on_air("Bravo.txt")(j.prompter.title), "the second script on air",
             lambda: f"the title reads {j.prompter.title!r}")

    j.step("Escape stops the show: the message comes up, and Return closes it")
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    box = j.question("did nothing", "sound file")
    j.key("Return")
    j.wait_closed(box, "Return to close the message")
    j.save_shot("after")
