// Reads a dialog resource's bounds (top, left, bottom, right: big-endian 16-bit words) for its size.
#include "foundation/dialog_size.h"

#include "foundation/checked_wrappers.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/windows.h"

// Works out a dialog's size from its resource, and stretches an open dialog around a long text.
// DialogResourceSize starts from `missing` and replaces it only when eight bytes are there and
// both sides come out positive. GrowDialogToItemText adds one growth figure to the text item, the
// items below it and the window.
Point DialogResourceSize(ResID dialogID, Point missing) {
    Point size = missing;
    if (Handle h = MyGetResource(FourCC("DLOG"), dialogID, 0)) {
        if (GetHandleSize(h) >= 8) {
            const auto* bytes = reinterpret_cast<const UInt8*>(*h);
            // The cast to SInt16 keeps negative coordinates negative: bytes FF F6 give -10.
            const auto word = [&](int at) { return SInt16(UInt16(bytes[at] << 8 | bytes[at + 1])); };
            const SInt16 height = SInt16(word(4) - word(0)), width = SInt16(word(6) - word(2));
            if (height > 0 && width > 0) size = Point{height, width};
        }
        MyReleaseResource(h, __FILE__, __LINE__);
    }
    return size;
}

void GrowDialogToItemText(DialogPtr dialog, SInt16 textItem, std::initializer_list<SInt16> below) {
    Rect text = GetDialogItemRect(dialog, textItem);
    // A text needing 64 pixels in a 32-pixel item gives 32; at zero or less the dialog stays as it
    // is.
    const SInt16 grow = SInt16(DialogItemTextHeight(dialog, textItem) - (text.bottom - text.top));
    if (grow <= 0) return;
    text.bottom = SInt16(text.bottom + grow);
    SetDialogItemRect(dialog, textItem, &text);
    for (SInt16 item : below) {
        Rect r = GetDialogItemRect(dialog, item);
        OffsetRect(&r, 0, grow);
        SetDialogItemRect(dialog, item, &r);
    }
    Rect bounds;
    GetPortBounds(GetDialogPort(dialog), &bounds);
    SizeWindow(GetDialogWindow(dialog), SInt16(bounds.right - bounds.left),
               SInt16(bounds.bottom - bounds.top + grow), true);
}
