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
#include "shell/event_handlers.h"
#include "shell/file_opening.h"
#include "shell/shell_services.h"
#include "shell/tool_window_click_parts.h"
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

namespace window_clicks {

Rect BoundsOf(WindowPtr window) {
    Rect bounds{};
    GetPortBounds(GetWindowPort(window), &bounds);
    return bounds;
}

bool InScrollBarColumn(WindowPtr window, Point point) {
    return point.h >= BoundsOf(window).right - kScrollBarWidth;
}

// The size box of a list window belongs to the window's frame: a click that reaches the window there does
// nothing, rather than pressing a button or a list row that reaches into the corner.
bool CornerClick(WindowPtr window, Point point) {
    const Rect bounds = BoundsOf(window);
    return point.h >= bounds.right - kScrollBarWidth && point.v >= bounds.bottom - kScrollBarWidth;
}

bool Inside(Point point, const Rect& r) {
    return PtInRect(point, &r);
}

// The buttons act only when the mouse is let go inside them.
bool Released(const Rect& button) {
    return TrackMainUpDownButton(&button, 0, 0, kButtonPictures, 30, 6, 0) != 0;
}

void ToggleOpacity(WindowPtr window, SInt16& opacity) {
    opacity = opacity == 100 ? 50 : 100;
    SetWindowAlpha(window, float(opacity) / 100.0f);
}

TextStyle FormatStyle(PrefFormat field) {
    const TextFormatBlock format = GetPref(gThePreferences, field);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// The click goes to the list in the list's own font; true for a double click.
bool ListClick(ListHandle list, const TextStyle& style, const PlatformEvent& event, Point point) {
    SetListFont(LGetPort(list), &style);
    const bool twice = LClick(point, event.modifiers, event.clickCount, list);
    RestoreFont();
    return twice;
}

SInt16 SelectedRow(ListHandle list) {
    SInt16 row = -1;
    if (list && !GetListChoice(&row, list)) row = -1;
    return row;
}

std::vector<SInt16> SelectedRows(ListHandle list) {
    std::vector<SInt16> rows;
    Cell cell{0, 0};
    while (list && LGetSelect(true, &cell, list)) {
        if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    return rows;
}

void SelectOnly(ListHandle list, SInt16 row) {
    for (const SInt16 selected : SelectedRows(list))
        for (SInt16 column = 0; column < LCountColumns(list); ++column)
            LSetSelect(false, Cell{selected, column}, list);
    SetListChoice(row, list);
}

SInt16 VisibleRows(ListHandle list) {
    const Point cell = LGetCellSize(list);
    return cell.v > 0 ? SInt16(std::max(1, RectHeight(LGetView(list)) / cell.v)) : SInt16(1);
}

std::string SelectedText(WEReference text) {
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, text);
    std::string chosen;
    for (SInt32 offset = start; offset < end; ++offset)
        chosen += char(WEGetChar(offset, text));
    return chosen;
}

std::string WholeText(WEReference text) {
    std::string all;
    const SInt32 length = WEGetTextLength(text);
    all.reserve(size_t(std::max<SInt32>(length, 0)));
    for (SInt32 offset = 0; offset < length; ++offset)
        all += char(WEGetChar(offset, text));
    return all;
}

SInt32 TextOffsetAt(Point point, const Rect& view, WEReference text) {
    if (!text || !Inside(point, view)) return -1;
    const LongPoint at{point.v - view.top, point.h - view.left};
    return WEGetOffset(&at, nullptr, text);
}

void SpeakSelectionWhenAsked(WEReference text, SInt16 source) {
    if (!GetPref(gThePreferences, kPrefSpeakSelections)) return;
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, text);
    if (start != end) StartSpeakingSelected(start, end, source);
}

// A control or secondary click in a text window: with the hand tool on, the text is dragged; when it did
// not move (or without the hand tool) the text pop-up opens.
void SecondaryTextClick(const PlatformEvent& event, Point point, WindowPtr window,
                        bool (*drag)(Point, bool)) {
    if (GetPref(gThePreferences, kPrefAllowHandTool) && drag(point, true)) return;
    DoTextPopup(point, SInt16(event.modifiers), geeMouseDownTime, window, geeMouseIsDown);
}

} // namespace window_clicks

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

// ---- Media queue window ----

