// Per-window callbacks of the control layer, registered by the windows, and the questions of which
// dialog, regions, offsets and slider scale belong to a window.
#include "controls/window_callbacks.h"

#include "controls/custom_tracking.h"
#include "controls/window_callback_tables.h"
#include "foundation/window_registry.h"

#include "platform/clock.h"

#include <map>

namespace {

// Answers for each window through tables indexed by its reference, and sends keys, edit commits,
// drawing, scrolling and slider moves to the handlers registered there. A second table holds the
// addresses of each window's own window and dialog variables, so questions about dialogs, regions
// and offsets see their present values. Strip drawers sit in a map keyed by strip id. Windows
// register first; until then a lookup finds empty fields, and the call does nothing or gives a
// default.
const MyWindowCallbacks* CallbacksFor(SInt32 reference) {
    if (!IsWindowReference(reference)) return nullptr;
    return &gWindowCallbacks[reference];
}

// The window's reference among the program's windows; 0 when it is none of them.
WindowReference ReferenceOfWindow(WindowRef window) {
    // Searches the program's whole list of references, while GetWindowIDFromWindow accepts only
    // windows marked for that search and registered here.
    if (!window) return kNoWindowReference;
    for (WindowReference r : kWindowReferences)
        if (GetWindowByReference(r, true) == window) return r;
    return kNoWindowReference;
}

// Null means an invalid reference. A valid one that nothing registered still gives a record, with
// null fields, so callers test the fields as well.
const WindowRecords* RecordsFor(SInt32 reference) {
    if (!IsWindowReference(reference)) return nullptr;
    return &gWindowRecords[reference];
}

MyDialogHandle DialogOfReference(WindowReference reference) {
    const WindowRecords* records = RecordsFor(reference);
    // The table holds the address of the window's dialog variable, so a dialog made after
    // registration is found, and a variable still null gives null.
    return records && records->dialog ? *records->dialog : nullptr;
}

// The window's registered dialog record when it is the window of the reference; null otherwise.
MyDialogHandle DialogOfWindow(WindowRef window, WindowReference reference) {
    const WindowRecords* records = RecordsFor(reference);
    if (!window || !records || !records->window || *records->window != window) return nullptr;
    return DialogOfReference(reference);
}

} // namespace

void SetMyWindowRecords(WindowReference reference, WindowPtr* window, MyDialogHandle* dialog) {
    if (!IsWindowReference(reference)) return;
    // Addresses are stored, not the window and dialog themselves, so both variables must live as
    // long as the registration.
    gWindowRecords[reference].window = window;
    gWindowRecords[reference].dialog = dialog;
}

void SetMyArrowAction(WindowReference reference, MyArrowAction action) {
    if (IsWindowReference(reference)) gWindowRecords[reference].arrow = action;
}

void RunMyArrowAction(WindowReference reference, SInt16 item, SInt16 phase) {
    const WindowRecords* records = RecordsFor(reference);
    if (records && records->arrow) records->arrow(item, phase);
}

void SetMyWindowCallbacks(WindowReference reference, const MyWindowCallbacks& callbacks) {
    // Replaces the whole set: a handler left null in the new one is dropped, not kept from before.
    if (IsWindowReference(reference)) gWindowCallbacks[reference] = callbacks;
}

void ClearMyWindowCallbacks(WindowReference reference) {
    SetMyWindowCallbacks(reference, MyWindowCallbacks{});
}

// A null drawer removes the strip's entry, after which its cells get neither content nor frame.
void SetMyStripEntryDrawer(SInt32 stripID, MyStripEntryDrawer drawer) {
    if (drawer)
        gStripEntryDrawers[stripID] = drawer;
    else
        gStripEntryDrawers.erase(stripID);
}

void SendKeypressToWindow(WindowRef window, UInt8 character, UInt16 modifiers) {
    const WindowReference reference = ReferenceOfWindow(window);
    const MyWindowCallbacks* callbacks = CallbacksFor(reference);
    if (!callbacks || !callbacks->key) return;
    EventRecord event;
    event.what = keyDown;
    // The character is sign-extended: 0xE9 becomes 0xFFFFFFE9, while 0x41 stays 0x41. The code is
    // in the low byte, so a handler must mask it before comparing.
    event.message = UInt32(SInt32(SInt8(character)));
    event.when = TickCount();
    event.where = Point{};
    event.modifiers = modifiers;
    // The dialog may be null here, when the window has a key handler but no dialog record at the
    // moment.
    callbacks->key(&event, reference, DialogOfReference(reference), 0);
}

void CommitMyEditControl(MyDialogHandle dialog, SInt16 item) {
    if (!dialog) return;
    const MyWindowCallbacks* callbacks = CallbacksFor(dialog->windowReference);
    if (!callbacks || !callbacks->commit) return;
    // Locked only once a handler is known to exist, and held until it returns.
    MyDialogLock lock(dialog);
    callbacks->commit(dialog, item);
}

void DrawMyUserItemCallback(WindowReference reference, MyDialogHandle, MyControlItem* record, bool pressed,
                            const Rect* rect) {
    const MyWindowCallbacks* callbacks = CallbacksFor(reference);
    if (callbacks && callbacks->userItem) callbacks->userItem(record, pressed, rect);
}

