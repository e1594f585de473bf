"""The journey harness: the real program on a virtual X display of its own, with a window manager, driven by
real keys and clicks through the X server, and checked by what the screen shows and what lands on disk.

A journey is a file of this folder with a function `run(j)`; `run.py` starts it with a `Journey` as `j`.
Nothing here calls into the program: windows are found by their titles and places as the window manager
reports them, menus by the words the screen shows (read with OCR), and results by pixels and files.
"""
import ctypes
import collections
import difflib
import hashlib
import os
import re
import shutil
import signal
import subprocess
import time
from pathlib import Path

from PIL import Image, ImageChops
from Xlib import X, Xatom, display as xdisplay, error as xerror

SCREEN_WIDTH = 1600
SCREEN_HEIGHT = 1000
POLL = 0.05
# A sanitized build on a loaded machine starts slowly and draws slowly: waits are generous, never fixed.
DEFAULT_TIMEOUT = 30.0
# The ways the screen is read, cheapest first: (how many times the picture is enlarged, the grey level below
# which its ink is made black, or None to leave it grey).
READINGS = [(1, None), (3, None), (3, 150), (3, 110)]
# Words shorter than this (in pixels, ascenders to descenders) read surer enlarged.
SMALL_TYPE = 24


class JourneyFailure(Exception):
    """What the journey expected and what it saw instead."""

    def __init__(self, expected, saw):
        super().__init__(f"expected: {expected}\n     saw: {saw}")
        self.expected = expected
        self.saw = saw


def _die_with_parent():
    # Children end when the harness ends, however it ends (ctest's time-out kills the harness alone).
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    os.setsid()


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    @property
    def center(self):
        return (self.x + self.w // 2, self.y + self.h // 2)

    def inside(self, other):
        return (self.x >= other.x and self.y >= other.y and self.right <= other.right
                and self.bottom <= other.bottom)

    def intersects(self, other):
        return not (self.right <= other.x or other.right <= self.x or self.bottom <= other.y
                    or other.bottom <= self.y)

    def __eq__(self, other):
        return isinstance(other, Rect) and (self.x, self.y, self.w, self.h) == (other.x, other.y, other.w, other.h)

    def __hash__(self):
        return hash((self.x, self.y, self.w, self.h))

    def __repr__(self):
        return f"{self.w}x{self.h}+{self.x}+{self.y}"


SCREEN = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)

# The windows of the program that may stand on the talent's monitor while the prompter fills it during a show
# on several monitors, by title, each with its reason. Any other window there covers the talent's lines: the
# harness fails the step that leaves one there (`Journey.check_rules`).
ON_TALENT_MONITOR = {
    "Cues": "the nonverbal cues are shown to the talent, at their place on the talent's screen",
}


