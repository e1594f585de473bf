"""Files dragged from a file manager onto the prompter open as the files they are, as when the desktop opens
them: each drop offers the files' addresses ("text/uri-list", and the same addresses as text), and none of
that text is ever typed into the script. In turn, with first.txt open: a script dropped opens in its place; a
Word document dropped after typing is refused with its message at once, before any save question; a script
dropped then asks the save question first, Escape (Cancel) keeps the typed script open with
the file as it was and no message after it repeating what Cancel did, and the same drop answered Don't Save
opens the dropped script; two scripts dropped together open the first, a message naming the second as not
opened (one script opens at a time); a queue opens its first script; a picture takes its place in the script on the prompter; a piece of music plays, named by the media queue; two files
dropped together (a script and a sound) both open, the script in the prompter and the sound in the media
queue; and a script dropped while the text scrolls waits, named in the prompter's title, and opens when
Escape stops the show."""
import subprocess

from drag_source import drop_files
from harness import Rect
from live_scroll import prompt_paused_in_window
from queues import queue_file
from questions import answer_save_question, close_message

FIRST = "First script on the prompter.\n"


def script(j, name, words):
    path = j.home / name
    path.write_bytes(f"{words}\n".encode())
    return path


def picture(j, name, colour):
    """A picture of one strong colour, which the script's black on white never shows."""
    from PIL import Image
    path = j.home / name
    Image.new("RGB", (400, 300), colour).save(path)
    return path


def sound(j, name):
    path = j.home / name
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=44100:duration=60", str(path)], check=True)
    return path


RED = (230, 20, 20)


