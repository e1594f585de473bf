// The Edit menu and its text submenus on the script: cut, copy, paste, swap and clear in both views with
// the clipboard touched once, select all, undo and repeat, the copy and paste variants, the selection
// commands, the bookmark tools and the text transforms.
#include "shell/edit_commands.h"

#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "foundation/word_line_arrays.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/selection_edits.h"
#include "scroll/undo.h"
#include "scroll/window_dialogs.h"
#include "session/commands.h"
#include "session/edit_warning.h"
#include "session/macro_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/file_opening.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr SInt32 kNotDone = -1;

constexpr SInt16 kPasteUnchangedCharacters = 4;
constexpr SInt16 kPasteWithoutStyles = 2;

// During a show the script goes on at its pace: a selection a command makes in it, the whole text or none,
// does not pull the text to the selection's end or to its top, as the caret kept in view would.
class SelectingInPlace {
  public:
    explicit SelectingInPlace(WEReference we)
        : we_(we && we == ScrollWEHandle && gShow.mode != kScrollOff ? we : nullptr),
          autoScroll_(we_ ? WEFeatureFlag(weFAutoScroll, 0, we_) : SInt16(0)) {}
    ~SelectingInPlace() {
        if (we_) WEFeatureFlag(weFAutoScroll, autoScroll_, we_);
    }
    SelectingInPlace(const SelectingInPlace&) = delete;
    SelectingInPlace& operator=(const SelectingInPlace&) = delete;

  private:
    WEReference we_;
    SInt16 autoScroll_;
};

// The saved ranges of one view, as the engine keeps them; freed when the edit is done.
struct SavedRanges {
    Handle starts = nullptr;
    Handle ends = nullptr;
    SInt32 count = 0;
    SavedRanges(WEReference we, bool toReal) { count = WESaveSelections(&starts, &ends, we, toReal); }
    ~SavedRanges() {
        if (starts) DisposeHandle(starts);
        if (ends) DisposeHandle(ends);
    }
    SavedRanges(const SavedRanges&) = delete;
    SavedRanges& operator=(const SavedRanges&) = delete;
    WESelectionField Starts() const { return {0, starts}; }
    WESelectionField Ends() const { return {0, ends}; }
    // Selects the ranges in another view, converted to its offsets when fromReal.
    void SelectIn(WEReference we, bool fromReal) const {
        if (count > 0) WERestoreSelections(count, Starts(), Ends(), we, 1, fromReal, false, false);
    }
};

bool EditWindowText() {
    return EditWEHandle && RegisteredWindowPtr(kEditWindowReference);
}

void PrompterChanged() {
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    gTextHasChanged = true;
}

// The one change in one view. The clipboard goes only to the view that should fill or read it.
SInt32 ApplyEdit(SInt16 item, WEReference we, bool useClipboard, SInt16 swapFlags) {
    SInt32 pasted = 0;
    switch (item) {
    case kCutItem:
        if (useClipboard)
            WECut(we);
        else
            WEDelete(we);
        break;
    case kPasteItem:
        WEPaste(we, &pasted, gCopyPasteMode);
        break;
    case kSwapClipboardItem:
        if (useClipboard)
            WESwap(we, &pasted, swapFlags);
        else
            WEPaste(we, &pasted, kPasteWithoutStyles);
        break;
    case kClearItem:
        WEDelete(we);
        break;
    default:
        break;
    }
    return pasted;
}

} // namespace

bool ShellSide::CustomTimesMayGo() {
    if (!gSyllableArrayCustom) return true;
    // Item 1 of the question keeps the times.
    if (DoEditCustomWarning(kCustomTimingDialogID)) return false;
    gSyllableArrayCustom = false;
    return true;
}