class Window:
    """A top-level window as the window manager manages it."""

    def __init__(self, journey, xid):
        self.j = journey
        self.xid = xid

    def _x(self):
        return self.j.dpy.create_resource_object("window", self.xid)

    @property
    def title(self):
        try:
            w = self._x()
            name = w.get_full_property(self.j.atom("_NET_WM_NAME"), self.j.atom("UTF8_STRING"))
            if name:
                return name.value.decode("utf-8", "replace")
            return w.get_wm_name() or ""
        except xerror.XError:
            return ""

    @property
    def rect(self):
        """The client area on the screen."""
        w = self._x()
        geo = w.get_geometry()
        pos = w.translate_coords(self.j.root, 0, 0)
        return Rect(-pos.x, -pos.y, geo.width, geo.height)

    @property
    def frame(self):
        """The window with the frame the window manager draws around it."""
        r = self.rect
        ext = self._x().get_full_property(self.j.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        if not ext:
            return r
        left, right, top, bottom = ext.value
        return Rect(r.x - left, r.y - top, r.w + left + right, r.h + top + bottom)

    def item_center(self, item):
        """The screen point at the middle of a dialog item given by its rectangle (top, left, bottom, right) in
        the window's content, as the dialog's resource lays it out."""
        top, left, bottom, right = item
        r = self.rect
        return r.x + (left + right) // 2, r.y + (top + bottom) // 2

    def states(self):
        prop = self._x().get_full_property(self.j.atom("_NET_WM_STATE"), Xatom.ATOM)
        return {self.j.dpy.get_atom_name(a) for a in (prop.value if prop else [])}

    @property
    def viewable(self):
        try:
            return self._x().get_attributes().map_state == X.IsViewable
        except xerror.XError:
            return False

    def __repr__(self):
        try:
            return f"'{self.title}' {self.rect}"
        except xerror.XError:
            return f"(gone {self.xid:#x})"


class Journey:
    def __init__(self, name, program, out_dir, monitors=None):
        self.name = name
        self.program = Path(program).resolve()
        self.out = Path(out_dir) / name
        shutil.rmtree(self.out, ignore_errors=True)
        self.out.mkdir(parents=True)
        self.home = self.out / "home"
        self.home.mkdir()
        self.procs = []
        self.app = None
        self.quit_expected = False
        self.dpy = None
        self.shots = 0
        self.step_name = "start"
        # Whether the step going on says it ends with a question waiting (`step(name, waits=True)`); the
        # questions handed to the journey since its last key or click (their xids); and those found waiting
        # unhanded as a step ended, with that step's name.
        self.step_waits = False
        self.handed = set()
        self.left_waiting = {}
        # The windows that held the keys at a key or a click of the step, or were handed to it: a dialog the
        # step worked in (`check_rules`). And whether the step puts a window over the talent's monitor on
        # purpose (`step(name, over_talent=True)`), so that only its end is looked at for that rule.
        self.worked = set()
        self.step_over_talent = False
        self.monitors = list(monitors or [])
        self._ocr_cache = collections.OrderedDict()
        # The characters given a spare key of their own (see type), and those keys not yet given.
        self._own_keys = {}
        self._spare_keycodes = None
        self.ocr_seconds = 0.0
        self._start_x(monitors)

    # ----- starting and stopping -------------------------------------------------------------------------

    def _spawn(self, args, env=None, log=None):
        out = open(self.out / log, "wb") if log else subprocess.DEVNULL
        # Started in the fresh home, as from a desktop: nothing the program does lands in the source tree.
        p = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                             cwd=self.home, preexec_fn=_die_with_parent)
        self.procs.append(p)
        return p

    def _start_x(self, monitors=None):
        """Starts the virtual display and the window manager; given `monitors` (Rects), the display is as
        large as they are together and has them as its monitors, declared before the window manager starts."""
        read_fd, write_fd = os.pipe()
        width = max(m.right for m in monitors) if monitors else SCREEN_WIDTH
        height = max(m.bottom for m in monitors) if monitors else SCREEN_HEIGHT
        self.display_size = (width, height)
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=_die_with_parent)
        self.procs.append(xvfb)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise JourneyFailure("the virtual display to start", "Xvfb ended")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"),
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_RUNTIME_DIR": str(self.home / "run"),
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            # The X and font libraries keep what they allocate until exit; leaks are the unit tests' job.
            "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0",
            "UBSAN_OPTIONS": "print_stacktrace=1",
        }
        # A run may make the program show its frames without the X server's shared memory, as it must when
        # many displays on one machine have used it all up.
        for name in ("ORVALIS_NO_X11_SHM", "QT_XCB_NO_MITSHM"):
            if os.environ.get(name):
                self.env[name] = os.environ[name]
        (self.home / "run").mkdir(mode=0o700)
        self.dpy = xdisplay.Display(self.display)
        self.root = self.dpy.screen().root
        self._atoms = {}
        if monitors:
            self._declare_monitors(monitors)
        self._spawn(["openbox", "--sm-disable"], env=self.env, log="openbox.txt")
        self.wait_until(lambda: self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"),
                                                            Xatom.WINDOW) is not None,
                        "the window manager to start", timeout=20)

    def start(self, *args, wait_title=None):
        """Starts the program with the given arguments and waits for its prompter window."""
        self.quit_expected = False
        self.app = self._spawn([str(self.program), *map(str, args)], env=self.env, log="program.txt")
        self.prompter = self.wait_window(wait_title or (lambda t: bool(t)), timeout=90,
                                         what="the program's first window")
        # The first drawing: the window has something on it besides its background.
        self.wait_until(lambda: self.app.poll() is not None or len(self.shot(self.prompter.rect).getcolors(
            1 << 16) or []) > 2, "the prompter to be drawn", timeout=60)
        self.check_running()
        return self.prompter

    def start_script(self, name, content, shows=None):
        """Writes a script `name` into the home folder with `content` (bytes, or text written as UTF-8), starts
        the program with it and waits for its title to name it and, given `shows`, for the prompter to show
        that text. Returns the script's path."""
        script = self.home / name
        script.write_bytes(content.encode() if isinstance(content, str) else content)
        self.start(script, wait_title=name)
        if shows is not None:
            self.wait_text(shows, self.prompter.rect)
        return script

    def start_again(self, *args, cwd=None):
        """Starts a second copy of the program on the journey's display, as a user does from a shell in
        `cwd`; it ends with the journey."""
        p = subprocess.Popen([str(self.program.resolve()), *map(str, args)], env=self.env, cwd=cwd,
                             stdout=open(self.out / "second-start.txt", "ab"), stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        self.procs.append(p)
        return p

    def check_running(self):
        if self.app and not self.quit_expected and self.app.poll() is not None:
            log = (self.out / "program.txt").read_text(errors="replace")[-3000:]
            raise JourneyFailure("the program to be running", f"it ended with {self.app.returncode}:\n{log}")

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        self.quit_expected = True
        self.wait_until(lambda: self.app.poll() is not None, "the program to quit", timeout=timeout)
        return self.app.returncode

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        for p in self.procs:
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        self.procs = []

    # ----- waiting ------------------------------------------------------------------------------------------

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT, saw=None):
        """Polls until the predicate answers something true, and returns that; fails with `what` after the
        time-out, saying what `saw` describes (by default the windows on the screen)."""
        end = time.monotonic() + timeout
        while True:
            # A look that starts after the deadline is the last: a slow look (a reading of the screen on a
            # busy machine) that began before it never decides alone that the screen did not change in time.
            last = time.monotonic() > end
            try:
                value = predicate()
            except xerror.XError:
                value = None
            if value:
                return value
            if last:
                raise JourneyFailure(what, saw() if saw else self.describe())
            time.sleep(POLL)

    def settle(self, quiet=0.4, timeout=DEFAULT_TIMEOUT):
        """Waits until the screen has stopped changing for `quiet` seconds. A change no bigger than a caret
        (a blink) does not count as a change."""
        last = None
        since = time.monotonic()
        end = since + timeout
        while time.monotonic() < end:
            img = self.shot().resize((SCREEN_WIDTH // 4, SCREEN_HEIGHT // 4))
            if last is None or not _caret_sized(ImageChops.difference(img, last).getbbox()):
                since = time.monotonic()
            last = img
            if time.monotonic() - since >= quiet:
                return
            time.sleep(POLL)

    # ----- windows ----------------------------------------------------------------------------------------

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.dpy.intern_atom(name)
        return self._atoms[name]

    def windows(self):
        """The managed windows, bottom to top."""
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST_STACKING"), Xatom.WINDOW)
        return [Window(self, xid) for xid in (prop.value if prop else [])]

    def shown_windows(self):
        return [w for w in self.windows() if w.viewable and "_NET_WM_STATE_HIDDEN" not in w.states()]

    def active_window(self):
        prop = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        if not prop or not prop.value[0]:
            return None
        return Window(self, prop.value[0])

    def find_window(self, title):
        match = _title_matcher(title)
        for w in reversed(self.shown_windows()):
            if match(w.title):
                return w
        return None

    def wait_window(self, title, timeout=DEFAULT_TIMEOUT, what=None):
        return self._seen(self.wait_until(lambda: self.find_window(title), what or f"a window titled {title!r}",
                                          timeout=timeout))

    def wait_window_placed(self, title, what=None, timeout=DEFAULT_TIMEOUT):
        """Waits for a window and for it to stand still: a dialog the program places once it is shown may move
        right after it comes up, and a rectangle read before that would miss its contents."""
        last = {}

        def placed():
            window = self.find_window(title)
            if window is None:
                return None
            frame, before = window.frame, last.get("frame")
            last["frame"] = frame
            if frame != before:
                time.sleep(0.15)
                return None
            return window
        return self._seen(self.wait_until(placed, what or f"a window titled {title!r} in its place", timeout=timeout))

    def _seen(self, window):
        """Notes that the journey was handed `window`: a question it has waited for may wait for the next step
        (`check_rules`), until a key or a click goes to it. Returns the window."""
        try:
            if "_NET_WM_STATE_MODAL" in window.states():
                self.handed.add(window.xid)
                self.worked.add(window.xid)
        except xerror.XError:
            pass
        return window

    def wait_no_window(self, title, timeout=DEFAULT_TIMEOUT):
        self.wait_until(lambda: self.find_window(title) is None, f"no window titled {title!r}",
                        timeout=timeout)

    def wait_active(self, window, what, timeout=DEFAULT_TIMEOUT):
        """Waits until the window manager names `window` the active window."""
        def active():
            # Asked once a look: the active window can go between two questions to the window manager.
            current = self.active_window()
            return current is not None and current.xid == window.xid
        self.wait_until(active, what, timeout=timeout)

    def wait_keys_in(self, window, what):
        """Waits until the keyboard's focus is in `window`, as the X server has it: the window manager passes
        it through a window of its own while it takes a frame off a window or puts one back, and a key pressed
        then is lost, though the window may already be named the active one."""
        def holder():
            focus = self.dpy.get_input_focus().focus
            return focus if isinstance(focus, int) else focus.id

        def where():
            held = holder()
            named = next((w for w in self.shown_windows() if w.xid == held), None)
            kind = {0: "nothing", 1: "whatever window is under the pointer"}.get(held)
            return (f"the keys are in {kind or named or hex(held)}, not in {window!r}\n" + self.describe())

        # The keys count as the window's once they have stayed there while its frame stood still: leaving full
        # screen, the window manager puts the frame back after the focus has come home, and passes the focus
        # through its own window again as it does.
        last = {}

        def settled():
            if holder() != window.xid:
                last.clear()
                return False
            frame, before = window.frame, last.get("frame")
            last["frame"] = frame
            if frame != before:
                time.sleep(0.15)
                return False
            return holder() == window.xid

        self.wait_until(settled, what, saw=where)

    def popups(self):
        """Shown windows the window manager does not manage: open menus and pop-up lists."""
        found = []
        for child in self.root.query_tree().children:
            try:
                attrs = child.get_attributes()
                if attrs.override_redirect and attrs.map_state == X.IsViewable:
                    geo = child.get_geometry()
                    if geo.width > 4 and geo.height > 4:
                        found.append(Rect(geo.x, geo.y, geo.width, geo.height))
            except xerror.XError:
                pass
        return found

    def describe(self):
        lines = []
        try:
            active = self.active_window()
            for w in reversed(self.shown_windows()):
                mark = " (active)" if active and active.xid == w.xid else ""
                lines.append(f"  window {w!r}{mark}")
            for r in self.popups():
                lines.append(f"  pop-up {r!r}")
        except xerror.XError as e:
            lines.append(f"  (the display failed: {e})")
        if self.app and self.app.poll() is not None:
            lines.append(f"  the program ended with {self.app.returncode}")
        return "windows, top first:\n" + ("\n".join(lines) or "  none")

    # ----- input ------------------------------------------------------------------------------------------

    def _xdotool(self, *args):
        self.check_running()
        # A key or a click answers the question looked at, or goes past it: it is no longer the step's to wait on.
        self.handed = set()
        self._note_focus()
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)
        self._note_focus()

    def _note_focus(self):
        """Notes the window holding the keys as one the step works in (a click gives them to its window)."""
        try:
            focus = self.dpy.get_input_focus().focus
            self.worked.add(focus if isinstance(focus, int) else focus.id)
        except (xerror.XError, AttributeError):
            pass

    def key(self, *keys):
        """Presses keys in turn, each a chord such as "ctrl+shift+s", "Return", "F2"."""
        self._xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        """Types text as a person does, with Return at each line break."""
        self._keys_for(text)
        for i, line in enumerate(text.split("\n")):
            if i:
                self.key("Return")
            if line:
                self._xdotool("type", "--delay", "20", line)

    def _keys_for(self, text):
        """Gives each character of `text` that no key of the keyboard types a spare key of its own, kept for the
        rest of the journey. Left to itself, xdotool lends a key for each such character and takes it back at
        once: a busy program that reads the key press after that reads another character, or none."""
        wanted = [c for c in dict.fromkeys(text) if ord(c) > 0x7E and c not in self._own_keys]
        if not wanted:
            return
        if self._spare_keycodes is None:
            table = subprocess.run(["xmodmap", "-pke"], env=self.env, capture_output=True, text=True,
                                   check=True).stdout
            self._spare_keycodes = [int(line.split()[1]) for line in table.splitlines()
                                    if line.startswith("keycode") and line.rstrip().endswith("=")]
        for c in wanted:
            if not self._spare_keycodes:
                return
            code, sym = self._spare_keycodes.pop(), f"U{ord(c):04X}"
            subprocess.run(["xmodmap", "-e", f"keycode {code} = {sym} {sym}"], env=self.env, check=True)
            self._own_keys[c] = code

    def move(self, x, y):
        self._xdotool("mousemove", x, y)

    def click(self, x, y, button=1, count=1, modifiers=()):
        for m in modifiers:
            self._xdotool("keydown", m)
        self._xdotool("mousemove", x, y, "sleep", "0.05", "click", "--repeat", count, "--delay", "60", button)
        for m in reversed(modifiers):
            self._xdotool("keyup", m)

    def drag(self, x0, y0, x1, y1, button=1, steps=10):
        self._xdotool("mousemove", x0, y0, "sleep", "0.05", "mousedown", button)
        for i in range(1, steps + 1):
            self._xdotool("mousemove", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps, "sleep",
                          "0.02")
        self._xdotool("mouseup", button)

    def focus_window(self, window):
        """Brings a window forward by clicking its title bar, as a user does."""
        f, r = window.frame, window.rect
        self.click(f.x + f.w // 2, f.y + max(2, (r.y - f.y) // 2))

    # ----- the screen -------------------------------------------------------------------------------------

    def shot(self, rect=None):
        """A picture of the first monitor, or of `rect` wherever on the display it lies (clipped to it). Each
        look at the screen checks the rules that hold while a step runs (`check_rules_now`)."""
        self.check_rules_now()
        r = rect or SCREEN
        width, height = getattr(self, "display_size", (SCREEN_WIDTH, SCREEN_HEIGHT)) if rect else \
            (SCREEN_WIDTH, SCREEN_HEIGHT)
        x0, y0 = max(0, r.x), max(0, r.y)
        x1, y1 = min(width, r.right), min(height, r.bottom)
        raw = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (x1 - x0, y1 - y0), raw.data, "raw", "BGRX")

    def save_shot(self, label):
        self.shots += 1
        path = self.out / f"{self.shots:02d}-{label}.png"
        self.shot().save(path)
        return path

    def read_text(self, rect=None, picture=None, scale=None, readings=None):
        """The words the screen shows in a rectangle, each with its rectangle on the screen and the key of
        the line it belongs to. The picture is read several times, cheapest first: as it is (for the
        prompter's large type), enlarged three times (for a menu's or a dialog's small type), and enlarged with
        its ink made black at two levels, since each reading misses words another finds (a default button's
        frame, a light title); `readings` says how many of these are taken, and a later reading adds only the
        words that stand where no earlier one found any. Given a `scale`, the three enlarged readings are
        taken at that scale instead. Given a `picture` (say the screen turned round as a mirror shows it),
        that is read instead, its words placed as if it stood at `rect` (by default at the screen's top left).

        A picture already read is not read again: waiting on a screen that has not changed costs nothing."""
        return _merged(self._readings(rect, picture, scale, readings))

    def _readings(self, rect, picture, scale, readings):
        """The words of each reading, placed on the screen, keyed by their reading and line."""
        if picture is None:
            rect = rect or SCREEN
            picture = self.shot(rect)
        else:
            rect = rect or Rect(0, 0, picture.width, picture.height)
        ways = READINGS if scale is None else [(scale, level) for _, level in READINGS[1:]]
        return [[(word, Rect(rect.x + left, rect.y + top, width, height), (reading, *key))
                 for word, (left, top, width, height), key in self._ocr(picture, enlarged, level)]
                for reading, (enlarged, level) in enumerate(ways[:readings])]

    def _ocr(self, picture, scale, level):
        """One reading of a picture enlarged `scale` times, its ink made black below `level` when one is
        given: its words with their rectangles in the picture and their line keys."""
        digest = (hashlib.blake2b(picture.tobytes(), digest_size=16).digest(), picture.size, scale, level)
        if digest in self._ocr_cache:
            self._ocr_cache.move_to_end(digest)
            return self._ocr_cache[digest]
        gray = picture.convert("L")
        if scale != 1:
            gray = gray.resize((gray.width * scale, gray.height * scale), Image.LANCZOS)
        if level:
            gray = gray.point(lambda v: 0 if v < level else 255)
        path = self.out / f"ocr-{scale}-{level or 0}.png"
        gray.save(path)
        started = time.monotonic()
        out = subprocess.run(["tesseract", str(path), "stdout", "--psm", "11", "tsv"], capture_output=True,
                             text=True, env={**self.env, "OMP_THREAD_LIMIT": "1"}).stdout
        self.ocr_seconds += time.monotonic() - started
        found = []
        for line in out.splitlines()[1:]:
            cols = line.split("\t")
            if len(cols) < 12 or not cols[11].strip():
                continue
            left, top, width, height = (int(c) // scale for c in cols[6:10])
            found.append((cols[11].strip(), (left, top, max(1, width), max(1, height)),
                          ("reader", int(cols[2]), int(cols[3]), int(cols[4]))))
        # The words twice: in the lines they stand on, and in the lines the reader itself made, which hold
        # together a line a caret or a frame beside it makes look uneven.
        found = _into_lines([(w, box) for w, box, _ in found]) + found
        self._ocr_cache[digest] = found
        while len(self._ocr_cache) > 64:
            self._ocr_cache.popitem(last=False)
        return found

    def lines_of_text(self, rect=None, picture=None, variants=True, readings=None):
        """The lines of text the screen (or `picture`, as for `read_text`) shows in a rectangle: (text,
        rectangle) top to bottom; with `variants`, a line as one reading reads it otherwise is listed too.
        `readings` says how many readings are taken (`read_text`)."""
        per = self._readings(rect, picture, None, readings)
        lines = self._group_lines(_merged(per))
        if not variants:
            return lines
        # A line one reading reads otherwise than the words put together is kept too: it may be the one
        # read right.
        for words in per:
            for text, r in self._group_lines(words):
                if not any(_plain(t) == _plain(text) and r.intersects(o) for t, o in lines):
                    lines.append((text, r))
        lines.sort(key=lambda lr: (lr[1].y, lr[1].x))
        return lines

    def block_lines(self, rect=None, picture=None, scale=4):
        """The lines of text in a rectangle of the screen (or in `picture`), read as one block of text: surer
        than `lines_of_text` for a list in a small fixed-width font, but with no places."""
        gray = (self.shot(rect) if picture is None else picture).convert("L")
        gray = gray.resize((gray.width * scale, gray.height * scale), Image.LANCZOS)
        path = self.out / "block.png"
        gray.save(path)
        out = subprocess.run(["tesseract", str(path), "stdout", "--psm", "6"], capture_output=True, text=True,
                             env={**self.env, "OMP_THREAD_LIMIT": "1"}).stdout
        return [line.strip() for line in out.splitlines() if line.strip()]

    def item_text(self, window, item):
        """What one line of a dialog item reads (a field, a label, a button), given by its rectangle (top,
        left, bottom, right) in the window's content: the item's inside alone is read as one line of text,
        enlarged for its small type, grey and with its ink made black. Returns the readings that found
        words, each plainly written."""
        top, left, bottom, right = item
        r = window.rect
        picture = self.shot(Rect(r.x + left + 2, r.y + top + 2, right - left - 4, bottom - top - 4))
        readings = []
        for level in (None, 150):
            gray = picture.convert("L").resize((picture.width * 4, picture.height * 4), Image.LANCZOS)
            if level:
                gray = gray.point(lambda v: 0 if v < level else 255)
            digest = (hashlib.blake2b(gray.tobytes(), digest_size=16).digest(), "line")
            if digest not in self._ocr_cache:
                path = self.out / "item.png"
                gray.save(path)
                started = time.monotonic()
                self._ocr_cache[digest] = subprocess.run(
                    ["tesseract", str(path), "stdout", "--psm", "7"], capture_output=True, text=True,
                    env={**self.env, "OMP_THREAD_LIMIT": "1"}).stdout.strip()
                self.ocr_seconds += time.monotonic() - started
            if self._ocr_cache[digest]:
                readings.append(self._ocr_cache[digest])
        return readings

    def wait_item_text(self, window, item, text, timeout=DEFAULT_TIMEOUT):
        """Waits until a dialog item (as for `item_text`) reads `text` exactly, case, spacing and punctuation
        aside."""
        want = _plain(text)
        self.wait_until(lambda: any(_plain(t) == want for t in self.item_text(window, item)),
                        f"the item at {item} to read {text!r}", timeout=timeout,
                        saw=lambda: f"it reads {self.item_text(window, item)}")

    def numbered_lines(self, rect=None, picture=None, anywhere=False):
        """The lines of a `numbered_script` the screen (or `picture`) shows in a rectangle, as (number,
        rectangle) top to bottom. A line read counts when it starts "Line 012"; with `anywhere`, when
        "Line 012 of" stands anywhere in it."""
        if picture is None:
            rect = rect or SCREEN
            picture = self.shot(rect)
        # The script's lines are the prompter's large type: the plain reading alone reads them, and the
        # others are taken only when it finds none.
        for readings in (1, None):
            found = []
            for text, r in self.lines_of_text(rect, picture, readings=readings):
                if anywhere:
                    m = re.search(r"Line\s+(\d{3})\s+of", text)
                else:
                    m = re.match(r"\s*Line\s+(\d{3})\b", text)
                if m:
                    found.append((int(m.group(1)), r))
            if found:
                return found
        return found

    def line_numbers(self, rect=None, picture=None, anywhere=False):
        """The numbers alone of the `numbered_lines`, top to bottom."""
        return [n for n, _ in self.numbered_lines(rect, picture, anywhere)]

    @staticmethod
    def _group_lines(words):
        groups = {}
        for word, r, key in words:
            groups.setdefault(key, []).append((word, r))
        lines = []
        for items in groups.values():
            items.sort(key=lambda wr: wr[1].x)
            x0 = min(r.x for _, r in items)
            y0 = min(r.y for _, r in items)
            x1 = max(r.right for _, r in items)
            y1 = max(r.bottom for _, r in items)
            lines.append((" ".join(w for w, _ in items), Rect(x0, y0, x1 - x0, y1 - y0)))
        lines.sort(key=lambda lr: (lr[1].y, lr[1].x))
        return lines

    def screen_text(self, rect=None):
        return "\n".join(t for t, _ in self.lines_of_text(rect or SCREEN))

    def find_text(self, text, rect=None, cutoff=None, apart=False):
        """The rectangle of the shown line or run of words that reads `text`, or None. The text must read
        exactly (case, spacing and punctuation aside) in a line or a run of words of one line; given a
        `cutoff`, the closest line or run at least that alike counts too (for a menu item whose small type
        reads less surely). The screen is read once more at a time until the text is found. With `apart`,
        words that stand apart from the rest of their line (a button's) are looked for first, and the same
        words within a longer line ("Save" in "Don't Save") are taken only when no reading finds them apart."""
        rect = rect or SCREEN
        want = _plain(text)
        picture = self.shot(rect)
        within = None
        for readings in range(1, len(READINGS) + 1):
            per = self._readings(rect, picture, None, readings)
            candidates = []
            for words in (_merged(per), per[-1]):
                candidates += [(shown, r, True) for shown, r in self._group_lines(words)]
                # A word read may hold several of the words wanted ("“picture.txt”" reads "picture txt").
                for n in range(1, len(want.split()) + 1):
                    candidates += _runs(words, n)
            for shown, r, standing_apart in candidates:
                if _plain(shown) == want:
                    if standing_apart or not apart:
                        return r
                    within = within or r
        if within or cutoff is None:
            return within
        best, best_score = None, cutoff
        for shown, r, _ in candidates:
            score = difflib.SequenceMatcher(None, want, _plain(shown)).ratio()
            if score > best_score:
                best, best_score = r, score
        return best

    def wait_text(self, text, rect=None, timeout=DEFAULT_TIMEOUT):
        return self.wait_until(lambda: self.find_text(text, rect), f"the screen to show {text!r}",
                               timeout=timeout, saw=lambda: self.describe() + "\nthe screen reads:\n" +
                               self.screen_text(rect))

    def shows_text(self, text, rect=None):
        return self.find_text(text, rect) is not None

    # ----- menus ------------------------------------------------------------------------------------------

    def menu_bar(self, window=None):
        """A window's menu bar (by default the prompter's) as the screen shows it: from the top of its client
        area down to the first row past the bar's bottom line, measured at the right end of the bar where no
        title stands."""
        r = (window or self.prompter).rect
        img = self.shot(Rect(r.right - 40, r.y, 1, 80))
        bar = img.getpixel((0, 1))
        y = 1
        while y < img.height and img.getpixel((0, y)) == bar:
            y += 1
        line = img.getpixel((0, y)) if y < img.height else None
        while y < img.height and img.getpixel((0, y)) == line:
            y += 1
        return Rect(r.x, r.y, r.w, y)

    def menu(self, *path, window=None):
        """Chooses a menu item by the words on the screen: the menu's title in the menu bar, then its item,
        then the items of the submenus it leads to."""
        before = self.popups()
        bar, spot = self._menu_title(path[0], window)
        self.click(*spot.center)
        for i, item in enumerate(path[1:]):
            menu = self.wait_until(lambda: [p for p in self.popups() if p not in before],
                                   f"the {path[i]!r} menu to open")[-1]
            before = self.popups()
            # A menu just mapped may not be drawn yet: read it until the item shows or time runs out (a
            # picture of the menu already read is not read again).
            try:
                spot = self.wait_until(lambda: self.find_text(item, menu, cutoff=0.72, apart=True),
                                       f"an item {item!r} in the {path[i]!r} menu",
                                       saw=lambda: "the menu reads:\n" + self.screen_text(menu))
            except JourneyFailure:
                self.key("Escape")
                raise
            self.click(menu.x + 30 if i + 2 < len(path) else spot.center[0], spot.center[1])
        self.wait_until(lambda: not self.popups(), "the menus to close")

    def _menu_title(self, title, window=None):
        """The menu bar and the spot of a title in it, once drawn: a window just back from full screen or
        just turned may show its bar a moment after it has the keys."""
        found = {}

        def title_shown():
            found["bar"] = self.menu_bar(window)
            return self.find_text(title, found["bar"], cutoff=0.7, apart=True)

        spot = self.wait_until(title_shown, f"a menu titled {title!r}",
                               saw=lambda: "the menu bar reads: " + self.screen_text(found["bar"]))
        return found["bar"], spot

    def menu_items(self, title, window=None):
        """The rows of a menu as the screen shows them, each the words read across it, left to right (an
        item's text and its key can be read as separate lines); the menu is closed again."""
        bar, spot = self._menu_title(title, window)
        menu = self.open_popup(*spot.center, f"the {title!r} menu to open")
        rows = []
        for text, r in self.lines_of_text(menu, variants=False):
            middle = r.y + r.h / 2
            for row in rows:
                if abs(row[0] - middle) < 8:
                    row[1].append((r.x, text))
                    break
            else:
                rows.append([middle, [(r.x, text)]])
        self.key("Escape")
        self.wait_until(lambda: not self.popups(), "the menu to close")
        return [" ".join(t for _, t in sorted(pieces)) for _, pieces in sorted(rows, key=lambda row: row[0])]

    def open_popup(self, x, y, what):
        """Clicks a point that opens a menu or a pop-up list, and returns the new pop-up's rectangle once it
        is drawn; `what` names it for a failure."""
        before = self.popups()
        self.click(x, y)
        popup = self.wait_until(lambda: [p for p in self.popups() if p not in before], what)[-1]
        self.settle(quiet=0.2)
        return popup

    def choose(self, item, popup, what=None):
        """Clicks the item that reads `item` in an open pop-up and waits for the pop-up to close."""
        spot = self.wait_until(lambda: self.find_text(item, popup, apart=True), what or f"{item!r} in the pop-up",
                               saw=lambda: self.screen_text(popup))
        self.click(*spot.center)
        self.wait_until(lambda: not self.popups(), "the pop-up to close")

    # ----- dialogs ----------------------------------------------------------------------------------------

    def file_dialog(self, path, title=None):
        """Answers the open or save dialog in front by typing the whole path into its name field. Without a
        title, the dialog is known by its name field's label, so that a dialog it opens over (Preferences) is
        never taken for it."""
        match = _title_matcher(title) if title else (lambda t: True)

        def front_dialog():
            active = self.active_window()
            if not (active and active.xid != self.prompter.xid and active.viewable and match(active.title)):
                return None
            if title is None:
                r = active.rect
                labels = Rect(r.x, r.y + r.h // 2, min(r.w, 260), r.h - r.h // 2)
                if not self.find_text("File name:", labels):
                    return None
            return active

        dialog = self.wait_until(front_dialog, "a file dialog with the keys")
        # Named the active window, the dialog may not hold the keyboard yet: keys typed then are lost.
        self.wait_keys_in(dialog, "the keys in the file dialog")
        self.settle(quiet=0.2)
        self.key("ctrl+a")
        self.type(str(path))
        self.key("Return")
        return dialog

    def new_window(self, known, what):
        """Waits for a shown window that is none of `known` (their xids) and returns the topmost such: the
        dialog or message a click or key has just brought up."""
        return self._seen(self.wait_until(
            lambda: next((w for w in reversed(self.shown_windows()) if w.xid not in known), None), what))

    def unselect_name(self):
        """A save dialog or a name question offers its name selected in the name field, white on a dark bar:
        End leaves it as plain text to read (and the caret at its end)."""
        self.settle(quiet=0.3)
        self.key("End")
        self.settle(quiet=0.3)

    def offered(self, dialog):
        """What a save dialog or a name question offers, as the screen shows it: once the keys are in it, End
        first unselects the offered name."""
        self.wait_keys_in(dialog, "the keys in the dialog")
        self.unselect_name()
        return self.screen_text(dialog.rect)

    def answer(self, button_text, title=None, timeout=DEFAULT_TIMEOUT):
        """Clicks the button of the message in front that reads `button_text`."""
        box = self.wait_until(lambda: self._front_dialog(title), "a question to answer", timeout=timeout)
        self.settle(quiet=0.2)
        spot = self.wait_until(lambda: self.find_text(button_text, box.rect, cutoff=0.7, apart=True),
                               f"a button {button_text!r}",
                               saw=lambda: "the question reads:\n" + self.screen_text(box.rect))
        self.click(*spot.center)

    def message(self, *words, button="OK"):
        """Waits for the message in front to read each of `words`, closes it with `button` and waits for it
        to go."""
        box = self.wait_until(lambda: [w for w in self.shown_windows() if w.xid != self.prompter.xid],
                              f"a message saying {words!r}")[-1]
        for w in words:
            self.wait_text(w, box.rect)
        self.answer(button)
        self.wait_until(lambda: all(w.xid != box.xid for w in self.shown_windows()), "the message to close")

    def question(self, *words, title=None, timeout=DEFAULT_TIMEOUT):
        """Waits for the question or message in front to read each of `words` and to hold the keys, and
        returns it: the journey then answers with a key, Return for the default button or Escape to cancel,
        as a user who knows the question does."""
        def asked():
            # Looked for afresh each time: a question may close and another take its place.
            box = self._front_dialog(title)
            if box is None:
                return None
            focus = self.dpy.get_input_focus().focus
            if (focus if isinstance(focus, int) else focus.id) != box.xid:
                return None
            return box if all(self.find_text(w, box.rect) for w in words) else None

        def saw():
            # Which of the two was missing: the keys, or the words as the question reads.
            box = self._front_dialog(title)
            if box is None:
                return self.describe()
            focus = self.dpy.get_input_focus().focus
            keys = "holds" if (focus if isinstance(focus, int) else focus.id) == box.xid else "does not hold"
            return (f"the window in front {keys} the keys and reads:\n{self.screen_text(box.rect)}\n" +
                    self.describe())

        # Looked at and not yet answered: a step may end here, the question waiting for the next one.
        return self._seen(self.wait_until(asked, f"a question saying {words!r} with the keys in it",
                                          timeout=timeout, saw=saw))

    def wait_closed(self, window, what=None):
        """Waits until `window` is no longer shown."""
        self.wait_until(lambda: all(w.xid != window.xid for w in self.shown_windows()),
                        what or f"{window!r} to close")

    def text_rect(self, width=900, height=300):
        """The top of the prompter's text, below its menu bar: reading there is quicker than the whole
        window. Measured before the prompter is first drawn, the bar is not found and the band starts lower:
        a journey measures it once the text shows (start_script's `shows`)."""
        r = self.prompter.rect
        return Rect(r.x, self.menu_bar().bottom, min(width, r.w), height)

    def _front_dialog(self, title):
        shown = self.shown_windows()
        if not shown:
            return None
        top = shown[-1]
        if title is not None and not _title_matcher(title)(top.title):
            return None
        if top.xid == self.prompter.xid:
            return None
        return top

    # ----- files ------------------------------------------------------------------------------------------

    def wait_file(self, path, predicate=None, what=None, timeout=DEFAULT_TIMEOUT):
        path = Path(path)

        def ready():
            if not path.is_file():
                return False
            data = path.read_bytes()
            return predicate(data) if predicate else True

        def saw():
            if not path.exists():
                return f"no file {path}; the folder holds {sorted(p.name for p in path.parent.iterdir())}"
            return f"{path} holds {path.read_bytes()[:300]!r}"

        self.wait_until(ready, what or f"the file {path}", timeout=timeout, saw=saw)
        return path.read_bytes()

    @staticmethod
    def file_stamp(path):
        """What tells one writing of a file from another: its inode, time of change and size (None without
        the file). A save that writes beside the file and renames gives a new inode even for the same bytes."""
        try:
            st = Path(path).stat()
        except FileNotFoundError:
            return None
        return (st.st_ino, st.st_mtime_ns, st.st_size)

    def wait_file_written(self, path, stamp, predicate=None, what=None, timeout=DEFAULT_TIMEOUT):
        """Waits for the file to be written again since `file_stamp` gave `stamp` (so that a wait for a save
        never returns on what the file held before) and, given `predicate`, to hold what it accepts; returns
        its bytes."""
        path = Path(path)
        return self.wait_file(path, lambda b: self.file_stamp(path) != stamp and (predicate is None or predicate(b)),
                              what=what or f"{path.name} written again", timeout=timeout)

    def clipboard(self, target="UTF8_STRING"):
        """What the clipboard holds, as another program pastes it (None when nothing is offered)."""
        self.check_running()
        r = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-target", target], env=self.env,
                           capture_output=True, timeout=20)
        return r.stdout if r.returncode == 0 else None

    def copy_from_another_program(self, data, target="UTF8_STRING"):
        """Another program puts `data` (bytes) on the clipboard and keeps offering it until the journey ends
        or something else is copied."""
        source = self.out / f"clipboard-{len(self.procs)}.bin"
        source.write_bytes(data)
        self._spawn(["xclip", "-selection", "clipboard", "-quiet", "-target", target, "-i", str(source)],
                    env=self.env, log="xclip.txt")
        self.wait_until(lambda: self.clipboard(target) == data, "the other program's copy on the clipboard")

    def expect(self, condition, expected, saw=""):
        """Fails the journey, saying what it expected and what it saw, unless the condition holds."""
        if not condition:
            raise JourneyFailure(expected, saw() if callable(saw) else saw)

    def expect_bytes(self, path, want, what=None):
        """Checks a file byte for byte, now."""
        path = Path(path)
        data = path.read_bytes() if path.is_file() else None
        self.expect(data == want, what or f"{path.name} to hold {want[:200]!r}",
                    f"it holds {data[:200]!r}" if data is not None else "no such file")

    def step(self, name, waits=False, over_talent=False):
        """Ends the step going on, checking the rules that hold after every step (`check_rules`), and names what
        the journey does next, for its failure report and its screenshots. With `waits`, the step ends with a
        question of the program up, which the next step answers. With `over_talent`, the step puts a window
        over the talent's monitor on purpose (to see it refused, say): the rule of that monitor is checked as
        it ends only."""
        self.check_rules()
        self.step_name = name
        self.step_waits = waits
        self.step_over_talent = over_talent
        self.worked = set()

    def check_questions(self, waiting, final, excused):
        """The rule of the questions (`check_rules`), given those waiting now ({xid: what}) and those the step
        may leave up (`excused`). A question that came up as the step ended may wait for the next step to read
        it; one the journey has not been handed since its last key or click fails the step after (or the
        journey's end), naming the step that left it."""
        if self.step_waits:
            self.left_waiting = {}
            return
        stale = {xid: step for xid, step in self.left_waiting.items() if xid in waiting and xid not in excused}
        new = {xid: self.step_name for xid in waiting if xid not in excused and xid not in stale}
        if stale or (final and new):
            left = {**new, **stale}
            raise JourneyFailure("no question left waiting as a step ends, unread by the next one (a step that "
                                 "ends on one the next does not read says so: step(name, waits=True))",
                                 "\n".join(f"{waiting[xid]}, left waiting by the step '{step}'"
                                           for xid, step in left.items()) + "\n" + self.describe())
        self.left_waiting = new

    def check_rules(self, final=False):
        """The rules that hold after every step of every journey, checked as a step ends (and as the journey
        ends, `final`), with one look at the window manager's list of windows: the program is running (unless
        the journey quit it); no question of the program is left waiting unless the step says it waits for one
        or the next step reads it (`check_questions`). Every modal window of the program is a question: one
        titled as the questions of its resources (`program_tables.question_titles`) may stand while the
        journey has been handed it (`question`, `new_window`, `wait_window`) and pressed nothing since; any
        other (a file dialog, the Preferences, a dialog asking a size) while the step has worked in it (it held
        the keys at a key or a click, or was handed to the journey). And during a show on several monitors,
        the prompter filling one of them, no window but the prompter and those of ON_TALENT_MONITOR stands on
        that monitor: that rule is checked whenever the harness looks at the screen too (`check_rules_now`)."""
        if self.app is None:
            return
        self.check_running()
        if self.quit_expected or self.app.poll() is not None:
            return
        from program_tables import question_titles
        questions = question_titles()
        try:
            shown = [(w, w.title) for w in self.windows()]
            waiting, excused = {}, set(self.handed)
            for w, t in shown:
                if not w.viewable or "_NET_WM_STATE_MODAL" not in w.states():
                    continue
                waiting[w.xid] = f"{t!r} at {w.frame}"
                if t not in questions and w.xid in self.worked:
                    excused.add(w.xid)
            self.check_questions(waiting, final, excused)
            over, talent = self._over_talent(shown)
        except xerror.XError:
            # A window gone between two looks: the next step looks again.
            return
        if over:
            raise JourneyFailure(f"no window but the prompter over the talent's monitor {talent} while the prompter "
                                 f"fills it (or one of ON_TALENT_MONITOR)", f"{', '.join(over)}\n" + self.describe())

    def check_rules_now(self):
        """The rules that hold while a step runs, checked at each look at the screen: the program running, and
        during a show on several monitors no window over the talent's but those of ON_TALENT_MONITOR (unless the
        step says it puts one there on purpose)."""
        if self.app is None or self.quit_expected or self.step_over_talent or len(self.monitors) < 2:
            return
        if self.app.poll() is not None:
            self.check_running()
        try:
            over, talent = self._over_talent(None)
        except xerror.XError:
            return
        if over:
            raise JourneyFailure(f"no window but the prompter over the talent's monitor {talent} while the prompter "
                                 "fills it (or one of ON_TALENT_MONITOR), at any look during the step",
                                 f"{', '.join(over)}\n" + self.describe())

    def _over_talent(self, shown):
        """The windows (described) standing over the talent's monitor while the prompter fills it, and that
        monitor; nothing off a show on several monitors."""
        prompter = getattr(self, "prompter", None)
        if len(self.monitors) < 2 or prompter is None or not prompter.viewable:
            return [], None
        # The monitors as the display has them now: a journey may take one away mid-show.
        monitors = [Rect(m.x, m.y, m.width_in_pixels, m.height_in_pixels)
                    for m in self.root.xrandr_get_monitors().monitors]
        talent = next((m for m in monitors if m == self.prompter.rect), None)
        if len(monitors) < 2 or talent is None:
            return [], None
        # The frame is looked at first, the title only of a window over the monitor: a look made at every
        # picture of the screen stays quick.
        windows = [w for w, _ in shown] if shown is not None else self.windows()
        over = [w for w in windows if w.xid != prompter.xid and w.viewable and w.frame.intersects(talent)
                and "_NET_WM_STATE_HIDDEN" not in w.states()]
        return [f"{w.title!r} at {w.frame}" for w in over if w.title not in ON_TALENT_MONITOR], talent

    def _declare_monitors(self, monitors):
        """Declares the display's monitors with xrandr, the first the primary one holding the display's one
        output, and waits until the display reports them all."""
        for i, m in enumerate(monitors):
            name = f"*monitor{i + 1}" if i == 0 else f"monitor{i + 1}"
            # Millimetres as a 96-dpi screen has them.
            size = f"{m.w}/{m.w * 254 // 960}x{m.h}/{m.h * 254 // 960}+{m.x}+{m.y}"
            subprocess.run(["xrandr", "--setmonitor", name, size, "screen" if i == 0 else "none"], env=self.env,
                           stdout=subprocess.DEVNULL, check=True, timeout=20)
        self.wait_until(lambda: len(self.root.xrandr_get_monitors().monitors) == len(monitors),
                        f"the display to have {len(monitors)} monitors", timeout=10)

    def display_shot(self, rect):
        """A picture of any part of the display, also past the first monitor that `shot` keeps to."""
        self.check_rules_now()
        raw = self.root.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (rect.w, rect.h), raw.data, "raw", "BGRX")


def numbered_script(count, words):
    """A script of `count` lines "Line 001 <words>", "Line 002 <words>"…, each ending in a line feed: the
    number tells which line the screen shows (`Journey.numbered_lines`)."""
    return "".join(f"Line {i:03d} {words}\n" for i in range(1, count + 1))


def same_lines(read, want):
    """Whether the lines read are the lines wanted, one for one, but for a letter the reading may get wrong."""
    return len(read) == len(want) and all(difflib.SequenceMatcher(None, a, b).ratio() >= 0.9
                                          for a, b in zip(read, want))


def _merged(readings):
    """The words of several readings put together, each where no surer word stands, and put into lines again
    (keyed ("all", line)). Small type reads surer enlarged, large type as it is (`READINGS`)."""
    def sureness(reading, r):
        small = r.h < SMALL_TYPE
        return reading if not small or reading else len(readings)

    ranked = sorted(((sureness(k, r), w, r) for k, words in enumerate(readings) for w, r, _ in words),
                    key=lambda item: item[0])
    kept = []
    for _, w, r in ranked:
        if not any(r.intersects(o) for _, o in kept):
            kept.append((w, r))
    boxes = [(w, (r.x, r.y, r.w, r.h)) for w, r in kept]
    return [(w, Rect(*box), ("all", *key)) for w, box, key in _into_lines(boxes)]


def _into_lines(words):
    """Words read from a picture, (text, (left, top, width, height)), put into the lines they stand on, left
    to right, each with its line's number as its key. The reader's own grouping is not used: reading sparse
    text, it cuts a line where words stand apart ("Line 01:" and "good evening"). Words share a line when
    their bottoms nearly meet (a descender aside) and their type is of a size: their tops do not tell, since
    the reader may take a rule above a line into its words' boxes."""
    lines = []
    for word in sorted(words, key=lambda w: w[1][1] + w[1][3]):
        bottom, height = word[1][1] + word[1][3], word[1][3]
        for line in reversed(lines):
            small, large = sorted((line["height"], height))
            if bottom - line["bottom"] < max(3, small / 2) and large < 2 * small:
                line["words"].append(word)
                break
        else:
            lines.append({"bottom": bottom, "height": height, "words": [word]})
    found = []
    for number, line in enumerate(lines):
        for text, box in sorted(line["words"], key=lambda w: w[1][0]):
            found.append((text, box, (number,)))
    return found


def _runs(words, n):
    """Every run of `n` words read in a row on one line: (its text, its rectangle, whether it stands apart
    from the line's other words by more than a word space)."""
    runs = []
    for i in range(len(words) - n + 1):
        run = words[i:i + n]
        key = run[0][2]
        if any(k != key for _, _, k in run):
            continue
        x0, y0 = run[0][1].x, min(r.y for _, r, _ in run)
        y1 = max(r.bottom for _, r, _ in run)
        space = y1 - y0
        before = i > 0 and words[i - 1][2] == key and x0 - words[i - 1][1].right < space
        after = i + n < len(words) and words[i + n][2] == key and words[i + n][1].x - run[-1][1].right < space
        runs.append((" ".join(w for w, _, _ in run), Rect(x0, y0, run[-1][1].right - x0, y1 - y0),
                     not before and not after))
    return runs


def _caret_sized(box):
    """Whether a changed area (of a quarter-size screenshot) is no bigger than a blinking caret."""
    return box is None or (box[2] - box[0] <= 2 and box[3] - box[1] <= 40)


def _plain(text):
    return re.sub(r"[^a-z0-9]+", " ", text.lower().replace("…", "")).strip()


def _title_matcher(title):
    if callable(title):
        return title
    if isinstance(title, re.Pattern):
        return lambda t: bool(title.search(t))
    return lambda t: title in t
