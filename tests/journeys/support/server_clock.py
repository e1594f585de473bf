"""Pictures of the screen stamped with the X server's own clock: before each picture a property of a small
window of the journey's own is changed, on the same connection, so that the server stamps the change with
its time and takes the picture straight after. The stamps do not depend on when the journey's process got to
run, so that the time between two pictures is the screen's own time, to the millisecond."""
from PIL import Image
from Xlib import X, Xatom, display as xdisplay

from harness import SCREEN_HEIGHT, SCREEN_WIDTH


class ServerClock:
    def __init__(self, j):
        self.dpy = xdisplay.Display(j.display)
        self.root = self.dpy.screen().root
        self.window = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                              X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.atom = self.dpy.intern_atom("_JOURNEY_CLOCK")

    def shot(self, rect):
        """A picture of `rect` and the X server's time in seconds when it was taken."""
        x0, y0 = max(0, rect.x), max(0, rect.y)
        x1, y1 = min(SCREEN_WIDTH, rect.right), min(SCREEN_HEIGHT, rect.bottom)
        self.window.change_property(self.atom, Xatom.INTEGER, 32, [0])
        raw = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        # The change came before the picture, so its note is already in: the last one is this picture's.
        stamp = None
        while self.dpy.pending_events():
            event = self.dpy.next_event()
            if event.type == X.PropertyNotify and event.window.id == self.window.id:
                stamp = event.time
        return Image.frombytes("RGB", (x1 - x0, y1 - y0), raw.data, "raw", "BGRX"), stamp / 1000.0

    def now(self):
        """The X server's time in seconds, as it stamps a change made now: a picture taken before this call
        was taken no later, one taken after it no earlier."""
        self.window.change_property(self.atom, Xatom.INTEGER, 32, [0])
        self.dpy.sync()
        stamp = None
        while self.dpy.pending_events():
            event = self.dpy.next_event()
            if event.type == X.PropertyNotify and event.window.id == self.window.id:
                stamp = event.time
        return stamp / 1000.0

    def close(self):
        self.dpy.close()