namespace {

// Cut, paste, swap and clear on the script. The prompter's text is the script: the view in front changes
// first, the other follows with the same ranges, and the bookmarks and soft returns move with the text.
SInt32 EditScript(SInt16 item, WEReference target) {
    const bool keepsCharacters =
        (item == kPasteItem || item == kSwapClipboardItem) && (gCopyPasteMode & kPasteUnchangedCharacters);
    if (!keepsCharacters && !CustomTimesMayGo()) return 0;
    SuspendScroll();
    StoreUndoInfo(kUndoText | kUndoBookmarks | kUndoSelections);
    MarkDocumentChanged();
    const bool editOpen = EditWindowText();
    SInt32 pasted = 0;
    if (target == ScrollWEHandle) {
        SavedRanges ranges(ScrollWEHandle, false);
        // With the edit window open the prompter takes a plain paste and the edit window makes the one
        // exchange with the clipboard.
        pasted =
            ApplyEdit(item, ScrollWEHandle, !(item == kSwapClipboardItem && editOpen), kPasteWithoutStyles);
        PrompterChanged();
        if (item == kPasteItem) gWaitToUpdateWordCount = 100;
        if (!keepsCharacters) {
            GetNewText(1);
            WEAdjustManyBookmarks(ranges.count, ranges.Starts(), ranges.Ends(), pasted, pasted, false);
        }
        if (editOpen) {
            ranges.SelectIn(EditWEHandle, true);
            ApplyEdit(item == kCutItem ? SInt16(kClearItem) : item, EditWEHandle, true, kPasteWithoutStyles);
            WEAdjustManyFakeReturns(ranges.count, ranges.Starts(), ranges.Ends(), pasted, pasted, false);
            gReformatEditTextCount = 300;
        }
    } else {
        SavedRanges ranges(EditWEHandle, true);
        pasted =
            ApplyEdit(item == kCutItem ? SInt16(kClearItem) : item, EditWEHandle, false, kPasteWithoutStyles);
        WEAdjustManyFakeReturns(ranges.count, ranges.Starts(), ranges.Ends(), pasted, pasted, false);
        // The prompter fills the clipboard, so that a cut takes the script's own characters without the
        // soft returns.
        ranges.SelectIn(ScrollWEHandle, false);
        ApplyEdit(item, ScrollWEHandle, true, kPasteWithoutStyles);
        PrompterChanged();
        GetNewText(1);
        WEAdjustManyBookmarks(ranges.count, ranges.Starts(), ranges.Ends(), pasted, pasted, false);
        gReformatEditTextCount = 300;
    }
    ResumeScroll();
    return 0;
}

SInt32 CopyScript(WEReference target) {
    if (target != ScrollWEHandle) {
        SavedRanges ranges(EditWEHandle, true);
        ranges.SelectIn(ScrollWEHandle, false);
    }
    WECopy(ScrollWEHandle, gCopyPasteMode);
    return 0;
}

// Every row of the list selected (select) or none, or each toggled (invert).
void SelectRows(ListHandle list, bool select, bool invert) {
    // The list keeps one row selected for a click; these commands reach every row.
    LSetSelFlags(lNoNilHilite, list);
    for (SInt16 row = 0; row < LCountRows(list); ++row) {
        Cell cell{row, 0};
        Cell found = cell;
        const bool selected = LGetSelect(false, &found, list);
        LSetSelect(invert ? !selected : select, cell, list);
    }
    LSetSelFlags(lOnlyOne | lNoNilHilite, list);
}

// The script's focused view first; the bookmark list's rows when no text has the focus.
SInt32 SelectAll(WEReference target) {
    if (ListHandle list = target ? nullptr : BookmarkListInFront()) {
        SelectRows(list, true, false);
        return 0;
    }
    // The engine hilites the new range as it sets it, so that what is shown and what is selected agree.
    const SelectingInPlace inPlace(target);
    if (target) WESetSelection(0, WEGetTextLength(target), 0, target);
    return 0;
}

SInt32 UndoOrRepeat() {
    if (!(curEvent.modifiers & shiftKey)) {
        RestoreUndoInfo();
        return 0;
    }
    if (gLasttheMenu == kEditMenuID && gLasttheItem == kUndoItem) {
        DoErrorMessageText("oh oh gonna repeat this forever");
        return 0;
    }
    if (gLasttheMenu == 0) return 0;
    ++gTrickingMenu;
    DoCommand(MakeMenuCommand(gLasttheMenu, gLasttheItem));
    --gTrickingMenu;
    return 0;
}

// A text's selected ranges, or the whole text when nothing is selected, each copied with its styles.
struct CopiedRange {
    std::string text;
    Handle styles = nullptr;
};

std::vector<CopiedRange> CopySelectedRanges(WEReference we) {
    std::vector<std::pair<SInt32, SInt32>> ranges;
    const SInt32 count = std::max(WEGetNumberSelections(we), SInt32(1));
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, i, we);
        if (start < end) ranges.emplace_back(start, end);
    }
    if (ranges.empty()) ranges.emplace_back(0, WEGetTextLength(we));
    std::vector<CopiedRange> copies;
    for (const auto& [start, end] : ranges) {
        Handle text = NewHandle(0);
        Handle styles = NewHandle(0);
        if (text && styles && WECopyRange(start, end, text, styles, nullptr, we) == noErr) {
            copies.push_back(CopiedRange{std::string(*text, size_t(GetHandleSize(text))), styles});
            styles = nullptr;
        }
        if (text) DisposeHandle(text);
        if (styles) DisposeHandle(styles);
    }
    return copies;
}