void DrawMyScrollingItemCallback(SInt32 stripID, SInt16 entry, const Rect* cell, bool selected) {
    const auto found = gStripEntryDrawers.find(stripID);
    if (found == gStripEntryDrawers.end() || !cell) return;
    // The drawer runs first so that the frame lies on top of the cell's content; black is set
    // again afterwards so the red does not carry over into later drawing.
    found->second(entry, cell, selected);
    static const RGBColor kRed{0xDD6B, 0x08C2, 0x06A2};
    static const RGBColor kBlack{0, 0, 0};
    RGBForeColor(selected ? &kRed : &kBlack);
    FrameRect(cell);
    RGBForeColor(&kBlack);
}

void ApplyToolWindowSlider(WindowReference window, SInt16 item, SInt32 position, double value,
                           SInt16 arrowStep) {
    const MyWindowCallbacks* callbacks = CallbacksFor(window);
    if (callbacks && callbacks->slider) callbacks->slider(item, position, value, arrowStep);
}

bool ScrollMyWindowContent(MyDialogHandle dialog, SInt16 item, SInt32 value) {
    if (!dialog) return false;
    const MyWindowCallbacks* callbacks = CallbacksFor(dialog->windowReference);
    // A missing handler gives false, the same answer as a handler that did not scroll.
    return callbacks && callbacks->scroll && callbacks->scroll(dialog, item, value);
}

WindowReference GetWindowIDFromWindow(WindowRef window) {
    if (!window) return kPrompterWindowReference;
    for (const WindowEntry& entry : gWindowEntries) {
        // Entries without this mark are passed over, so their windows end in the fallback
        // reference below, as a null window does.
        if (!entry.controlsFoundByWindow) continue;
        const WindowRecords* records = RecordsFor(entry.reference);
        if (records && records->window && *records->window == window) return entry.reference;
    }
    return kPrompterWindowReference;
}

MyDialogHandle GetDialogControlsPerWindow(WindowRef window) {
    const WindowReference reference = GetWindowIDFromWindow(window);
    // Reference 1 is the fallback for a window that matched nothing, so it gives no dialog instead
    // of one that belongs to another window.
    return reference == 1 ? nullptr : DialogOfReference(reference);
}

void GetMyControlRectbyWindowandID(WindowRef window, SInt16 item, Rect* rect) {
    MyDialogHandle dialog = GetDialogControlsPerWindow(window);
    if (!rect || !dialog) return;
    MyDialogLock lock(dialog);
    // The rect is copied as stored, without the content offset. A missing item leaves the caller's
    // rect untouched, so it should hold a usable value beforehand.
    if (const MyControlItem* record = ControlFromItemNum(dialog, item)) *rect = record->rect;
}

// Only the format palette is answered for; other references set both results to null. The handles
// are the dialog's own regions, not copies, so callers must not dispose of them.
void GetWindowRegionsByWinID(WindowReference reference, RgnHandle* bounds, RgnHandle* inner) {
    MyDialogHandle dialog =
        reference == kFormatPalWindowReference ? DialogOfReference(kFormatPalWindowReference) : nullptr;
    if (bounds) *bounds = dialog ? dialog->boundsRgn : nullptr;
    if (inner) *inner = dialog ? dialog->innerRgn : nullptr;
}

void GetWindowRegionsByWindow(WindowRef window, RgnHandle* bounds, RgnHandle* inner) {
    MyDialogHandle dialog = DialogOfWindow(window, kFormatPalWindowReference);
    // The second window is tried only when the first gives no dialog.
    if (!dialog) dialog = DialogOfWindow(window, kRecordWindowReference);
    if (bounds) *bounds = dialog ? dialog->boundsRgn : nullptr;
    if (inner) *inner = dialog ? dialog->innerRgn : nullptr;
}

void GetWindowOffsetsByWinID(WindowReference reference, SInt16* h, SInt16* v) {
    MyDialogHandle dialog =
        reference == kFormatPalWindowReference ? DialogOfReference(kFormatPalWindowReference) : nullptr;
    if (h) *h = dialog ? dialog->contentOffsetH : 0;
    if (v) *v = dialog ? dialog->contentOffsetV : 0;
}

double GetSliderFactorByWindowandID(WindowRef window, SInt16 item, double* minimum, double* maximum) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    MyDialogHandle dialog =
        entry && entry->slidersStepByRange ? DialogOfWindow(window, entry->reference) : nullptr;
    // These defaults stand when the window has no range-stepping sliders, its dialog is not there
    // or the item is not found.
    double low = 0.0, high = 100.0, factor = 1.0;
    if (dialog) {
        MyDialogLock lock(dialog);
        if (const MyControlItem* record = ControlFromItemNum(dialog, item)) {
            low = record->minimum;
            high = record->maximum;
            // A rect 120 wide leaves 100 pixels of travel, so limits 0 and 50 give 0.5 per pixel.
            // A rect of 20 or less gives factor 0, which avoids dividing by zero or a negative
            // width.
            const int width = RectWidth(record->rect) - 20;
            factor = width > 0 ? (high - low) / width : 0.0;
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
    return factor;
}
