// One level of undo for edits of the script, and the whole-state save point that macros take and put back.
#pragma once

#include "platform/types.h"

#include <string>

// The parts StoreUndoInfo keeps, by mask bit; callers combine them (15, 11, 9 before edits of the script,
// 240 before edits in the macro editor).
enum : UInt16 {
    kUndoText = 1,
    kUndoBookmarks = 2,
    kUndoFileIdentity = 4,
    kUndoSelections = 8,
    kUndoMacroText = 16,
    kUndoMacroName = 32,
    kUndoMacroPlace = 64,
};

// The mask of the last store; 0 when there is nothing to undo.
extern UInt16 gUndoAvailable;
// Counts the stores and restores, so that a caller can tell that nothing else was kept since its own store.
extern UInt32 gUndoStores;
// Edits the program makes itself store nothing while gInhibitUndo (session/undo_inhibit.h) is set.
// StoreUndoInfo is declared in scroll_engine.h. Puts back what the last store kept, once.
void RestoreUndoInfo();
// A save wrote the file at `path`: a document kept for Undo that came from that file is no longer what the
// file holds, and put back it has changes to save.
void NoteFileWrittenForUndo(const std::string& path);

// A snapshot is held; it is taken, put back and dropped through session/prompter_calls.h.
extern bool gScrollStateSaved;
