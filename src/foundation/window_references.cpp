// The table of window references, the saved-port stack and the current-port discipline.
#include "foundation/window_references.h"

#include "foundation/error_dialog.h"
#include "foundation/window_slots.h"

#include <array>

namespace {

// Indexed by reference minus kFirstWorldReference, so the order must follow the world references;
// the names serve only the message in GetWindowByReference.
const char* const kWorldNames[] = {"gOffscreenScrollWindow", "gOffscreenExtraWindow",
                                   "gOffscreenNonverbalWindow", "gOffscreenExtraNonverbalWindow",
                                   "gOffscreenBlankWindow"};
static_assert(std::size(kWorldNames) == std::tuple_size_v<decltype(gWorldSlots)>);

// The order in which pointers are matched against the windows: 1 to 23, then 27, then 24 to 26, then the
// windows added since.
constexpr auto kMatchOrder = [] {
    // The entries not listed here start as 0 and are filled by the loop below.
    std::array<WindowReference, std::size(kWindowReferences)> order{
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 27, 24, 25, 26};
    // The 27 references listed above fill indexes 0 to 26, so the added ones start at index 27: 43
    // goes there and 58 ends at 42, the last element.
    size_t n = kLastWindowReference;
    for (WindowReference reference = kFirstAddedWindowReference; reference <= kLastAddedWindowReference;
         ++reference)
        order[n++] = reference;
    return order;
}();

// The slot holds the address of the owner's variable, not the window, so a window opened or closed
// later is seen without registering it again. The reference isn't checked here: callers pass only
// those IsWindowReference accepts.
WindowPtr WindowOf(WindowReference reference) {
    const WindowSlot& slot = gWindowSlots[size_t(reference)];
    return slot.window ? *slot.window : nullptr;
}

GDHandle DeviceOf(WindowReference reference) {
    const WindowSlot& slot = gWindowSlots[size_t(reference)];
    return slot.device ? *slot.device : nullptr;
}

// Callers must have checked that the reference lies between the first and last world, as the
// subtraction gives the index directly.
GWorldPtr WorldOf(WindowReference reference) {
    GWorldPtr* slot = gWorldSlots[size_t(reference - kFirstWorldReference)];
    return slot ? *slot : nullptr;
}

GDHandle DeviceOrGreatestArea(GDHandle device, WindowPtr window) {
    if (device) return device;
    return window ? GetWindowDevice(window) : nullptr;
}

} // namespace

// Keeps the two addresses, so the variables behind them must live as long as the table is used.
// References outside the window ranges are ignored.
void SetWindowReferencePlace(WindowReference reference, WindowPtr* window, GDHandle* device) {
    if (!IsWindowReference(reference)) return;
    gWindowSlots[size_t(reference)] = WindowSlot{window, device};
}

void SetWorldReferencePlace(WindowReference reference, GWorldPtr* world) {
    if (reference < kFirstWorldReference || reference > kLastWorldReference) return;
    gWorldSlots[size_t(reference - kFirstWorldReference)] = world;
}

// The bounds are read only after a successful call, which is why they need no starting value.
GDHandle GetWindowDevice(WindowPtr window) {
    Rect structure;
    if (!window || GetWindowBounds(window, kWindowStructureRgn, &structure) != noErr) return nullptr;
    return GetMaxDevice(&structure);
}

// Moves the rectangle to 0, 0 and keeps its size: left 300, top 200, right 700, bottom 500 becomes
// 0, 0, 400, 300.
OSStatus GetWindowBoundsNormalized(WindowPtr window, WindowRegionCode region, Rect* bounds) {
    OSStatus status = GetWindowBounds(window, region, bounds);
    OffsetRect(bounds, SInt16(-bounds->left), SInt16(-bounds->top));
    return status;
}

