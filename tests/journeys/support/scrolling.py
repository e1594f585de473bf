"""Measuring the prompter's scrolling from screenshots: how far the text has moved between two pictures, how
fast it moves, and whether it holds still. The measures compare pictures, not words: a script whose stretches
look alike can fool them, and `uneven_script` gives one whose do not."""
import random
import select
import time

from PIL import Image, ImageChops, ImageStat
from Xlib import X, Xatom, display as xdisplay

from harness import SCREEN, Rect


def uneven_script(count):
    """`count` lines "Line 001 …" of uneven lengths in no repeating order, so that a stretch of the screen
    matches one place of the script."""
    words = "alpha bravo charlie delta echo foxtrot golf hotel india juliet".split()
    rng = random.Random(2024)
    lines = (f"Line {i:03d} " + " ".join(rng.sample(words, rng.randint(1, 4))) for i in range(1, count + 1))
    return "".join(line + "\n" for line in lines)


def moved_up(before, after, largest=600):
    """How many pixels the picture `after` shows the text of `before` moved up (negative: down)."""
    a = before.convert("L").resize((64, before.height))
    b = after.convert("L").resize((64, after.height))
    w, h = a.size
    best = None
    for d in range(-largest, largest + 1):
        top = max(0, d)
        bottom = h + min(0, d)
        diff = ImageChops.difference(a.crop((0, top, w, bottom)), b.crop((0, top - d, w, bottom - d)))
        score = ImageStat.Stat(diff).mean[0]
        if best is None or score < best[1]:
            best = (d, score)
    return best[0]


def pace(j, seconds=1.0, rect=SCREEN):
    """Pixels a second the text moves up the screen (negative: down), over about `seconds` of the X server's
    clock: a busy machine that delays this process between its two pictures does not change the figure.
    `rect` is where on the display the text is watched (another monitor's, say)."""
    clock = _ServerClock(j)
    try:
        before, t0 = clock.shot(rect)
        start = time.monotonic()
        j.wait_until(lambda: time.monotonic() - start >= seconds, "time to pass")
        after, t1 = clock.shot(rect)
    finally:
        clock.close()
    return moved_up(before, after, min(600, rect.h // 2)) / _server_span(t0, t1)


def settled_pace(j, what, ok=lambda v: True, rect=SCREEN):
    """The pace once two measurements in a row agree (a change of speed may take a moment), and that
    satisfies `ok`; the journey fails with `what` when none does."""
    seen = []

    def steady():
        seen.append(pace(j, rect=rect))
        a, b = seen[-2:] if len(seen) > 1 else (None, None)
        if a is None or abs(a - b) > max(6.0, 0.12 * max(abs(a), abs(b))):
            return None
        return [(a + b) / 2] if ok((a + b) / 2) else None

    value = j.wait_until(steady, what, timeout=60, saw=lambda: "paces " + ", ".join(f"{v:.0f}" for v in seen))
    print(f"  {j.step_name}: {value[0]:.0f} pixels a second")
    return value[0]


class _ServerClock:
    """Screenshots stamped with the X server's own clock: a property change on a window of its own goes to the
    server in the same write as the request for the picture, and the server, taking them in turn, stamps the
    change in milliseconds just before it takes the picture. A busy machine delays this process's requests
    and replies, not the stamp."""

    def __init__(self, j):
        self.dpy = xdisplay.Display(j.display)
        self.root = self.dpy.screen().root
        self.window = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                              X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.name = self.dpy.intern_atom("_JOURNEY_SHOT_TIME")

    def close(self):
        try:
            self.window.destroy()
            self.dpy.close()
        except Exception:
            pass

    def shot(self, rect):
        """The picture of `rect` in grey, narrowed to 64 columns, and the server's time of it in seconds."""
        self.window.change_property(self.name, Xatom.STRING, 8, b"t")
        raw = self.root.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        stamp = self._stamp()
        picture = Image.frombytes("RGB", (rect.w, rect.h), raw.data, "raw", "BGRX").convert("L")
        return picture.resize((64, rect.h)), stamp

    def _stamp(self):
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if not self.dpy.pending_events():
                select.select([self.dpy.fileno()], [], [], 0.2)
                if not self.dpy.pending_events():
                    continue
            ev = self.dpy.next_event()
            if ev.type == X.PropertyNotify and ev.window.id == self.window.id:
                return ev.time / 1000.0
        raise RuntimeError("the X server did not stamp the screenshot")


def screen_speed(j, seconds=5.0, every=0.2, fastest=400, rect=None):
    """Pixels a second the text moves up the screen, measured on the X server's clock: a screenshot every
    `every` seconds for `seconds`, the text followed from each to the next (at most `fastest` pixels a second
    is looked for), and the speed the median of the speeds between pictures at least half the time apart, so
    that a picture taken while the program waited for the processor moves the figure little."""
    clock = _ServerClock(j)
    # The left half of the screen (or of `rect`, another monitor's, say), where every line of the script has
    # words: half the bytes to fetch.
    area = rect or SCREEN
    rect = Rect(area.x, area.y, area.w // 2, area.h)
    try:
        shots = []
        end = time.monotonic() + seconds
        while True:
            shots.append(clock.shot(rect))
            if time.monotonic() >= end:
                break
            time.sleep(every)
    finally:
        clock.close()
    places, times = [0], [shots[0][1]]
    for (before, t0), (after, t1) in zip(shots, shots[1:]):
        span = _server_span(t0, t1)
        largest = int(span * fastest) + 8
        places.append(places[-1] + _moved_up_within(before, after, largest))
        times.append(times[-1] + span)
    half = (times[-1] - times[0]) / 2
    speeds = sorted((places[k] - places[i]) / (times[k] - times[i]) for i in range(len(times))
                    for k in range(i + 1, len(times)) if times[k] - times[i] >= half)
    speed = speeds[len(speeds) // 2]
    print(f"  {j.step_name}: {speed:.1f} pixels a second over {times[-1] - times[0]:.2f} s of the X server's "
          f"clock ({len(shots)} pictures)")
    return speed


def _server_span(t0, t1):
    """The seconds from one time of the X server's clock to a later one (the clock wraps round)."""
    return (t1 - t0) % 4294967.296


def _moved_up_within(a, b, largest):
    """moved_up for pictures already grey and narrowed, looking no further than `largest` pixels."""
    w, h = a.size
    largest = min(largest, h // 2)
    best = None
    for d in range(-largest, largest + 1):
        top = max(0, d)
        bottom = h + min(0, d)
        diff = ImageChops.difference(a.crop((0, top, w, bottom)), b.crop((0, top - d, w, bottom - d)))
        score = ImageStat.Stat(diff).mean[0]
        if best is None or score < best[1]:
            best = (d, score)
    return best[0]


def holds_still(j, rect, seconds):
    """Whether the display shows the same picture in `rect` (on any monitor) for `seconds` on end."""
    first = j.display_shot(rect)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ImageChops.difference(first, j.display_shot(rect)).getbbox():
            return False
        time.sleep(0.05)
    return True


def scroll_full_screen(j, name):
    """F2 with the keys in the prompter: the script `name` fills the screen, waiting paused; Space starts it."""
    j.wait_keys_in(j.prompter, "the keys in the prompter")
    j.key("F2")
    j.wait_window(f"{name} - Scrolling (paused)")
    j.wait_until(lambda: SCREEN.inside(j.prompter.frame), "the prompter to cover the whole screen")
    j.wait_keys_in(j.prompter, "the keys in the full-screen prompter")
    j.key("space")
    j.wait_window(lambda t: t == f"{name} - Scrolling")
