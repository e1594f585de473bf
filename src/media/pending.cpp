// What the media's Parts not yet built provide to the rest of the program, in their least form. Each
// definition moves to its own file when its Part is built.
#include "media/media_services.h"

void PositionCueLightWindow() {}

// ---- The cue's character for synchronised pacing ----
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "textengine/text_engine.h"

// The cue's own character, at the start of its place in the line.
SInt32 FindScrollExactOffset(SInt16, SInt32* line) {
    const SInt32 offset = GetScrollCuePositionCharacter(0);
    if (line) *line = ScrollWEHandle ? WEOffsetToLine(offset, ScrollWEHandle) : 0;
    return offset;
}


#include "media/media_windows.h"

// Until these windows lay themselves out and close themselves: nothing to lay out, and closing leaves
// the window as it is.
void NewMediaQueueWindowSize(SInt16, SInt16) {}
void NewRecordWindowSize(SInt16, SInt16) {}
void CloseMediaQueueWindow(SInt16) {}
void CloseRecordWindow(SInt16) {}

// ---- Drawing of windows that are never open until their subsystems are built ----
#include "media/media_windows.h"
void UpdateMediaQueueWindow() {}

// ---- The menus' media commands ----
#include "media/media_windows.h"
void OpenRecordWindow() {}
void OpenMediaQueueWindow() {}
bool initiTunes() {
    return false;
}
void CloseiTunes() {}

// ---- What the clicks in the media queue window call: until the window is built each names itself to
// the pending-call observer and changes nothing ----
#include "foundation/pending_calls.h"
#include "media/media_windows.h"
void PutMediaInQueueList() {
    NOTE_PENDING_CALL();
}
void DrawMediaQueueButtons() {}

// ---- Keys for the focused edit field of a window not built yet: the field takes them as it is ----
#include "controls/edit_fields.h"
#include "foundation/pending_calls.h"
#include "media/media_windows.h"
void KeyInRecordWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                       const PlatformEvent& key) {
    NOTE_PENDING_CALL();
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}
void GetCurrentMediaQueuePos() {}

// ---- The media queue window's list, filled from the media list once the window is built ----
#include "media/media_windows.h"
void PutMediaQueueInList() {}

#include "media/media_windows.h"

// The record window takes no clicks until it is built; a recording never waits for one meanwhile.
bool MouseInRecordWindow(const EventRecord*, MyDialogRec*, Point, SInt16) {
    return false;
}