// Looks among the program's windows, then the worlds, and only then pushes the pointer on the
// saved-port stack. A match in the tables pushes nothing and ignores the device given; a pushed
// entry stays until SetPortByReference is called with its reference.
WindowReference GetWindowReference(void* pointer, GDHandle device, UInt16 kind) {
    if (!pointer) return kNoWindowReference;
    // A dialog is one of the program's windows when its window is.
    void* dialogWindow =
        kind == kReferenceToDialog ? GetDialogWindow(static_cast<DialogPtr>(pointer)) : nullptr;
    for (WindowReference reference : kMatchOrder) {
        WindowPtr window = WindowOf(reference);
        if (!window) continue;
        if (pointer == window || pointer == GetWindowPort(window) || (dialogWindow && dialogWindow == window))
            return reference;
    }
    for (WindowReference reference = kFirstWorldReference; reference <= kLastWorldReference; ++reference)
        if (GWorldPtr world = WorldOf(reference); world && pointer == world) return reference;

    // With ten entries held, the result is kNoWindowReference, which SetPortByReference ignores,
    // so the current port then stays as it is.
    if (gPortCount >= kSavedPortDepth) return kNoWindowReference;
    const int depth = gPortCount;
    // Each case writes all three arrays, so nothing of an earlier entry at this depth remains.
    switch (kind) {
    case kReferenceToWindow: {
        auto* window = static_cast<WindowPtr>(pointer);
        gWindowSaver[depth] = window;
        gPortSaver[depth] = GetWindowPort(window);
        if (!gPortSaver[depth]) DoErrorMessageText("This is not a window");
        gDeviceSaver[depth] = DeviceOrGreatestArea(device, window);
        break;
    }
    case kReferenceToDialog: {
        auto* dialog = static_cast<DialogPtr>(pointer);
        gWindowSaver[depth] = GetDialogWindow(dialog);
        gPortSaver[depth] = GetDialogPort(dialog);
        gDeviceSaver[depth] = DeviceOrGreatestArea(device, gWindowSaver[depth]);
        break;
    }
    case kReferenceToPort: {
        auto* port = static_cast<GrafPtr>(pointer);
        WindowPtr owner = GetWindowFromPort(port);
        gPortSaver[depth] = port;
        gWindowSaver[depth] = owner;
        gDeviceSaver[depth] = DeviceOrGreatestArea(device, owner);
        break;
    }
    // Any other kind is taken as a window without a stored port: SetPortByReference then asks the
    // window for its port when restoring.
    default: {
        auto* window = static_cast<WindowPtr>(pointer);
        gWindowSaver[depth] = window;
        gPortSaver[depth] = nullptr;
        gDeviceSaver[depth] = DeviceOrGreatestArea(nullptr, window);
        break;
    }
    }
    // The first entry, depth 0, gets reference 33 and makes the count 1; the checks in
    // SetPortByReference rest on this relation.
    gPortCount = SInt16(depth + 1);
    return WindowReference(kFirstSavedPortReference + depth);
}

// The saving half of the discipline: keep the result, draw elsewhere, then hand it to
// SetPortByReference. Nested saves must be restored in reverse order.
WindowReference GetPortReference() {
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    return GetWindowReference(port, device, kReferenceToPort);
}

