// What the macro language's Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "macros/key_equivalents.h"

#include "foundation/pending_calls.h"

void SetKeyEquivOffsets(SInt16, SInt32) {}

void DrawKeyEquivWindow(const Rect*, bool) {}

// ---- What start-up, the timer and quit use of the macro language ----

#include "macros/macro_services.h"

void UpdateMacroExecutingInfo(SInt16) {}
void OpenMacroMonitorWindow() {}
void CloseMacroMonitorWindow(SInt16) {}

#include "macros/macro_windows.h"

// Until these windows lay themselves out and close themselves: nothing to lay out, and closing leaves
// the window as it is.
void NewMacroMonitorWindowSize(SInt16, SInt16) {}
void NewKeyEquivWindowSize(SInt16, SInt16) {}
void CloseKeyEquivWindow(SInt16) {}

// ---- Drawing of windows that are never open until their subsystems are built ----
#include "macros/macro_windows.h"
void UpdateMacroMonitorWindow() {}
void UpdateKeyEquivWindow() {}

// ---- The menus' macro commands ----
#include "macros/macro_windows.h"
void OpenKeyEquivWindow() {}

// ---- What the clicks in the macro monitor call: until it is built each names itself to the pending-call
// observer and changes nothing ----
#include "foundation/pending_calls.h"
#include "macros/macro_windows.h"
void UpdateMacroPauseButton() {}
void ChangeMacrosListText(SInt16) {}
void DrawMacroMonitorButtons() {}

// ---- Macro commands whose groups are not built yet: each names itself and the macro goes on ----
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
// Saving a settings set by name, exports, background music and media files as documents.
bool DoPendingDocumentMacroCommand(SInt16, const MacroSlots&, MacroStruct*, SInt16*) {
    NOTE_PENDING_CALL();
    return true;
}
bool DoPendingWindowMacroCommand(SInt16, const MacroSlots&, MacroStruct*) {
    NOTE_PENDING_CALL();
    return true;
}
// Finding a style without the dialog.
bool DoPendingTextMacroCommand(SInt16, const MacroSlots&, MacroStruct*) {
    NOTE_PENDING_CALL();
    return true;
}
// Picking a colour of a window into the colour chart.
bool DoPendingMediaMacroCommand(SInt16, const MacroSlots&, MacroStruct*) {
    NOTE_PENDING_CALL();
    return true;
}
// The commands of these groups that are not built yet.
bool DoPendingDisplayMacroCommand(SInt16, const MacroSlots&, MacroStruct*) {
    NOTE_PENDING_CALL();
    return true;
}
