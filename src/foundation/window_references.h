// Window references: small numbers naming the program's windows, its offscreen worlds and a ten-deep
// stack of saved foreign ports, and the save-set-restore discipline of the current port built on them.
#pragma once

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"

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
};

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
