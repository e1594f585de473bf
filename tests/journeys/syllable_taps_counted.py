"""Timing syllables by tapping to music: in Scroll Control, with Recorded syllable times chosen, Use and
Record Times… opens the Syllable Timing window over the prompting script, which then fills the screen. Its
Music… button chooses the music in a chooser of sounds; with no sound output (the journey's session reaches
no sound server) the prompter's title says the music is not heard, and the window names the music.
Record from the Start counts down, then asks for a tap of Space on each syllable: with each tap the window's
syllable number goes up. The time's label names its unit, ticks until Show Seconds turns it to seconds. The
times tapped are the script's own: a quick save (Ctrl+Shift+S, pressed with the keys in the Syllable Timing
window, which keeps them while it is open) keeps them beside it, one a syllable tapped,
each as far from the one before as the taps were apart (the taps spaced unevenly, half a second to a second
and a half)."""
import math
import re
import struct
import time
import wave

from harness import Rect
from side_resources import resources

# A stored syllable: seven big-endian 32-bit fields, the last its time in ticks from the text's start.
SYLLABLE_BYTES = 28
TAPS = 4
# The least time from each tap to the next, in seconds: uneven, so that evenly spaced times are told apart.
GAPS = [0.5, 1.5, 0.8]
TICKS_PER_SECOND = 60
# How far a stored gap may stand from the gap measured here: the key's way through the X server and the
# program's reading of its time.
GAP_SLACK = 0.25

RECORDED_TIMES = (132, 30, 150, 240)
RECORD_ALL = (26, 184, 44, 375)
STOP = (4, 8, 22, 78)
SHOW_SECONDS = (174, 244, 192, 375)
SYLLABLE = (128, 84, 144, 170)
TIME = (176, 8, 192, 170)
MUSIC = (216, 300, 234, 375)
MUSIC_NAME = (218, 8, 234, 294)


def write_tune(path, seconds=20, rate=8000):
    """A quiet tone as a WAV file."""
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(3000 * math.sin(2 * math.pi * 440 * k / rate)))
                                 for k in range(seconds * rate)))


def item_rect(window, item, pad=2):
    top, left, bottom, right = item
    r = window.rect
    return Rect(r.x + left - pad, r.y + top - pad, right - left + 2 * pad, bottom - top + 2 * pad)


def shown(j, window, item):
    return " ".join(j.block_lines(item_rect(window, item), scale=5))


def number_in(j, window, item):
    """The first whole number the item shows, or None."""
    found = re.search(r"\d+", shown(j, window, item))
    return int(found.group()) if found else None


def run(j):
    write_tune(j.home / "tune.wav")
    j.start_script("song.txt", "cat dog sun hat pen\nred fox ran far\n", shows="cat dog sun")

    j.step("Scroll Control: Use and Record Times…")
    j.menu("Scroll", "Scroll Control…")
    control = j.wait_window("Scroll Control")
    j.click(*control.item_center(RECORDED_TIMES))
    j.answer("Use and Record Times", title="Scroll Control")
    timing = j.wait_window("Syllable Timing")
    j.settle()
    j.save_shot("opened")
    j.wait_until(lambda: "None" in shown(j, timing, MUSIC_NAME), "no music chosen yet",
                 saw=lambda: shown(j, timing, MUSIC_NAME))
    j.wait_until(lambda: "Ticks" in shown(j, timing, TIME), "the time in ticks",
                 saw=lambda: shown(j, timing, TIME))

    j.step("Music…: a chooser of sounds, and the window names the music chosen")
    j.click(*timing.item_center(MUSIC))
    chooser = j.wait_window("Choose music to play")
    j.wait_keys_in(chooser, "the keys in the chooser")
    j.file_dialog(j.home / "tune.wav", title="Choose music to play")

    # The journey's fresh session reaches no sound server: the program says so at once, in the prompter's title
    # while the script is on air (the message itself waits for the show's end), and the music still keeps its
    # time for the taps.
    j.wait_window(lambda t: "This computer has no sound output" in t and "is not heard" in t,
                  what="the prompter's title to say that the music is not heard")
    j.wait_until(lambda: "tune" in shown(j, timing, MUSIC_NAME), "the window to name the music",
                 saw=lambda: shown(j, timing, MUSIC_NAME))
    j.save_shot("music-chosen")

    j.step("Record from the Start: the countdown, then the taps")
    j.click(*timing.item_center(RECORD_ALL))
    j.wait_until(lambda: "tap space" in shown(j, timing, RECORD_ALL).lower(), "the button to say 'Tap Space'",
                 timeout=20, saw=lambda: shown(j, timing, RECORD_ALL))

    j.step("each tap moves the syllable number on")
    # A dotted zero reads as an 8: the first tap's syllable number is not read.
    tapped_at = []
    for tapped in range(TAPS):
        j.key("space")
        tapped_at.append(time.monotonic())
        if tapped:
            j.wait_until(lambda: number_in(j, timing, SYLLABLE) == tapped,
                         f"the window to show syllable {tapped}, just tapped",
                         saw=lambda: shown(j, timing, SYLLABLE))
        if tapped < len(GAPS):
            j.wait_until(lambda: time.monotonic() - tapped_at[-1] >= GAPS[tapped], "the time to the next tap")
    j.save_shot("tapped-four")

    j.step("Stop, then the times in seconds")
    j.click(*timing.item_center(STOP))
    j.wait_until(lambda: "record from the start" in shown(j, timing, RECORD_ALL).lower(),
                 "the button to say 'Record from the Start'", saw=lambda: shown(j, timing, RECORD_ALL))
    j.click(*timing.item_center(SHOW_SECONDS))
    j.wait_until(lambda: "Seconds" in shown(j, timing, TIME), "the time's label to say seconds",
                 saw=lambda: shown(j, timing, TIME))
    j.save_shot("seconds")

    j.step("a quick save keeps the times tapped beside the script")
    # The Syllable Timing window keeps the keys while it is open over the script on air; a command key
    # reaches the menus from it as from any window.
    j.wait_keys_in(timing, "the keys in the Syllable Timing window")
    j.key("ctrl+shift+s")
    side = j.home / "song.txt.rsrc"
    j.wait_file(side, lambda b: tapped_times(b) is not None, what="the syllable times saved beside song.txt")
    times = tapped_times(side.read_bytes())
    j.expect(times[0] >= 0 and all(a < b for a, b in zip(times, times[1:])),
             f"the {TAPS} syllables tapped, each timed later than the one before", f"their times are {times}")
    stored = [(b - a) / TICKS_PER_SECOND for a, b in zip(times, times[1:])]
    measured = [b - a for a, b in zip(tapped_at, tapped_at[1:])]
    print(f"  {j.step_name}: the taps {['%.2f' % m for m in measured]} s apart, stored {stored}")
    j.expect(all(abs(s - m) <= GAP_SLACK for s, m in zip(stored, measured)),
             f"the stored times as far apart as the taps: {['%.2f' % m for m in measured]} s",
             f"they are {['%.2f' % s for s in stored]} s apart")


def tapped_times(data):
    """The times of the first syllables tapped, as the side file stores them; None without them."""
    found = resources(data) or {}
    stored = found.get(("SylA", 128))
    if not stored or len(stored) < TAPS * SYLLABLE_BYTES:
        return None
    return [struct.unpack_from(">7i", stored, k * SYLLABLE_BYTES)[6] for k in range(TAPS)]
