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
    if (!gTextMergeWindowState.list || !LGetSelect(true, &cell, gTextMergeWindowState.list)) return;
    Str255 entry{};
    entry[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::copy_n(text.begin(), entry[0], entry + 1);
    if (SetTextMergeText(cell.v, cell.h, entry)) PutTextMergeInList();
}

} // namespace

void TextMergeWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(gTextMergeWindowState.opened.window, point)) return;
    switch (TextMergeButtonAt(point)) {
    case kMergeAddButton:
        if (Released(gTextMergeWindowState.addRect) && AddTextMergeText()) {
            PutTextMergeInList();
            // The new row's keyword is the selected cell, and the keys typed next go into it.
            if (gTextMergeWindowState.list && LCountRows(gTextMergeWindowState.list) > 0)
                SelectTextMergeCell(Cell{SInt16(LCountRows(gTextMergeWindowState.list) - 1), 0});
        }
        break;
    case kMergeRemoveButton:
        if (Released(gTextMergeWindowState.removeRect))
            RemoveSelectedRows(gTextMergeWindowState.list, TextMergeRows());
        break;
    case kMergeCopyButton:
        if (Released(gTextMergeWindowState.copyRect) && ScrollWEHandle) {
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
        if (Released(gTextMergeWindowState.upRect))
            MoveSelectedRow(gTextMergeWindowState.list, -1, TextMergeRows());
        break;
    case kMergeDownButton:
        if (Released(gTextMergeWindowState.downRect))
            MoveSelectedRow(gTextMergeWindowState.list, 1, TextMergeRows());
        break;
    case kMergeEnableButton:
        if (Released(gTextMergeWindowState.enableRect)) {
            ChangePref(kPrefAllowTextMerge, GetPref(gThePreferences, kPrefAllowTextMerge) ? 0 : 1);
            DrawTextMergeButtons();
        }
        break;
    case kMergeImportButton:
        if (Released(gTextMergeWindowState.importRect))
            StartTextOpenDialog(kInsertFilePrompt, kOpenTextMerge);
        break;
    case kMergeClearButton:
        if (Released(gTextMergeWindowState.clearRect)) ClearTextMergeReplaceWith();
        break;
    case kMergeOpacityButton:
        if (Released(gTextMergeWindowState.opacityRect)) {
            ToggleOpacity(gTextMergeWindowState.opened.window, gTextMergeWindowState.opacity);
            DrawTextMergeButtons();
        }
        break;
    default:
        if (gTextMergeWindowState.list && Inside(point, gTextMergeWindowState.listRect) &&
            ListClick(gTextMergeWindowState.list, FormatStyle(kPrefOtherWindowsFormat), event, point)) {
            Cell cell{0, 0};
            if (LGetSelect(true, &cell, gTextMergeWindowState.list)) EditTextMergeCell(cell.v, cell.h);
        }
        break;
    }
    geeMouseIsDown = false;
    GetCurrentTextMergePos();
}
