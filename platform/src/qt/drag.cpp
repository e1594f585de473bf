// Drags of items of named flavours: their mime data out through the toolkit's drag, drops from our own
// windows and from other programs read back into the same items, and the drag events of a window.
#include "platform/drag.h"

#include "drag_internal.h"
#include "event_internal.h"
#include "pasteboard_items.h"
#include "port_internal.h"
#include "window_host.h"
#include "window_record.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QSysInfo>

#include <algorithm>
#include <cstdlib>
#include <memory>

// One drag, held by plain pointer from NewDrag until DisposeDrag. The mouse is in the local
// coordinates of the window that had the last drag event, and startModifiers keeps the keys
// TrackDrag was given while modifiers follows each event.
struct DragRecord {
    std::vector<PasteboardItem> items;
    std::vector<std::string> files;
    std::vector<RefusedAddress> refused;
    Point mouse{};
    UInt16 modifiers = 0;
    UInt16 startModifiers = 0;
    // Set by TrackDrag and cleared as soon as the drag leaves that window. Coming back does not
    // set it again.
    WindowPtr source = nullptr;
};

namespace {

// The drag this program is running: drops on our own windows carry it instead of a copy.
DragRef gOwnDrag = nullptr;
// Compared by address only, to tell our own drag from a foreign one; it belongs to the QDrag.
const QMimeData* gOwnMime = nullptr;
// The drag from another program now over one of our windows, read once when it enters.
DragRef gForeignDrag = nullptr;

// The files the mime data's address list names, and the addresses of it that were refused.
AddressListFiles FilesOfMimeData(const QMimeData& mime) {
    const QString type = QStringLiteral("text/uri-list");
    if (!mime.hasFormat(type)) return {};
    const QByteArray list = mime.data(type);
    const std::string host = QSysInfo::machineHostName().toStdString();
    return ReadAddressList(std::string_view(list.constData(), size_t(list.size())), host);
}

// What a drop from another program holds: its text and RTF as one item, and the files it names.
void ReadForeignDrag(DragRef drag, const QMimeData& mime) {
    drag->items = ItemsOfMimeData(mime);
    AddressListFiles files = FilesOfMimeData(mime);
    drag->files = std::move(files.files);
    drag->refused = std::move(files.refused);
}

// Items are numbered from 1: with two items, 1 and 2 are found, 0 and 3 give null. The pointer
// goes into the vector, so adding an item can invalidate it.
PasteboardItem* ItemOf(DragRef drag, int item) {
    if (!drag || item < 1 || item > int(drag->items.size())) return nullptr;
    return &drag->items[size_t(item - 1)];
}

// Takes a widget position to port coordinates: the menu bar's inset comes off the vertical, then
// the port's origin is added. With an inset of 20 and an origin of h 100, v 200, the position x
// 10, y 50 becomes h 110, v 230. Clamping keeps far positions from wrapping round in 16 bits.
Point LocalPoint(WindowPtr window, QPointF position) {
    const GrafPort* port = window->port;
    const int dh = port ? port->origin.h : 0, dv = (port ? port->origin.v : 0) - MenuBarInset(window);
    return Point{SInt16(std::clamp<int>(int(position.y()) + dv, -32768, 32767)),
                 SInt16(std::clamp<int>(int(position.x()) + dh, -32768, 32767))};
}

} // namespace

DragRef NewDrag() {
    return new DragRecord;
}

void DisposeDrag(DragRef drag) {
    // Forgetting the foreign drag here keeps the next drag event from using a freed record. Null
    // is accepted.
    if (drag == gForeignDrag) gForeignDrag = nullptr;
    delete drag;
}

bool AddDragItemFlavor(DragRef drag, int item, const std::string& flavor, const std::string& bytes) {
    if (!drag) return false;
    // The number just past the last item adds one, so items are made in order: with two items, 3
    // makes a third, while 4 is refused.
    if (item == int(drag->items.size()) + 1) drag->items.emplace_back();
    PasteboardItem* target = ItemOf(drag, item);
    if (!target) return false;
    for (auto& [name, data] : *target)
        if (name == flavor) {
            // A flavour given twice keeps its place in the item and takes the new bytes.
            data = bytes;
            return true;
        }
    target->emplace_back(flavor, bytes);
    return true;
}

int CountDragItems(DragRef drag) {
    return drag ? int(drag->items.size()) : 0;
}

std::vector<std::string> GetDragItemFlavors(DragRef drag, int item) {
    std::vector<std::string> names;
    if (const PasteboardItem* found = ItemOf(drag, item))
        for (const auto& flavor : *found)
            names.push_back(flavor.first);
    return names;
}

bool GetDragItemFlavorData(DragRef drag, int item, const std::string& flavor, std::string* bytes) {
    const PasteboardItem* found = ItemOf(drag, item);
    if (!found) return false;
    for (const auto& [name, data] : *found)
        if (name == flavor) {
            // The caller may pass null to ask only whether the flavour is there.
            if (bytes) *bytes = data;
            return true;
        }
    return false;
}

DragRef NewDragFromMimeData(const std::vector<MimeFormat>& formats) {
    QMimeData mime;
    for (const MimeFormat& f : formats)
        mime.setData(QString::fromStdString(f.type), QByteArray(f.bytes.data(), qsizetype(f.bytes.size())));
    DragRef drag = NewDrag();
    // Takes the same path as a drop from another program, so files and refused addresses are
    // filled in as well. The caller disposes of the drag.
    ReadForeignDrag(drag, mime);
    return drag;
}

