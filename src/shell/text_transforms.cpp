// The text transforms of the Edit menu on the script: letter case over the selected ranges, and joining
// lines, removing blank lines and plain characters over the whole script, one character at a time so that
// every character keeps its style.
#include "foundation/window_registry.h"
#include "platform/memory.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/state_copies.h"
#include "scroll/undo.h"
#include "session/macro_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/edit_commands.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"

#include <string>
#include <vector>

namespace {

// One character of the script replaced by another, or deleted (replacement 0).
struct CharacterEdit {
    // Counted in the text as it stood before the first edit, so a list of edits holds good only
    // when applied from the highest offset down.
    SInt32 offset;
    char replacement;
};

std::vector<CharacterEdit> EditsFor(SInt16 item, const std::string& text) {
    std::vector<CharacterEdit> edits;
    const SInt32 length = SInt32(text.size());
    // The range test lets the cases below ask about i - 1 and i + 1 at either end of the text,
    // where the answer is false. A lone return that opens or closes the script is therefore joined
    // too.
    auto isReturn = [&](SInt32 i) { return i >= 0 && i < length && text[size_t(i)] == '\r'; };
    auto isLineEnd = [&](SInt32 i) {
        return i >= 0 && i < length && (text[size_t(i)] == '\r' || text[size_t(i)] == '\n');
    };
    for (SInt32 i = 0; i < length; ++i) {
        const UInt8 c = UInt8(text[size_t(i)]);
        switch (item) {
        case kJoinLinesItem:
            // A paragraph break (two returns) stays.
            if (c == '\r' && !isReturn(i - 1) && !isReturn(i + 1)) edits.push_back({i, ' '});
            break;
        case kRemoveBlankLinesItem:
            // Each line end that follows another goes and the first of a run stays: in "a\r\r\rb"
            // offsets 2 and 3 are deleted, and in "a\r\nb" only the newline at 2. A newline that
            // follows no line end becomes a return. A return at offset 0 has nothing before it and
            // stays.
            if (isLineEnd(i) && isLineEnd(i - 1))
                edits.push_back({i, 0});
            else if (c == '\n')
                edits.push_back({i, '\r'});
            break;
        case kPlainCharactersItem:
            // Tabs are below 32 and become spaces too; the one-for-one exchange leaves all offsets
            // as they were.
            if (c >= 128 || (c < 32 && c != '\r' && c != '\n')) edits.push_back({i, ' '});
            break;
        default:
            break;
        }
    }
    return edits;
}

void ApplyCharacterEdit(WEReference we, SInt32 offset, char replacement) {
    // The one-character selection is what the insertion replaces or the deletion removes, so the
    // view's own selection is lost and the caller has to save it.
    WESetSelection(offset, offset + 1, 0, we);
    if (replacement)
        WEInsert(&replacement, 1, nullptr, nullptr, we, 0);
    else
        WEDelete(we);
}

// From the end back, so that the offsets still to come stay true in both views.
void ApplyCharacterEdits(const std::vector<CharacterEdit>& edits) {
    const bool editOpen = EditWEHandle && RegisteredWindowPtr(kEditWindowReference);
    std::vector<WEReference> views{ScrollWEHandle};
    if (editOpen) views.push_back(EditWEHandle);
    for (WEReference we : views)
        WEFeatureFlag(weFInhibitRedraw, 1, we);
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        ApplyCharacterEdit(ScrollWEHandle, edit->offset, edit->replacement);
        // Edits hold script offsets, which the edit window's view needs converted to its own. The
        // conversion comes before AdjustFakeReturns records this deletion.
        if (editOpen) ApplyCharacterEdit(EditWEHandle, SetRealEditPosition(edit->offset), edit->replacement);
        if (!edit->replacement) {
            AdjustBookmarks(edit->offset, 0, 1);
            if (editOpen) AdjustFakeReturns(edit->offset, -1);
        }
    }
    for (WEReference we : views)
        WEFeatureFlag(weFInhibitRedraw, 0, we);
}

// Changes case over the selected ranges in both views. The prompter's selection leads: when the
// command was aimed at the edit window, its ranges are first converted to script offsets and set
// in the prompter.
void ChangeCase(WEReference target, SInt16 mode) {
    if (target != ScrollWEHandle) {
        const ViewSelections edit = SaveViewSelections(EditWEHandle);
        ViewSelections real = edit;
        for (size_t i = 0; i < real.starts.size(); ++i) {
            real.starts[i] = GetRealEditPosition(real.starts[i]);
            real.ends[i] = GetRealEditPosition(real.ends[i]);
        }
        RestoreViewSelections(real, ScrollWEHandle);
    }
    WeSetCase(ScrollWEHandle, mode);
    if (EditWEHandle && RegisteredWindowPtr(kEditWindowReference)) {
        // Read back from the prompter, so that both views change the same characters whichever one
        // was the target.
        ViewSelections shown = SaveViewSelections(ScrollWEHandle);
        for (size_t i = 0; i < shown.starts.size(); ++i) {
            shown.starts[i] = SetRealEditPosition(shown.starts[i]);
            shown.ends[i] = SetRealEditPosition(shown.ends[i]);
        }
        RestoreViewSelections(shown, EditWEHandle);
        WeSetCase(EditWEHandle, mode);
    }
}

} // namespace

// Returns -1 when the item is not a transform or no view of the script has the focus, and 0 when
// the work is done or the script is empty. Sorting returns its own command's result.
SInt32 DoTextTransform(SInt16 item) {
    if (item == kSortTextItem) return DoSortCommand();
    if (item < kUpperCaseItem || item > kPlainCharactersItem) return -1;
    // Comes before the focus is asked for, because FocusedTextView decides by the mode and
    // gEditOn.
    if (gShow.mode && !gForceCommandFromMacro) StopScroll();
    const WEReference target = FocusedTextView();
    if (!target || !ScrollWEHandle) return -1;
    // The edits are worked out from myTextResource, so it must first catch up with what was typed
    // in the views.
    if (gTextHasChanged) GetNewText(0);
    if (!myTextResource || GetHandleSize(myTextResource) == 0) return 0;
    // Bookmarks are kept too: removing blank lines moves them.
    StoreUndoInfo(kUndoText | kUndoBookmarks | kUndoSelections);
    MarkDocumentChanged();
    if (item <= kSwapCaseItem) {
        // The case items run without a gap from kUpperCaseItem, so the distance from it is the
        // mode, 0 for upper case.
        ChangeCase(target, SInt16(item - kUpperCaseItem));
    } else {
        const std::string text(*myTextResource, size_t(GetHandleSize(myTextResource)));
        // Every single edit moves the prompter's selection, hence the copy taken before them and
        // put back after.
        const ViewSelections selections = SaveViewSelections(ScrollWEHandle);
        ApplyCharacterEdits(EditsFor(item, text));
        RestoreViewSelections(selections, ScrollWEHandle);
    }
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    gTextHasChanged = true;
    GetNewText(1);
    gReformatEditTextCount = 60;
    return 0;
}