// Transfer: the selected text of the script (or of the help window, when the command names it) goes to
// the macro editor, which is opened with the frame of a new macro when it was closed; with option the
// macro editor's selected text goes into the script instead. Nothing selected takes the whole text.
SInt32 TransferText() {
    const bool intoScript = (curEvent.modifiers & optionKey) != 0;
    WEReference source = ScrollWEHandle;
    if (intoScript)
        source = MacroEditWEHandle;
    else if (gForceCommandFromMacro == kHelpWindowReference)
        source = HelpWEHandle;
    if (!source || (intoScript && !ScrollWEHandle)) {
        SysBeep(10);
        return kNotDone;
    }
    std::vector<CopiedRange> copies = CopySelectedRanges(source);
    bool failed = copies.empty();
    if (intoScript) {
        SuspendScroll();
        StoreUndoInfo(kUndoText | kUndoBookmarks | kUndoSelections);
        for (const CopiedRange& copy : copies)
            FinishInsertText(copy.text.data(), SInt32(copy.text.size()), copy.styles, ScrollWEHandle, nullptr,
                             false, true, false);
        ResumeScroll();
    } else {
        const bool fresh = !RegisteredWindowPtr(kMacroEditorWindowReference);
        if (!OpenMacroEditWindow()) {
            failed = true;
        } else {
            if (fresh) AddMacroEditDefault(false);
            for (const CopiedRange& copy : copies)
                if (!AddMacroEditorText(copy.text, 0, copy.styles)) failed = true;
        }
    }
    for (CopiedRange& copy : copies)
        if (copy.styles) DisposeHandle(copy.styles);
    if (failed) SysBeep(10);
    return kNotDone;
}

} // namespace

SInt32 MacroEditorEditCommand(SInt16 item) {
    const WEReference text = MacroEditWEHandle;
    const WindowReference saved = GetPortReference();
    SetPortByReference(kMacroEditorWindowReference);
    bool changed = true;
    switch (item) {
    case kCutItem:
        WECut(text);
        break;
    case kPasteItem:
        WEPaste(text, nullptr, 1);
        break;
    case kClearItem:
        WEDelete(text);
        break;
    case kCopyItem:
        WECopy(text, 0);
        changed = false;
        break;
    case kSelectAllItem:
        WESetSelection(0, WEGetTextLength(text), 0, text);
        changed = false;
        break;
    default:
        SetPortByReference(saved);
        return kNotDone;
    }
    if (changed) {
        WECalText(text);
        MacroEditorRecalText();
        SetMacroEditorWindowScrolls();
        GetNewMacroEditorText();
    }
    GetCurrentMacroEditorPos();
    SetPortByReference(saved);
    return 0;
}

SInt32 KeysFieldEditCommand(SInt16 item) {
    const WEReference field = KeysFieldText();
    const WindowEntry* keys = RegisteredWindow(KeysWindow());
    if (!field || !keys || !keys->key || !keys->wantsKey) return kNotDone;
    PlatformEvent key;
    key.kind = EventKind::KeyDown;
    key.modifiers = cmdKey;
    switch (item) {
    case kCutItem:
        key.charCode = 'x';
        break;
    case kCopyItem:
        key.charCode = 'c';
        break;
    case kPasteItem:
        key.charCode = 'v';
        break;
    case kSelectAllItem:
        key.charCode = 'a';
        break;
    case kClearItem: {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, field);
        // Delete over nothing selected would take the next character: clear takes only a selection.
        if (start == end) return 0;
        key.charCode = kDeleteCharCode;
        key.modifiers = 0;
        break;
    }
    default:
        return kNotDone;
    }
    if (!keys->wantsKey(key)) return kNotDone;
    keys->key(key);
    return 0;
}