std::vector<std::string> GetDragFiles(DragRef drag) {
    return drag ? drag->files : std::vector<std::string>();
}

std::vector<RefusedAddress> GetDragRefusedAddresses(DragRef drag) {
    return drag ? drag->refused : std::vector<RefusedAddress>();
}

std::vector<MimeFormat> MimeDataOfDrag(DragRef drag) {
    std::vector<MimeFormat> formats;
    if (!drag) return formats;
    // No QDrag takes this mime data over, so it is freed here.
    std::unique_ptr<QMimeData> mime(NewMimeDataOfItems(drag->items));
    for (const QString& type : mime->formats()) {
        const QByteArray bytes = mime->data(type);
        formats.push_back({type.toStdString(), std::string(bytes.constData(), size_t(bytes.size()))});
    }
    return formats;
}

void SetDragMouse(DragRef drag, Point local, UInt16 modifiers) {
    if (!drag) return;
    drag->mouse = local;
    drag->modifiers = modifiers;
}

Point GetDragMouse(DragRef drag) {
    return drag ? drag->mouse : Point{};
}

UInt16 GetDragModifiers(DragRef drag) {
    return drag ? drag->modifiers : 0;
}

UInt16 GetDragStartModifiers(DragRef drag) {
    return drag ? drag->startModifiers : 0;
}

WindowPtr GetDragSourceWindow(DragRef drag) {
    return drag ? drag->source : nullptr;
}

bool WaitMouseMoved(Point globalStart) {
    const int distance = QGuiApplication::instance() ? QApplication::startDragDistance() : 4;
    while (StillDown()) {
        Point now;
        GetGlobalMouse(&now);
        // The distance is the sum of both axes: with a threshold of 4, a move of 3 across and 1
        // down starts a drag. Releasing the button first ends the loop with false.
        if (std::abs(now.h - globalStart.h) + std::abs(now.v - globalStart.v) >= distance) return true;
    }
    return false;
}

OSStatus TrackDrag(DragRef drag, WindowPtr source, UInt16 modifiers) {
    WindowHost* host = source ? source->host : nullptr;
    // Only one drag runs at a time; a second call made from a handler during the first is turned
    // away as cancelled.
    if (!drag || !host || gOwnDrag) return userCanceledErr;
    drag->startModifiers = modifiers;
    drag->source = source;
    auto* qdrag = new QDrag(host);
    QMimeData* mime = NewMimeDataOfItems(drag->items);
    qdrag->setMimeData(mime);
    // Set before exec, because the drag events over our windows arrive while exec is still
    // running, and TranslateDragEvent must recognise them. The record stays the caller's and has
    // to outlive the call.
    gOwnDrag = drag;
    gOwnMime = mime;
    const Qt::DropAction action = qdrag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    gOwnDrag = nullptr;
    gOwnMime = nullptr;
    // Deletion waits for the event loop, and the mime data goes with the QDrag that owns it.
    qdrag->deleteLater();
    // The toolkit's drag took the release; the button is up now.
    gInputState.buttons = 0;
    return action == Qt::IgnoreAction ? OSStatus(userCanceledErr) : OSStatus(noErr);
}

void TranslateDragEvent(WindowPtr window, QDropEvent& event, EventKind kind) {
    DispatchScope scope;
    DragRef drag = nullptr;
    if (gOwnDrag && event.mimeData() == gOwnMime) {
        drag = gOwnDrag;
    } else {
        // The mime data is read on entry, and also when an event comes with no record held; the
        // moves after that reuse the record.
        if (kind == EventKind::DragEntered || !gForeignDrag) {
            DisposeDrag(gForeignDrag);
            gForeignDrag = NewDrag();
            ReadForeignDrag(gForeignDrag, *event.mimeData());
        }
        drag = gForeignDrag;
    }
    // The drag has left its window once it is over another.
    if (drag->source && drag->source != window) drag->source = nullptr;
    // Updated before dispatch, so handlers see the same keys in the input state as in the drag.
    gInputState.modifiers = ClassicModifiers(event.modifiers());
    SetDragMouse(drag, LocalPoint(window, event.position()), gInputState.modifiers);
    PlatformEvent platformEvent = MakePlatformEvent(kind, window);
    platformEvent.localPoint = drag->mouse;
    platformEvent.drag = drag;
    const bool taken = DispatchPlatformEvent(platformEvent) == noErr;
    if (taken) {
        // The answer is a copy even where a move was proposed, so a source program is not told to
        // remove its original.
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
    // A foreign drag ends with its drop, after the handlers have run, so they must copy what they
    // want to keep. Our own drag is left to the caller of TrackDrag.
    if (kind == EventKind::DragDropped && drag == gForeignDrag) {
        DisposeDrag(gForeignDrag);
        gForeignDrag = nullptr;
    }
}

void TranslateDragLeave(WindowPtr window) {
    DispatchScope scope;
    // A leave brings no mime data to compare, so a running drag of our own is taken first.
    DragRef drag = gOwnDrag ? gOwnDrag : gForeignDrag;
    if (!drag) return;
    drag->source = nullptr;
    PlatformEvent platformEvent = MakePlatformEvent(EventKind::DragLeft, window);
    // A leave has no position either; the last one recorded stands in.
    platformEvent.localPoint = drag->mouse;
    platformEvent.drag = drag;
    DispatchPlatformEvent(platformEvent);
    if (drag == gForeignDrag) {
        DisposeDrag(gForeignDrag);
        gForeignDrag = nullptr;
    }
}
