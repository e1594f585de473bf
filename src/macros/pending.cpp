// What the macro language's Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "foundation/pending_calls.h"

// ---- What start-up, the timer and quit use of the macro language ----

#include "macros/macro_services.h"

void CloseFunctionsWindow(SInt16) {}
void OpenFunctionsWindow(bool) {
    NOTE_PENDING_CALL();
}

#include "macros/macro_windows.h"

// Until these windows lay themselves out and close themselves: nothing to lay out, and closing leaves
// the window as it is.
void NewFunctionsWindowSize(SInt16, SInt16) {}

// ---- Drawing of windows that are never open until their subsystems are built ----
#include "macros/macro_windows.h"
void UpdateFunctionsWindow() {}

// ---- What the clicks in the functions window, the macro monitor and the macro editor call: until those
// windows are built each names itself to the pending-call observer and changes nothing ----
#include "foundation/pending_calls.h"
#include "macros/macro_windows.h"
void CopySelectedFunctionsToMacroEditor() {
    NOTE_PENDING_CALL();
}
void CopyFunctionToMacroEditor(SInt16, SInt16) {
    NOTE_PENDING_CALL();
}
void CopyMacroHelpToClipboard() {
    NOTE_PENDING_CALL();
}
void CopyMacroInfoToMacroEditor(SInt16, SInt16) {
    NOTE_PENDING_CALL();
}
// No list rows name functions until the function table is read.
bool GetSelectedFunction(SInt16* function, SInt16* form) {
    if (function) *function = -1;
    if (form) *form = -1;
    return false;
}
void PutFunctionInfoInList(SInt16, SInt16) {
    NOTE_PENDING_CALL();
}
void PutFunctionHelpInList() {
    NOTE_PENDING_CALL();
}
void PutFunctionsInList() {
    NOTE_PENDING_CALL();
}
void SelectFunctionInList(SInt16, SInt16) {
    NOTE_PENDING_CALL();
}
SInt16 ChooseFunctionsGroup(Point) {
    NOTE_PENDING_CALL();
    return 0;
}
void CreateFunctionsSearchField() {
    NOTE_PENDING_CALL();
}
void RemoveFunctionsSearchField() {
    NOTE_PENDING_CALL();
}
void ClickInFunctionsSearchField(Point, UInt16, UInt32) {
    NOTE_PENDING_CALL();
}
bool KeyInFunctionsSearchField(const PlatformEvent&) {
    NOTE_PENDING_CALL();
    return false;
}
void DrawFunctionsButtons() {}

// ---- Keys for the focused edit field of a window not built yet: the field takes them as it is ----
#include "controls/edit_fields.h"
#include "foundation/pending_calls.h"
#include "macros/macro_windows.h"
void GetCurrentFunctionsPos() {}

// ---- Scrolling the functions list by keys: the window does not open yet ----
#include "macros/macro_windows.h"
void FunctionsScrollThisMuch(SInt32) {}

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
