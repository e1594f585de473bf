// Drops into the script's views. The text engine takes the drop into the one view it lands in; the script
// is kept by the program beside its views, so a drop that changed the text is handed on here: to the
// document, to the other view and to the bookmarks, as a paste is.
#include "shell/script_drops.h"
#include "foundation/window_registry.h"

#include "foundation/word_line_arrays.h"
#include "platform/memory.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/undo.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/periodic_timer.h"

#include <string>

namespace {

constexpr SInt32 kUpdateDelayTicks = 300;

std::string TextRange(WEReference we, SInt32 start, SInt32 end) {
    Handle text = WEGetText(we);
    if (!text || start < 0 || end < start || end > WEGetTextLength(we)) return {};
    return std::string(*text + start, size_t(end - start));
}

void PrompterTextChanged() {
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    gTextHasChanged = true;
    GetNewText(1);
    gWaitToUpdateWordCount = kUpdateDelayTicks;
}

bool EditWindowOpen() {
    return EditWEHandle && RegisteredWindowPtr(kEditWindowReference);
}

// Dropped into the prompter: the script is taken from it, and the edit window follows.
void DroppedIntoPrompter(SInt32 start, const std::string& inserted, bool insertion) {
    PrompterTextChanged();
    if (insertion) AdjustBookmarks(start, SInt32(inserted.size()), 0);
    if (!EditWindowOpen()) return;
    if (!insertion) {
        PutEditTextInBox();
        return;
    }
    const SInt32 at = SetRealEditPosition(start);
    WESetSelection(at, at, 0, EditWEHandle);
    WEInsert(inserted.data(), SInt32(inserted.size()), nullptr, nullptr, EditWEHandle, 0);
    AdjustFakeReturns(start, SInt32(inserted.size()));
    gReformatEditTextCount = kUpdateDelayTicks;
}

// Dropped into the edit window: the same text goes into the prompter at the script's offset. The added
// returns before the drop are where they were, so the offset is found from them.
void DroppedIntoEditWindow(SInt32 start, const std::string& inserted) {
    const SInt32 at = GetRealEditPosition(start);
    AdjustFakeReturns(at, SInt32(inserted.size()));
    WESetSelection(at, at, 0, ScrollWEHandle);
    WEInsert(inserted.data(), SInt32(inserted.size()), nullptr, nullptr, ScrollWEHandle, 0);
    PrompterTextChanged();
    AdjustBookmarks(at, SInt32(inserted.size()), 0);
    gReformatEditTextCount = kUpdateDelayTicks;
}

} // namespace

OSErr DropIntoText(DragRef drag, WEReference text) {
    const bool prompter = text && text == ScrollWEHandle;
    const bool editWindow = text && text == EditWEHandle && EditWindowOpen();
    if (!prompter && !editWindow) return WEReceiveDrag(drag, text);
    const SInt32 lengthBefore = WEGetTextLength(text);
    const UInt32 editsBefore = WEGetModCount(text);
    const bool mayUndo = WECanAcceptDrag(drag, text);
    if (mayUndo) StoreUndoInfo(kUndoText | kUndoBookmarks | kUndoSelections);
    const OSErr err = WEReceiveDrag(drag, text);
    if (WEGetModCount(text) == editsBefore) return err;
    // The engine leaves the dropped text selected; a drop that only added it grew the text by as much. A
    // move of the text's own selection took it out elsewhere too.
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    const bool insertion = WEGetTextLength(text) - lengthBefore == end - start && end > start;
    // A move inside the edit window is left to that window: the returns it adds to the script's lines
    // cannot be told from the script's own once they have moved.
    if (editWindow && !insertion) return err;
    MarkDocumentChanged();
    // Times taken for the old text no longer fit it.
    gSyllableArrayCustom = false;
    const std::string inserted = insertion ? TextRange(text, start, end) : std::string();
    if (prompter)
        DroppedIntoPrompter(start, inserted, insertion);
    else
        DroppedIntoEditWindow(start, inserted);
    return err;
}