// Sets the port a reference names and, for a saved port, also pops its entry, so a saved reference
// is good for one restore. A window or world that doesn't exist now leaves the current port alone.
void SetPortByReference(WindowReference reference) {
    if (IsWindowReference(reference)) {
        if (WindowPtr window = WindowOf(reference)) SetGWorld(GetWindowPort(window), DeviceOf(reference));
        return;
    }
    if (reference < kFirstWorldReference || reference > kLastSavedPortReference) return;
    if (reference <= kLastWorldReference) {
        if (GWorldPtr world = WorldOf(reference)) SetGWorld(world, nullptr);
        return;
    }
    const int entry = reference - kFirstSavedPortReference;
    const char* outOfOrder;
    // A stored port is preferred; the window is asked only when there is none. The text chosen
    // here tells in the message below which of the two was used.
    if (gPortSaver[entry]) {
        SetGWorld(gPortSaver[entry], gDeviceSaver[entry]);
        outOfOrder = "Port Count error";
    } else if (!gWindowSaver[entry]) {
        // Nothing to set: the port current before the save stays, but the entry the save pushed is still
        // popped, or every such misuse would leak one of the few entries.
        DoErrorMessageText("This reference value has no port or window");
        if (gPortCount == reference - (kFirstSavedPortReference - 1)) --gPortCount;
        return;
    } else {
        CGrafPtr port = GetWindowPort(gWindowSaver[entry]);
        if (!port) DoErrorMessageText("There is no port");
        SetGWorld(port, gDeviceSaver[entry]);
        outOfOrder = "Window Count error";
    }
    // Only the top entry is popped. With 33 and 34 saved the count is 2: restoring 34 gives 34 -
    // 32 = 2 and pops, while restoring 33 first gives 1, so its port is set but the count stays
    // and the message appears.
    if (gPortCount == reference - (kFirstSavedPortReference - 1))
        --gPortCount;
    else
        DoErrorMessageText(outOfOrder);
}

// Only looks up and never pops. The quiet flag silences the messages for worlds and for saved
// ports without a window; an unknown reference or a closed window gives null without one in either
// case.
WindowPtr GetWindowByReference(WindowReference reference, bool quiet) {
    if (IsWindowReference(reference)) return WindowOf(reference);
    if (reference < kFirstWorldReference || reference > kLastSavedPortReference) return nullptr;
    if (reference <= kLastWorldReference) {
        if (!quiet)
            DoErrorMessageText(std::string("Need a window for ") +
                               kWorldNames[reference - kFirstWorldReference]);
        return nullptr;
    }
    WindowPtr window = gWindowSaver[reference - kFirstSavedPortReference];
    if (!window && !quiet) DoErrorMessageText("This gworld needs a window");
    return window;
}

GrafPtr GetPortByReference(WindowReference reference) {
    if (IsWindowReference(reference)) {
        WindowPtr window = WindowOf(reference);
        return window ? GetWindowPort(window) : nullptr;
    }
    if (reference < kFirstWorldReference || reference > kLastSavedPortReference) return nullptr;
    if (reference <= kLastWorldReference) return WorldOf(reference);
    const int entry = reference - kFirstSavedPortReference;
    // Here the window comes before the stored port, the reverse of SetPortByReference.
    if (gWindowSaver[entry]) return GetWindowPort(gWindowSaver[entry]);
    return gPortSaver[entry];
}

// Switches without saving: a window outside the tables is pushed and popped again at once, leaving
// the stack as deep as before. To come back, call GetPortReference beforehand.
void GetWindowRefandSetPort(WindowPtr window) {
    SetPortByReference(GetWindowReference(window, nullptr, kReferenceToWindow));
}

void GetDialogRefandSetPort(DialogPtr dialog) {
    SetPortByReference(GetWindowReference(dialog, nullptr, kReferenceToDialog));
}

void GetPortRefandSetPort(GrafPtr port) {
    SetPortByReference(GetWindowReference(port, nullptr, kReferenceToPort));
}

void GetAliasRefandSetPort(void* pointer) {
    UInt16 kind;
    // The null test comes first because a window that isn't open is null too, and a null pointer
    // would match it.
    if (pointer &&
        (pointer == WindowOf(kPrompterWindowReference) || pointer == WindowOf(kNonverbalWindowReference))) {
        kind = kReferenceToWindow;
    } else if (pointer && (pointer == WorldOf(kOffscreenScrollWorldReference) ||
                           pointer == WorldOf(kOffscreenNonverbalWorldReference))) {
        kind = kReferenceToPort;
    } else {
        DoErrorMessageText("Unknown window or grafport in GetAliasRefandSetPort");
        kind = kReferenceToDialog;
    }
    SetPortByReference(GetWindowReference(pointer, nullptr, kind));
}