const ListRowOperations& MediaQueueRows() {
    static const ListRowOperations rows{MarkMediaInvalid, SwapMediaQueueText, PutMediaInQueueList,
                                        RemoveInvalidMedia};
    return rows;
}

// The add button offers movies and sounds; the window steps aside for the dialog and comes back when there
// is no dialog to wait for.
void AddToMediaQueue() {
    gMediaQueueHiddenByOpen = true;
    if (StartMediaOpenDialog() == noErr) return;
    gMediaQueueHiddenByOpen = false;
    if (!myMediaQueueWindow) return;
    SelectWindow(myMediaQueueWindow);
    SetPortByReference(kMediaQueueWindowReference);
}

} // namespace

void MediaQueueWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(myMediaQueueWindow, point)) return;
    if (Inside(point, gMediaQueueAddRect)) {
        if (Released(gMediaQueueAddRect)) AddToMediaQueue();
    } else if (Inside(point, gMediaQueueRemoveRect)) {
        if (Released(gMediaQueueRemoveRect)) RemoveSelectedRows(MediaQueueListHandle, MediaQueueRows());
    } else if (Inside(point, gMediaQueueUpRect)) {
        if (Released(gMediaQueueUpRect)) MoveSelectedRow(MediaQueueListHandle, -1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueDownRect)) {
        if (Released(gMediaQueueDownRect)) MoveSelectedRow(MediaQueueListHandle, 1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueLoopRect)) {
        if (Released(gMediaQueueLoopRect)) {
            const std::vector<SInt16> rows = SelectedRows(MediaQueueListHandle);
            for (const SInt16 row : rows)
                MarkMediaLooped(row);
            // With no row selected the button loops the entry that plays, whose state it shows then.
            if (rows.empty() && playingMovie) MarkMediaLooped(currentMoviePlaying);
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueRepeatRect)) {
        if (Released(gMediaQueueRepeatRect)) {
            gLoopPlayingMovies = !gLoopPlayingMovies;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueuePauseRect)) {
        if (Released(gMediaQueuePauseRect)) {
            const SInt16 pause = gPausePlayingMovies ? 0 : 1;
            pauseMovies(pause);
            gPausePlayingMovies = pause != 0;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueProgressRect)) {
        // The bar follows the mouse for as long as the button is held.
        const SInt32 span = RectWidth(gMediaQueueProgressRect) - 2;
        if (span > 0)
            SetPlayingMovieTimePercentage(
                std::max(0.0, double(point.h - gMediaQueueProgressRect.left - 1) / span));
        return;
    } else if (Inside(point, gMediaQueueOpacityRect)) {
        if (Released(gMediaQueueOpacityRect)) {
            ToggleOpacity(myMediaQueueWindow, gMediaQueueWinOpacity);
            DrawMediaQueueButtons();
        }
    } else if (MediaQueueListHandle && Inside(point, gMediaQueueListRect)) {
        if (ListClick(MediaQueueListHandle, FormatStyle(kPrefOtherWindowsFormat), event, point)) {
            const SInt16 row = SelectedRow(MediaQueueListHandle);
            if (row >= 0) {
                playThisMovieFromQueue(row);
                PutMediaInQueueList();
            }
        }
    }
    geeMouseIsDown = false;
    GetCurrentMediaQueuePos();
}

void RemoveSelectedRows(ListHandle list, const ListRowOperations& rows) {
    const std::vector<SInt16> selected = SelectedRows(list);
    if (selected.empty()) return;
    const SInt16 top = LTopRow(list);
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        rows.remove(*row);
    if (rows.finishRemoving) rows.finishRemoving();
    rows.refill();
    const SInt16 count = LCountRows(list);
    if (count <= 0) return;
    const SInt16 chosen = std::min<SInt16>(selected.front(), SInt16(count - 1));
    SelectOnly(list, chosen);
    LScroll(SInt16(top - LTopRow(list)), list);
    const SInt16 shown = LTopRow(list);
    if (chosen < shown || chosen >= shown + VisibleRows(list)) LScroll(SInt16(chosen - shown), list);
}

void MoveSelectedRow(ListHandle list, SInt16 direction, const ListRowOperations& rows) {
    const SInt16 row = SelectedRow(list);
    if (row < 0) return;
    const SInt16 other = SInt16(row + (direction < 0 ? -1 : 1));
    if (other < 0 || other >= LCountRows(list)) return;
    if (!rows.swap(row, other)) return;
    rows.refill();
    SelectOnly(list, other);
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
