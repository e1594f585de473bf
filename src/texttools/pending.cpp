// What the text tools' Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "texttools/text_tools.h"

#include "foundation/pending_calls.h"

// No swatch is ever picked up until the colour chart lets one be dragged.
void FinishMovingColorSwatch(Point) {}

// ---- No help text, word list or spelling list exists until their windows are built ----
#include "texttools/search_texts.h"

// ---- The menus' text-tool commands ----
#include "texttools/text_tools.h"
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

// ---- Keys for the focused edit field of a window not built yet: the field takes them as it is ----
#include "controls/edit_fields.h"
#include "foundation/pending_calls.h"
#include "texttools/text_tool_windows.h"
void KeyInHelpWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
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
