// The one level of undo: before an edit its caller keeps the parts of the state the edit can change, and
// the Undo command puts them back once.
#include "scroll/undo.h"

#include "scroll/prompter_side.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_step_drawing.h"
#include "scroll/state_copies.h"
#include "scroll/undo_info_state.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/undo_inhibit.h"

#include <filesystem>

namespace {

UndoInfo& Kept() {
    return gUndoKept;
}

} // namespace

void PrompterSide::StoreUndoInfo(SInt16 kind) {
    if (gInhibitUndo) return;
    const UInt16 mask = UInt16(kind);
    UndoInfo& kept = Kept();
    if (mask & kUndoText) kept.text = KeepText();
    // Bookmarks and links kept for an earlier edit never outlive the next store.
    kept.bookmarks = {};
    kept.links = {};
    if (mask & kUndoBookmarks) {
        kept.bookmarks = KeepBookmarks();
        kept.links = KeepLinks();
    }
    if (mask & kUndoSelections) kept.places = KeepPlaces();
    if (mask & kUndoFileIdentity) {
        kept.identity = KeepFileIdentity();
        kept.documentUnchanged = !gDocument.changed;
    }
    gUndoAvailable = mask;
    ++gUndoStores;
}

void RestoreUndoInfo() {
    const UInt16 mask = gUndoAvailable;
    if (mask == 0) return;
    ++gUndoStores;
    UndoInfo& kept = Kept();
    // While the script scrolls the talent reads on from where the text stands now: the edit goes back, the
    // place it was made at does not.
    const bool live = gShow.mode != 0 && ScrollWEHandle;
    if (live) GetCurrentScrollPos();
    const double readingAt = gScrollCurrentPos;
    // The text goes back in at the top of the box and is then moved to the reading place: the talent sees
    // neither step, only the text put back where it is read.
    const bool hold = live && (mask & kUndoText) && !gPrompterDrawingHeld;
    if (hold) gPrompterDrawingHeld = true;
    if (mask & kUndoFileIdentity) PutBackFileIdentity(kept.identity);
    if (mask & kUndoText) {
        PutBackText(kept.text);
        kept.text.text.reset();
    }
    if (mask & kUndoSelections) {
        if (live) kept.places.scrollPosition = readingAt;
        PutBackPlaces(kept.places);
    } else if (live && (mask & kUndoText)) {
        PutBackScrollPosition(readingAt);
    }
    if (hold) {
        gPrompterDrawingHeld = false;
        UpdateScrollWindow();
    }
    if (mask & kUndoBookmarks) {
        PutBackBookmarks(kept.bookmarks);
        PutBackLinks(kept.links);
        kept.bookmarks = {};
        kept.links = {};
    }
    // A whole document put back (an Open, a New or a Revert undone) is as it was: as its file holds it when
    // it had nothing to save, else with its changes still to save.
    if (mask & kUndoFileIdentity) SetDocumentChanged(!kept.documentUnchanged);
    gUndoAvailable = 0;
}

void NoteFileWrittenForUndo(const std::string& path) {
    UndoInfo& kept = Kept();
    if (!(gUndoAvailable & kUndoFileIdentity) || !kept.documentUnchanged) return;
    const std::string& folder = kept.identity.outPath;
    const std::string file = folder.empty() || folder.back() == '/' ? folder + kept.identity.outName
                                                                    : folder + "/" + kept.identity.outName;
    const std::filesystem::path written = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path own = std::filesystem::path(file).lexically_normal();
    // A document with no file of its own differs from any file; one that came from elsewhere is untouched.
    if (kept.identity.outName.empty() || written == own) kept.documentUnchanged = false;
}
