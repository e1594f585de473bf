// The script queue: the scripts read one after another, its file and the dialog that edits it.
#pragma once

#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/types.h"

#include <string>

// The loaded queue is the session's (session/script_queue_state.h).
void DisposeQueue();
// The queue stored in the file; null when it cannot be read.
Handle LoadQueueFile(const std::string& name, const std::string& folder);
// Applies the preference set that queue element asks for; nothing for an index out of range.
void RegisterQueueElement(SInt32 index);
// A new element at `position`, the element there and those behind it moving down one place (-1, or a
// position past the last element: at the end); noErr or a memory error.
OSErr AddToQueueList(Handle queue, SInt32 position);
// The scripts menu follows a changed queue with the script on air (element onAir, 0-based) still current
// and checked; nothing is loaded, so the prompter keeps its place. False (nothing made current) when that
// element is not in the queue.
bool KeepScriptOnAir(SInt32 onAir);
// The queue dialog while it is open (null when closed), the queue it edits, how a chosen file enters it
// (1 replaces the current element, 2 inserts one after it), its current element and its changed flag.
extern DialogPtr gQueueDialog;
extern Handle gQueueForDialog;
extern SInt16 gQueueOpenFlag;
extern SInt32 gQueueDialogCurrent;
extern bool squeuechanged;
void ChangeQueueList(Handle queue, SInt32 index);
void FillQueueList(Handle queue);
void FillQueueItemFields(SInt32 element, SInt32 count);
void DrawQueueSample(DialogPtr dialog, SInt16 item);
// A chosen file enters the dialog's copy as a new element after the current one (at the end when none is
// current), which then becomes current; false when memory is short.
bool InsertQueueDialogElement(const std::string& name, const std::string& folder);
// Reads the beginning of an element's document, retrying in the alternate folder; null when not found.
Handle GetSampleQueueText(const std::string& name, const std::string& folder, const std::string& alternate,
                          bool keepPrevious, bool* foundInAlternate);
// Save the queue (kind -1, -2) to gOutPath + gDocument.outName; 0 when saved. A name without the queue's
// ending gets it (QueueFileName) and gDocument.outName becomes that name; a file already there under it is
// not replaced unasked: the save is refused in words.
OSErr DoSaveQueue(SInt16 kind);
// The name a queue is saved under, so that no queue lands under a name that opens as a script: `name` when
// it ends in ".queue"; else with the ending of a script's name (".txt", ".rtf" and the other text endings)
// put to ".queue"; else with ".queue" added. The endings are matched whatever their case.
std::string QueueFileName(const std::string& name);
