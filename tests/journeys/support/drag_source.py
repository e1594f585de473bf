"""Another program dragging data onto a window by the X drag-and-drop protocol (XDND, version 5), as a file
manager or a browser does: it owns the drag selection, tells the window under the pointer that a drag
entered with its types, moves over it, drops, hands over the data when the window asks for it and waits to
be told the drop is finished.

`drop(j, x, y, data, types)` drops `data` (bytes) offered under each of `types` at the screen point (x, y)
and returns what the window answered: whether it accepted the drag while it moved, whether it took the drop,
and the types it asked for. `drop_files(j, x, y, paths)` drags files as a file manager does: their addresses
as a list ("text/uri-list", one "file://" address a line, each line ended by CR LF), offered as text too."""
import select
import time
from pathlib import Path
from urllib.parse import quote

from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

XDND_VERSION = 5
TEXT_TYPES = ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain")
# What a file manager offers for files: the address list first, and the same addresses as text.
FILE_TYPES = ("text/uri-list",) + TEXT_TYPES


class DropResult:
    def __init__(self):
        self.accepted = False     # an XdndStatus said the window would take the drop
        self.finished = None      # the XdndFinished answer: True when the drop was taken
        self.asked = []           # the types the window asked for, in order

    def __repr__(self):
        return f"accepted={self.accepted} finished={self.finished} asked={self.asked}"


class _Source:
    def __init__(self, display_name):
        self.dpy = xdisplay.Display(display_name)
        self.root = self.dpy.screen().root
        # A window of its own to own the drag selection and take the answers, never shown.
        self.window = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                              X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.result = DropResult()

    def atom(self, name):
        return self.dpy.intern_atom(name)

    def close(self):
        try:
            self.window.destroy()
            self.dpy.close()
        except Exception:
            pass

    def server_time(self):
        """A timestamp of the X server's, from a property change on the source's own window."""
        self.window.change_property(self.atom("_DRAG_SOURCE_TIME"), Xatom.STRING, 8, b"t")
        self.dpy.flush()
        end = time.monotonic() + 10
        while time.monotonic() < end:
            ev = self._next_event(0.2)
            if ev is not None and ev.type == X.PropertyNotify and ev.window.id == self.window.id:
                return ev.time
        return X.CurrentTime

    def _next_event(self, timeout):
        if not self.dpy.pending_events():
            readable, _, _ = select.select([self.dpy.fileno()], [], [], timeout)
            if not readable and not self.dpy.pending_events():
                return None
        return self.dpy.next_event()

    def send(self, target, name, data):
        ev = xevent.ClientMessage(window=target, client_type=self.atom(name), data=(32, data))
        target.send_event(ev, event_mask=0, propagate=False)
        self.dpy.flush()

    def serve(self, ev, data, types):
        """Answers the window's request for the data under one of the offered types."""
        requestor = ev.requestor
        prop = ev.property or ev.target
        name = self.dpy.get_atom_name(ev.target)
        self.result.asked.append(name)
        if name == "TARGETS":
            requestor.change_property(prop, Xatom.ATOM, 32, [self.atom(t) for t in types])
        elif name in types:
            requestor.change_property(prop, ev.target, 8, data)
        else:
            prop = X.NONE
        reply = xevent.SelectionNotify(time=ev.time, requestor=requestor, selection=ev.selection,
                                       target=ev.target, property=prop)
        requestor.send_event(reply, event_mask=0, propagate=False)
        self.dpy.flush()

    def pump(self, data, types, until, timeout):
        """Handles events (serving the data) until `until(ev)` holds for one; returns it, or None."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            ev = self._next_event(0.1)
            if ev is None:
                continue
            if ev.type == X.SelectionRequest:
                self.serve(ev, data, types)
                continue
            if ev.type == X.ClientMessage:
                name = self.dpy.get_atom_name(ev.client_type)
                if name == "XdndStatus":
                    self.result.accepted = bool(ev.data[1][1] & 1)
                elif name == "XdndFinished":
                    self.result.finished = bool(ev.data[1][1] & 1)
            if until(ev):
                return ev
        return None


def _aware_window_at(src, x, y):
    """The window at the screen point that takes drops (the deepest one marked XdndAware on the way down),
    or None."""
    aware = src.atom("XdndAware")
    window, found = src.root, None
    while True:
        if window.get_full_property(aware, X.AnyPropertyType) is not None:
            found = window
        child = window.translate_coords(src.root, x, y).child
        if not child:
            return found
        window = src.dpy.create_resource_object("window", child.id if hasattr(child, "id") else child)


def _is(src, name):
    return lambda ev: ev.type == X.ClientMessage and src.dpy.get_atom_name(ev.client_type) == name


def drop(j, x, y, data, types=TEXT_TYPES, timeout=20.0):
    """Drags `data` (bytes) offered under `types` from another program to the screen point (x, y) and drops
    it there; returns the `DropResult`. The real pointer is moved there too, as a drag moves it."""
    j.move(x, y)
    src = _Source(j.display)
    try:
        target = _aware_window_at(src, x, y)
        j.expect(target is not None, f"a window that takes drops at ({x}, {y})", j.describe)
        stamp = src.server_time()
        src.window.set_selection_owner(src.atom("XdndSelection"), stamp)
        atoms = [src.atom(t) for t in types]
        more = len(atoms) > 3
        if more:
            src.window.change_property(src.atom("XdndTypeList"), Xatom.ATOM, 32, atoms)
        listed = (atoms + [0, 0, 0])[:3] if not more else [0, 0, 0]
        src.send(target, "XdndEnter", [src.window.id, (XDND_VERSION << 24) | int(more), *listed])
        copy = src.atom("XdndActionCopy")
        # Moved in over a few steps, each answered before the next, as a pointer moves.
        for dx in (-6, -3, 0):
            src.send(target, "XdndPosition", [src.window.id, 0, ((x + dx) << 16) | y, stamp, copy])
            answered = src.pump(data, types, _is(src, "XdndStatus"), timeout)
            j.expect(answered is not None, "the window to answer the drag's move", src.result)
        if not src.result.accepted:
            src.send(target, "XdndLeave", [src.window.id, 0, 0, 0, 0])
            return src.result
        src.send(target, "XdndDrop", [src.window.id, 0, stamp, 0, 0])
        src.pump(data, types, _is(src, "XdndFinished"), timeout)
        return src.result
    finally:
        src.close()


def uri_list(paths):
    """The address list of the files, as a file manager writes it."""
    return b"".join(b"file://" + quote(str(Path(p).absolute())).encode() + b"\r\n" for p in paths)


def drop_files(j, x, y, paths, timeout=20.0):
    """Drags the files (paths) from a file manager to the screen point (x, y) and drops them there."""
    return drop(j, x, y, uri_list(paths), FILE_TYPES, timeout)
