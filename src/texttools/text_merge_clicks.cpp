// Clicks in the text merge window: its buttons (add, remove, copy, special codes, move up and down, enable,
// import, clear, opacity) and its list, where a click on a cell edits it.
#include "texttools/text_merge_window.h"

#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "session/open_purposes.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/window_clicks.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace window_clicks;

namespace {

const ListRowOperations& TextMergeRows() {
    static const ListRowOperations rows{RemoveTextMergeText, SwapTextMergeText, PutTextMergeInList, nullptr};
    return rows;
}

// A merge cell holds one length-prefixed string: a longer text is cut at 255 characters.
void PutTextInSelectedMergeCell(std::string_view text) {
    Cell cell{0, 0};
    if (!TextMergeListHandle || !LGetSelect(true, &cell, TextMergeListHandle)) return;
    Str255 entry{};
    entry[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::copy_n(text.begin(), entry[0], entry + 1);
    if (SetTextMergeText(cell.v, cell.h, entry)) PutTextMergeInList();
}

} // namespace

void TextMergeWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(myTextMergeWindow, point)) return;
    switch (TextMergeButtonAt(point)) {
    case kMergeAddButton:
        if (Released(gTextMergeAddRect) && AddTextMergeText()) {
            PutTextMergeInList();
            // The new row's keyword is the selected cell, and the keys typed next go into it.
            if (TextMergeListHandle && LCountRows(TextMergeListHandle) > 0)
                SelectTextMergeCell(Cell{SInt16(LCountRows(TextMergeListHandle) - 1), 0});
        }
        break;
    case kMergeRemoveButton:
        if (Released(gTextMergeRemoveRect)) RemoveSelectedRows(TextMergeListHandle, TextMergeRows());
        break;
    case kMergeCopyButton:
        if (Released(gTextMergeCopyRect) && ScrollWEHandle) {
            const std::string text = SelectedText(ScrollWEHandle);
            if (!text.empty()) PutTextInSelectedMergeCell(text);
        }
        break;
    case kMergeSpecialButton: {
        const SInt16 item = ChooseTextMergeSpecial(point);
        if (item >= kMergeDateItem && item <= kMergeMusicItem) {
            Str255 special{};
            GetOrvalisString(kSpecialCodes, item, special);
            PutTextInSelectedMergeCell(PStringView(special));
        }
        break;
    }
    case kMergeUpButton:
        if (Released(gTextMergeUpRect)) MoveSelectedRow(TextMergeListHandle, -1, TextMergeRows());
        break;
    case kMergeDownButton:
        if (Released(gTextMergeDownRect)) MoveSelectedRow(TextMergeListHandle, 1, TextMergeRows());
        break;
    case kMergeEnableButton:
        if (Released(gTextMergeEnableRect)) {
            ChangePref(kPrefAllowTextMerge, GetPref(gThePreferences, kPrefAllowTextMerge) ? 0 : 1);
            DrawTextMergeButtons();
        }
        break;
    case kMergeImportButton:
        if (Released(gTextMergeImportRect)) StartTextOpenDialog(kInsertFilePrompt, kOpenTextMerge);
        break;
    case kMergeClearButton:
        if (Released(gTextMergeClearRect)) ClearTextMergeReplaceWith();
        break;
    case kMergeOpacityButton:
        if (Released(gTextMergeOpacityRect)) {
            ToggleOpacity(myTextMergeWindow, gTextMergeWinOpacity);
            DrawTextMergeButtons();
        }
        break;
    default:
        if (TextMergeListHandle && Inside(point, gTextMergeListRect) &&
            ListClick(TextMergeListHandle, FormatStyle(kPrefOtherWindowsFormat), event, point)) {
            Cell cell{0, 0};
            if (LGetSelect(true, &cell, TextMergeListHandle)) EditTextMergeCell(cell.v, cell.h);
        }
        break;
    }
    geeMouseIsDown = false;
    GetCurrentTextMergePos();
}