namespace {

SInt32 EditMenuCommand(SInt16 item) {
    if (MacroEditWEHandle && KeysWindow() == kMacroEditorWindowReference)
        if (const SInt32 done = MacroEditorEditCommand(item); done != kNotDone) return done;
    if (const SInt32 done = KeysFieldEditCommand(item); done != kNotDone) return done;
    switch (item) {
    case kUndoItem:
        return UndoOrRepeat();
    case kTransferItem:
        return TransferText();
    case kPasteItem:
        // A word list shown in the help window takes the clipboard's words into its user words.
        if (RegisteredWindowPtr(kHelpWindowReference) &&
            FrontWindow() == RegisteredWindowPtr(kHelpWindowReference) && HelpListsDictionaryWords()) {
            PasteWordsIntoListedDictionary();
            return 0;
        }
        [[fallthrough]];
    case kCutItem:
    case kSwapClipboardItem:
    case kClearItem: {
        const WEReference target = FocusedTextView();
        return target ? EditScript(item, target) : kNotDone;
    }
    case kCopyItem: {
        const WEReference target = FocusedTextView();
        return target ? CopyScript(target) : kNotDone;
    }
    case kSelectAllItem:
        return SelectAll(FocusedTextView());
    default:
        return kNotDone;
    }
}

// A command of the Edit menu run with the copy and paste flags set for it.
SInt32 WithCopyPasteMode(SInt16 mode, SInt16 item) {
    gCopyPasteMode = mode;
    const SInt32 result = EditMenuCommand(item);
    gCopyPasteMode = 1;
    return result;
}

// Every selected range of the script is written over with the clipboard's text, repeated as often as the
// range needs: the script keeps its length, so bookmarks and soft returns stay where they are.
SInt32 PasteOverSelection() {
    if (gShow.mode && !gForceCommandFromMacro) StopScroll();
    const WEReference target = FocusedTextView();
    if (!target) return kNotDone;
    Handle paste = WEGetPasteText(1);
    const Size pasteLength = paste ? GetHandleSize(paste) : 0;
    if (pasteLength == 0) {
        if (paste) DisposeHandle(paste);
        return 0;
    }
    const std::string pattern(*paste, size_t(pasteLength));
    DisposeHandle(paste);
    if (target != ScrollWEHandle) {
        SavedRanges ranges(EditWEHandle, true);
        ranges.SelectIn(ScrollWEHandle, false);
    }
    StoreUndoInfo(kUndoText | kUndoSelections);
    MarkDocumentChanged();
    const SInt32 count = std::max(WEGetNumberSelections(ScrollWEHandle), SInt32(1));
    std::vector<std::pair<SInt32, SInt32>> ranges;
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, i, ScrollWEHandle);
        if (start < end) ranges.emplace_back(start, end);
    }
    for (const auto& [start, end] : ranges) {
        std::string text;
        while (SInt32(text.size()) < end - start)
            text += pattern;
        text.resize(size_t(end - start));
        WESetSelection(start, end, 0, ScrollWEHandle);
        WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, ScrollWEHandle, 0);
    }
    if (!ranges.empty()) WESetSelection(ranges[0].first, ranges[0].second, 0, ScrollWEHandle);
    PrompterChanged();
    GetNewText(1);
    if (EditWindowText()) PutEditTextInBox();
    return 0;
}

SInt32 PasteSpecial(SInt16 item) {
    static constexpr SInt16 kModes[] = {1, 2, 0, 4, 12, 17, 33};
    static_assert(std::size(kModes) == kPasteRichTextItem - kPasteWithStylesItem + 1);
    if (item == kPasteOverSelectionItem) return PasteOverSelection();
    if (item < kPasteWithStylesItem) return kNotDone;
    if (item <= kPasteRichTextItem) {
        const SInt16 mode = kModes[item - kPasteWithStylesItem];
        return mode ? WithCopyPasteMode(mode, kPasteItem) : kNotDone;
    }
    return WithCopyPasteMode(SInt16((item - kPasteRichTextItem) * 256 + 1), kPasteItem);
}

