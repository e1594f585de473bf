// What the text tools' Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "texttools/text_tools.h"

#include "foundation/pending_calls.h"

// No swatch is ever picked up until the colour chart lets one be dragged.
void FinishMovingColorSwatch(Point) {}

#include "texttools/text_tool_windows.h"

// Until these windows lay themselves out and close themselves: nothing to lay out, and closing leaves
// the window as it is.
void NewColorChartWindowSize(SInt16, SInt16) {}
void NewSearchDictWindowSize(SInt16, SInt16) {}
void CloseColorChartWindow(SInt16) {}
void CloseSearchDictWindow(SInt16) {}

// ---- Drawing of windows that are never open until their subsystems are built ----
#include "texttools/text_tool_windows.h"
void UpdateColorChartWindow() {}

// ---- No help text, word list or spelling list exists until their windows are built ----
#include "texttools/search_texts.h"

// ---- The menus' text-tool commands ----
#include "texttools/text_tools.h"
void OpenColorChartWindow() {}
void OpenSearchDictWindow() {}
SInt32 DoTextToolsCommand(SInt16, SInt16) {
    return -1;
}

void CopyScrollWordsToDictionary(WindowPtr) {}

// ---- What the clicks in the help window, the hypertext drawer and the text merge window call: until
// those windows are built each names itself to the pending-call observer and changes nothing ----
#include "foundation/pending_calls.h"
#include "texttools/text_tool_windows.h"
bool MouseInHelpWindow(const EventRecord&, MyDialogRec*, Point, SInt16) {
    NOTE_PENDING_CALL();
    return false;
}
void ProcessSearchDictHelpButton(SInt16) {
    NOTE_PENDING_CALL();
}

// ---- Keys for the focused edit field of a window not built yet: the field takes them as it is ----
#include "controls/edit_fields.h"
#include "foundation/pending_calls.h"
#include "texttools/text_tool_windows.h"
void KeyInHelpWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                     const PlatformEvent& key) {
    NOTE_PENDING_CALL();
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}
void KeyInSearchDictWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                           const PlatformEvent& key) {
    NOTE_PENDING_CALL();
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}

// ---- What macros read and write of the help window and the hypertext links ----
#include "foundation/pending_calls.h"
#include "texttools/text_tool_windows.h"
#include "texttools/text_tools.h"
SInt32 TakeHelpClickForMacro() {
    NOTE_PENDING_CALL();
    return -1;
}
SInt32 HelpClickOffsetForMacro() {
    NOTE_PENDING_CALL();
    return -1;
}
void GetHelpButtonLabel(SInt16, StringPtr label) {
    NOTE_PENDING_CALL();
    if (label) label[0] = 0;
}
void SetHelpButtonLabel(SInt16, ConstStr255Param) {
    NOTE_PENDING_CALL();
}
