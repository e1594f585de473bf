// Clicks in the list and text tool windows that carry no mouse handler of their own: each window's button
// row, list or text and opacity button, calling that window's own operations.
// The macro windows' clicks have a file of their own.
#include "shell/tool_window_clicks.h"

#include "controls/control_records.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "media/media_list.h"
#include "media/media_windows.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "session/playing_media_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/window_clicks.h"
#include "shell/event_handlers.h"
#include "shell/file_opening.h"
#include "shell/shell_services.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/hypertext.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_texts.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <vector>

using namespace window_clicks;

namespace {

// ---- Help window ----

void HelpButtonPushed(SInt16 button) {
    if (gHelpShowingSearchDict) return ProcessSearchDictHelpButton(SInt16(button - 1));
    if (button == 1 && gInstructionsShowing) {
        if (!gHelpHyperShowing) ReturnHyperToHelp();
        return;
    }
    gHelpButtonPushed = button;
}

void HelpTextClick(const PlatformEvent& event, Point point) {
    if (!HelpWEHandle) return;
    WEClick(point, event.modifiers, geeMouseDownTime, HelpWEHandle);
    if (event.clickCount >= 2) {
        SetHelpWindowScrolls();
        GetCurrentHelpPos();
    }
    if (gNumHypertext > 0) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, HelpWEHandle);
        const SInt32 link = ClickInWhichHyper(gHypertextList, gNumHypertext, start);
        SInt16 type = 0;
        Handle parameter = nullptr;
        if (link >= 0 && GetHypertextLinkAction(link, &type, &parameter)) ExecuteThisHyper(type, parameter);
    }
    SpeakSelectionWhenAsked(HelpWEHandle, kSpeakHelp);
    WECalText(HelpWEHandle);
    HelpRecalText();
    SetHelpWindowScrolls();
    GetCurrentHelpPos();
}

} // namespace

void HelpWindowClick(const PlatformEvent& event, Point point) {
    if (InScrollBarColumn(myHelpWindow, point)) return TrackHelpScrollBar(point);
    if (SecondaryClick(event)) return SecondaryTextClick(event, point, myHelpWindow, DragHelpRect);
    for (SInt16 button = 0; button < kHelpButtons; ++button) {
        if (!Inside(point, gHelpButtonRect[button])) continue;
        if (Released(gHelpButtonRect[button])) HelpButtonPushed(SInt16(button + 1));
        geeMouseIsDown = false;
        return;
    }
    if (gHelpPopupMenuHandle && Inside(point, gHelpPopupRect)) {
        if (const SInt16 item = ChooseHelpPopupItem(point)) ProcessSearchDictHelpPopupButton(item);
    } else if (Inside(point, gHelpOpacityRect)) {
        if (Released(gHelpOpacityRect)) {
            ToggleOpacity(myHelpWindow, gHelpOpacity);
            DrawHelpButtons();
        }
    } else if (Inside(point, gHelpGoBackRect)) {
        if (Released(gHelpGoBackRect)) DoErrorMessageText("Put something here to make help go back");
    } else if (!Inside(point, gHelpExtraRect) && !myHelpWidgets) {
        HelpTextClick(event, point);
    }
    geeMouseIsDown = false;
}

// ---- Hypertext drawer ----

void HypertextDrawerClick(const PlatformEvent& event, Point point) {
    if (CornerClick(hypertextDrawerWindow, point)) return;
    if (HypertextListHandle) {
        ListClick(HypertextListHandle, FormatStyle(kPrefBookmarkFormat), event, point);
        const SInt16 row = SelectedRow(HypertextListHandle);
        if (row >= 0) {
            SelectHypertext(row, 0, 127);
            Cell next{SInt16(row + 1), 0};
            if (LGetSelect(false, &next, HypertextListHandle)) {
                gHypertextCurrentLinkSelected = -1;
                SetHypertextNumAndCurrent();
            }
        }
    }
    geeMouseIsDown = false;
    GetCurrentHypertextDrawerPos();
}

namespace {

// ---- Text merge window ----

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
            SetPref(gThePreferences, kPrefAllowTextMerge,
                    GetPref(gThePreferences, kPrefAllowTextMerge) ? 0 : 1);
            gPrefsChanged = true;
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

namespace {

// A click in the window, or on its frame: the keys go to it when it takes typing, else stay where they
// were; the fields and cells of the other windows give them up.
WindowReference ClickTakesKeys(WindowPtr window) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    WindowReference reference = kNoWindowReference;
    if (entry) reference = entry->reference;
    // The edit field of another window gives up the keys.
    if (gHasfocus && gHasfocusDialog && gHasfocusDialog->window != window)
        SetMyControlEditFocus(WindowReference(gHasfocusDialog->windowReference), gHasfocusDialog,
                              gHasfocus->itemNumber, false);
    gFunctionsSearchHasFocus = reference == kFunctionsWindowReference && FunctionsSearchWEHandle;
    if (gFunctionsSearchHasFocus) WEActivate(FunctionsSearchWEHandle);
    // A click, wherever it is, ends typing into a merge cell, the text typed kept.
    EndTextMergeTyping();
    gTextMergeHasKeys = reference == kTextMergeWindowReference;
    // Typing goes where the operator clicked last, when that window takes typing at all.
    if (entry && entry->takesKeys) GiveKeysTo(reference);
    return reference;
}

} // namespace

void WindowFrameClicked(WindowPtr window) {
    // A question that is up keeps the keys; a window that takes no typing leaves them where they are.
    const WindowEntry* entry = RegisteredWindowOf(window);
    gNothingHappened = 0;
    if (gInModal != 0 || !entry || !entry->takesKeys) return;
    ClickTakesKeys(window);
    // No click lands in its content to place the caret: the window shows it where it was.
    if (entry->keysBack) entry->keysBack();
}

void NoteToolWindowClick(const PlatformEvent& event, Point point) {
    const WindowReference reference = ClickTakesKeys(event.window);
    if (reference == kMacroEditorWindowReference) {
        gMEMouseClickedVariable = 1;
        gMEMouseTextPosAtClickVariable = TextOffsetAt(point, gMacroEditTextRect, MacroEditWEHandle);
    } else if (reference == kHelpWindowReference) {
        // A drag of the text with the hand tool is no click in it; the gallery's samples take every click.
        if (myHelpWidgets || !(GetPref(gThePreferences, kPrefAllowHandTool) && SecondaryClick(event)))
            MouseInHelpWindow(curEvent, myHelpWidgets, point, 0);
    }
}