// Every gap between the selected ranges, the tail included, becomes the selection; everything when
// nothing is selected.
void InvertSelection(WEReference we) {
    const SInt32 length = WEGetTextLength(we);
    const SInt32 count = std::max(WEGetNumberSelections(we), SInt32(1));
    std::vector<std::pair<SInt32, SInt32>> gaps;
    SInt32 from = 0;
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, i, we);
        if (start == end) continue;
        if (start > from) gaps.emplace_back(from, start);
        from = std::max(from, end);
    }
    if (from < length) gaps.emplace_back(from, length);
    if (gaps.empty()) {
        WESetSelection(0, 0, 0, we);
        return;
    }
    std::vector<SInt32> starts, ends;
    starts.reserve(gaps.size());
    ends.reserve(gaps.size());
    for (const auto& [start, end] : gaps) {
        starts.push_back(start);
        ends.push_back(end);
    }
    WESetSelections(starts.data(), ends.data(), SInt32(gaps.size()), kWESelectSet, we);
    WESetSelection(gaps[0].first, gaps[0].second, 4, we);
}

SInt32 SelectionCommand(SInt16 item) {
    const WEReference target = FocusedTextView();
    ListHandle list = target ? nullptr : BookmarkListInFront();
    const SelectingInPlace inPlace(target);
    switch (item) {
    case kSelectAllTextItem:
        return SelectAll(target);
    case kSelectNoneItem:
        if (list)
            SelectRows(list, false, false);
        else if (target)
            WESetSelection(0, 0, 0, target);
        return 0;
    case kInvertSelectionItem:
        if (list)
            SelectRows(list, false, true);
        else if (target)
            InvertSelection(target);
        return 0;
    case kMultipleSelectionsItem:
        gSelectMultipleMode = gSelectMultipleMode ? 0 : 1;
        return 0;
    case kBlockSelectionItem:
        gSelectBlockMode = gSelectBlockMode ? 0 : 1;
        return 0;
    default:
        return kNotDone;
    }
}

SInt32 BookmarkTool(SInt16 item) {
    switch (item) {
    case kSetBookmarkItem:
        SetBookmark(-1, -1, 1);
        return 0;
    case kBookmarksFromFileItem:
        // Each line of the chosen file names the bookmark of its slot.
        StartTextOpenDialog(kBookmarkNamesPrompt, kOpenBookmarkNames);
        return 0;
    case kRemoveBookmarkItem:
        if (ListHandle list = BookmarkListInFront()) {
            // The rows are read first: emptying a slot can rebuild the list and lose its selection.
            std::vector<SInt16> rows;
            for (SInt16 row = 0; row < LCountRows(list); ++row) {
                Cell cell{row, 0};
                if (LGetSelect(false, &cell, list)) rows.push_back(row);
            }
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                UnsetBookmark(*row);
        } else {
            UnsetBookmark(-1);
        }
        return 0;
    case kBookmarkEveryLineItem: {
        if (gTextHasChanged) GetNewText(0);
        CleanUpBookmarkList(1);
        if (gBookmarkNames) DisposeHandle(gBookmarkNames);
        gBookmarkNames = nullptr;
        if (!myTextResource) return 0;
        // A copy: marking a line may lay the text out again and replace the handle read here.
        const SInt32 length = SInt32(GetHandleSize(myTextResource));
        const std::string copy(*myTextResource, size_t(length));
        const UInt8* text = reinterpret_cast<const UInt8*>(copy.data());
        SInt16 slot = 0;
        for (SInt32 start = 0; start < length && slot < 0x7FFF;) {
            SInt32 end = start;
            while (end < length && text[end] != '\r' && text[end] != '\n')
                ++end;
            SInt32 first = start;
            while (first < end && (text[first] == ' ' || text[first] == '\t'))
                ++first;
            if (first < end) SetBookmark(slot++, first, 1);
            start = end + 1;
        }
        return 0;
    }
    default:
        return kNotDone;
    }
}

} // namespace

SInt32 DoTextTransform(SInt16 item);

SInt32 DoEditCommand(SInt16 menu, SInt16 item) {
    switch (menu) {
    case kEditMenuID:
        return EditMenuCommand(item);
    case kCopySpecialMenuID:
        // The item is the copy mode: 1 with styles, 2 text only.
        return item == kCopyWithStylesItem || item == kCopyTextOnlyItem ? WithCopyPasteMode(item, kCopyItem)
                                                                        : kNotDone;
    case kPasteSpecialMenuID:
        return PasteSpecial(item);
    case kSelectionMenuID:
        return SelectionCommand(item);
    case kBookmarkToolsMenuID:
        return BookmarkTool(item);
    case kTextTransformsMenuID:
        return DoTextTransform(item);
    default:
        return kNotDone;
    }
}
