// Window references: small numbers naming the program's windows, its offscreen worlds and a ten-deep
// stack of saved foreign ports, and the save-set-restore discipline of the current port built on them.
#pragma once

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"

#include <array>
#include <cstddef>

using WindowReference = SInt16;

enum : WindowReference {
    kNoWindowReference = 0,
    kFirstWindowReference = 1,
    kPrompterWindowReference = 1,
    kEditWindowReference = 2,
    kHideWindowReference = 3,
    kBookmarkWindowReference = 4,
    kNonverbalWindowReference = 5,
    kToolbarWindowReference = 6,
    kScrollMonitorWindowReference = 7,
    kMacroEditorWindowReference = 8,
    kFunctionsWindowReference = 9,
    kMacroMonitorWindowReference = 10,
    kFindReplaceWindowReference = 11,
    kSyllableSyncWindowReference = 12,
    kHelpWindowReference = 13,
    kFormatPalWindowReference = 14,
    kFindStyleWindowReference = 15,
    kTextMergeWindowReference = 16,
    kMediaQueueWindowReference = 17,
    kRecordWindowReference = 18,
    kKeyEquivWindowReference = 19,
    kCueLightWindowReference = 20,
    kCommandWindowReference = 21,
    kColorChartWindowReference = 22,
    kHypertextWindowReference = 23,
    kSpirographWindowReference = 24,
    kSearchDictWindowReference = 25,
    kOverlayWindowReference = 26,
    kHypertextDrawerWindowReference = 27,
    kLastWindowReference = 27,
    kFirstWorldReference = 28,
    kOffscreenScrollWorldReference = 28,
    kOffscreenExtraWorldReference = 29,
    kOffscreenNonverbalWorldReference = 30,
    kOffscreenExtraNonverbalWorldReference = 31,
    kOffscreenBlankWorldReference = 32,
    kLastWorldReference = 32,
    kFirstSavedPortReference = 33,
    kLastSavedPortReference = 42,
    // A window the program gains beyond those numbered above takes the next free reference of this range,
    // named in its own header: its row (foundation/window_registry.h) is then all the program needs to
    // know of it.
    kFirstAddedWindowReference = 43,
    kLastAddedWindowReference = 58,
};

// Tables indexed by window reference reach this far.
constexpr size_t kWindowReferenceEnd = size_t(kLastAddedWindowReference) + 1;

constexpr bool IsWindowReference(WindowReference reference) {
    return (reference >= kFirstWindowReference && reference <= kLastWindowReference) ||
           (reference >= kFirstAddedWindowReference && reference <= kLastAddedWindowReference);
}

// Every window reference, in order.
inline constexpr auto kWindowReferences = [] {
    std::array<WindowReference, size_t(kLastWindowReference) +
                                    size_t(kLastAddedWindowReference - kFirstAddedWindowReference) + 1>
        all{};
    size_t n = 0;
    for (WindowReference reference = kFirstWindowReference; reference <= kLastWindowReference; ++reference)
        all[n++] = reference;
    for (WindowReference reference = kFirstAddedWindowReference; reference <= kLastAddedWindowReference;
         ++reference)
        all[n++] = reference;
    return all;
}();

// What GetWindowReference's pointer is.
enum : UInt16 { kReferenceToWindow = 1, kReferenceToDialog = 2, kReferenceToPort = 3 };

constexpr int kSavedPortDepth = 10;
extern SInt16 gPortCount;
// The window of each entry: a dialog is kept as its window.
extern WindowPtr gWindowSaver[kSavedPortDepth];
extern GrafPtr gPortSaver[kSavedPortDepth];
extern GDHandle gDeviceSaver[kSavedPortDepth];

// Where the subsystem that owns it keeps the window (and its device) of a window reference, or the world of a
// world reference: set once for every reference by InstallLayerHooks.
void SetWindowReferencePlace(WindowReference reference, WindowPtr* window, GDHandle* device);
void SetWorldReferencePlace(WindowReference reference, GWorldPtr* world);

WindowReference GetWindowReference(void* pointer, GDHandle device, UInt16 kind);
WindowReference GetPortReference();
void SetPortByReference(WindowReference reference);
WindowPtr GetWindowByReference(WindowReference reference, bool quiet);
GrafPtr GetPortByReference(WindowReference reference);
void GetWindowRefandSetPort(WindowPtr window);
void GetDialogRefandSetPort(DialogPtr dialog);
void GetPortRefandSetPort(GrafPtr port);
void GetAliasRefandSetPort(void* pointer);
GDHandle GetWindowDevice(WindowPtr window);
OSStatus GetWindowBoundsNormalized(WindowPtr window, WindowRegionCode region, Rect* bounds);