def share(j, colour):
    """How much of the prompter shows the colour."""
    r = j.prompter.rect
    small = j.shot(Rect(r.x, r.y + 30, r.w, r.h - 30)).resize((r.w // 4, (r.h - 30) // 4))
    near = sum(1 for p in small.getdata() if all(abs(a - b) < 60 for a, b in zip(p, colour)))
    return near / (small.width * small.height)


def drop_on_prompter(j, *paths):
    spot = j.text_rect(width=600, height=200).center
    result = drop_files(j, *spot, paths)
    j.expect(result.accepted and result.finished, "the prompter to accept the files and take the drop",
             repr(result))
    return result


def title_is(j, name, what):
    j.wait_until(lambda: j.prompter.title == name, what, saw=lambda: j.prompter.title)


def no_addresses_typed(j):
    said = j.screen_text(j.text_rect(height=400))
    j.expect("file:/" not in said and "/home/" not in said, "no address typed into the script", said)


def a_script(j, s):
    drop_on_prompter(j, s["plain"])
    title_is(j, "plain.txt", "plain.txt opened in the script's place")
    j.wait_text("Dropped plain script.", j.text_rect())
    no_addresses_typed(j)


def a_word_document(j, s):
    j.key("ctrl+End")
    j.type("Typed.")
    j.wait_text("Typed.", j.text_rect())
    drop_on_prompter(j, s["word"])
    # Refused at once: no save question comes first, for nothing would be replaced.
    close_message(j, "Word document", names=["Letter.docx"])
    j.expect(j.prompter.title == "plain.txt", "plain.txt still open", j.prompter.title)
    j.wait_text("Typed.", j.text_rect())


def a_changed_script(j, s):
    known = {w.xid for w in j.shown_windows()}
    drop_on_prompter(j, s["other"])
    answer_save_question(j, "Escape", "plain.txt")
    # Cancel said all: no message comes after it to say again what it did.
    j.settle()
    j.expect(not [w for w in j.shown_windows() if w.xid not in known], "no message after Cancel", j.describe)
    j.expect(j.prompter.title == "plain.txt", "Cancel to keep plain.txt open", j.prompter.title)
    j.wait_text("Typed.", j.text_rect())
    j.expect_bytes(s["plain"], b"Dropped plain script.\n")
    no_addresses_typed(j)
    drop_on_prompter(j, s["other"])
    answer_save_question(j, "ctrl+d", "plain.txt")
    title_is(j, "other.txt", "Don't Save to open other.txt")
    j.wait_text("Another dropped script.", j.text_rect())
    j.expect_bytes(s["plain"], b"Dropped plain script.\n")


def two_scripts(j, s):
    drop_on_prompter(j, s["plain"], s["two"])
    close_message(j, "One script opens at a time", names=["two.txt"])
    title_is(j, "plain.txt", "the first of the two, plain.txt, opened")
    j.wait_text("Dropped plain script.", j.text_rect())


def a_queue(j, s):
    drop_on_prompter(j, s["queue"])
    j.wait_until(lambda: j.prompter.title.startswith("one.txt"), "the queue's first script opened",
                 saw=lambda: j.prompter.title)
    j.wait_text("Queue script one.", j.text_rect())


def a_picture(j, s):
    drop_on_prompter(j, s["picture"])
    j.wait_until(lambda: share(j, RED) > 0.03, "the picture drawn in the prompter",
                 saw=lambda: f"{share(j, RED):.1%} of the prompter red")
    j.expect(j.prompter.title.startswith("one.txt"), "the script still open", j.prompter.title)


def media_queue(j):
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.menu("Windows", "Media Queue")
    queue = j.wait_window("Media Queue")
    j.settle()
    return queue


def music(j, s):
    queue = media_queue(j)
    drop_on_prompter(j, s["music"])
    j.wait_until(lambda: j.shows_text("Now playing - tone.wav", queue.rect), "the media queue to play tone.wav",
                 saw=lambda: j.screen_text(queue.rect))


def two_files(j, s):
    queue = j.wait_window("Media Queue")
    drop_on_prompter(j, s["two"], s["music2"])
    title_is(j, "two.txt", "two.txt opened")
    # Read beside the media queue, which stands over the start of the line.
    t = j.text_rect()
    j.wait_text("files.", Rect(queue.frame.right + 4, t.y, 900, t.h))
    j.wait_until(lambda: j.shows_text("chime.wav", queue.rect), "the media queue to list chime.wav",
                 saw=lambda: j.screen_text(queue.rect))


def during_a_show(j, s):
    prompt_paused_in_window(j, "two.txt")
    j.key("space")
    j.wait_window("two.txt - Scrolling")
    drop_on_prompter(j, s["late"])
    waits = " - opens when the show stops: late.txt"
    j.wait_until(lambda: j.prompter.title.startswith("two.txt - Scrolling") and j.prompter.title.endswith(waits),
                 "the title to name late.txt as waiting", saw=lambda: j.prompter.title)
    j.save_shot("waiting")
    # Escape closes the media queue standing over the prompter first, and then stops the show.
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("Escape")
    scrolling = lambda: j.prompter.title.startswith("two.txt - Scrolling")
    j.wait_until(lambda: not j.find_window("Media Queue") or not scrolling(), "Escape to be taken")
    if scrolling():
        j.wait_keys_in(j.prompter, "the keys in the prompter")
        j.key("Escape")
    title_is(j, "late.txt", "late.txt opened once the show stopped")
    j.wait_text("Dropped during the show.", j.text_rect())


ROWS = [
    ("a script", a_script),
    ("a Word document after typing: refused before any question", a_word_document),
    ("a script after typing: Cancel keeps it, Don't Save opens", a_changed_script),
    ("two scripts together: the first opens, the second is named", two_scripts),
    ("a queue", a_queue),
    ("a picture", a_picture),
    ("music", music),
    ("two files", two_files),
    ("a script during a show", during_a_show),
]


def run(j):
    one = script(j, "one.txt", "Queue script one.")
    s = {
        "plain": script(j, "plain.txt", "Dropped plain script."),
        "other": script(j, "other.txt", "Another dropped script."),
        "word": j.home / "Letter.docx",
        "queue": j.home / "rundown.queue",
        "picture": picture(j, "red.png", RED),
        "music": sound(j, "tone.wav"),
        "music2": sound(j, "chime.wav"),
        "two": script(j, "two.txt", "Second of two files."),
        "late": script(j, "late.txt", "Dropped during the show."),
    }
    s["word"].write_bytes(b"PK\x03\x04\x14\x00\x06\x00[Content_Types].xml" + bytes(range(256)) * 8)
    queue_file(s["queue"], [one, script(j, "two-of-queue.txt", "Queue script two.")])
    first = j.start_script("first.txt", FIRST, shows="First script on the prompter.")
    for name, row in ROWS:
        j.step(f"drop {name}")
        row(j, s)
        j.save_shot(name.split(":")[0].replace(" ", "-"))
    j.expect_bytes(first, FIRST.encode())
