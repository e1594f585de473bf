// Clicks in the macro windows: the functions window's list, description and group pop-up, the macro
// monitor's list and buttons, and the macro editor's text and buttons.
#include "macros/macro_window_clicks.h"

#include "foundation/window_registry.h"
#include "macros/command_window_state.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/window_clicks.h"

#include <algorithm>

using namespace window_clicks;

namespace {

// The functions list is drawn in the program's fixed-width text style.
constexpr TextStyle kFunctionsListStyle{4, 0, 9, {}};
// Columns of the functions window's description page, as its fixed-width font sets them.
constexpr double kDescriptionMargin = 5.0;
constexpr double kDescriptionColumnWidth = 5.387;

// ---- Functions window ----

void CopyFromFunctionsWindow() {
    // showInfo is tested first because showHelpInstead only tells the two kinds of page apart once
    // the list is no longer shown.
    if (gFunctionsWindowState.showInfo == 0)
        CopySelectedFunctionsToMacroEditor();
    else if (gFunctionsWindowState.showHelpInstead)
        CopyMacroHelpToClipboard();
    else
        CopyFunctionToMacroEditor(gFunctionsWindowState.lastFunctionSelected,
                                  gFunctionsWindowState.lastFormSelected);
}

// From the list to the description of the selected function; from a description or the help back to
// the list.
void ToggleFunctionInfo() {
    if (gFunctionsWindowState.showInfo) {
        // Both flags are cleared, since the help page also sets showInfo; the list is then filled
        // again before its old selection can be restored by function and form. A negative function
        // means there is none to restore.
        gFunctionsWindowState.showInfo = 0;
        gFunctionsWindowState.showHelpInstead = 0;
        PutFunctionsInList();
        if (gFunctionsWindowState.lastFunctionSelected >= 0)
            SelectFunctionInList(gFunctionsWindowState.lastFunctionSelected,
                                 gFunctionsWindowState.lastFormSelected);
    } else {
        SInt16 function = -1;
        SInt16 form = -1;
        // Without a selected function nothing is changed and the list stays up.
        if (GetSelectedFunction(&function, &form)) {
            gFunctionsWindowState.lastFunctionSelected = function;
            gFunctionsWindowState.lastFormSelected = form;
            gFunctionsWindowState.showInfo = 1;
            gFunctionsWindowState.showHelpInstead = 0;
            PutFunctionInfoInList(function, form);
        }
    }
    DrawFunctionsButtons();
}

void FunctionsListClick(const PlatformEvent& event, Point point) {
    // ListClick runs first, so the selection read below is the one this click made; its result
    // tells a double click from a single one.
    const bool twice = ListClick(gFunctionsWindowState.list, kFunctionsListStyle, event, point);
    if (gFunctionsWindowState.showInfo == 0) {
        SInt16 function = -1;
        SInt16 form = -1;
        if (twice) {
            CopySelectedFunctionsToMacroEditor();
        } else if (GetSelectedFunction(&function, &form)) {
            // The choice is remembered by function and form rather than by row, so
            // ToggleFunctionInfo can find it again after the list has been refilled.
            gFunctionsWindowState.lastFunctionSelected = function;
            gFunctionsWindowState.lastFormSelected = form;
        }
    } else if (!gFunctionsWindowState.showHelpInstead && twice) {
        const SInt16 row = SelectedRow(gFunctionsWindowState.list);
        // The click is turned into a character column of the description. With the list's left
        // edge at 10 and a click at 123, across is 108, and 108 / 5.387 is cut to column 20. A
        // click in the 5-pixel margin gives a small negative number, such as -3 / 5.387, which the
        // cast cuts to column 0.
        const double across = point.h - LGetView(gFunctionsWindowState.list).left - kDescriptionMargin;
        if (row >= 0) CopyMacroInfoToMacroEditor(row, SInt16(across / kDescriptionColumnWidth));
    }
}

} // namespace

void FunctionsWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(gFunctionsWindowState.opened.window, point)) return;
    // The search field exists only for the search group, so it is tested before its rectangle is;
    // otherwise the click falls through to the buttons and the list.
    if (gFunctionsWindowState.searchField && Inside(point, gFunctionsWindowState.searchBoxRect)) {
        gFunctionsWindowState.searchHasFocus = true;
        ClickInFunctionsSearchField(point, event.modifiers, geeMouseDownTime);
    } else if (Inside(point, gFunctionsWindowState.copyRect)) {
        if (Released(gFunctionsWindowState.copyRect)) CopyFromFunctionsWindow();
    } else if (Inside(point, gFunctionsWindowState.infoRect)) {
        if (Released(gFunctionsWindowState.infoRect)) ToggleFunctionInfo();
    } else if (Inside(point, gFunctionsWindowState.moreRect)) {
        // An item of 0 means nothing was chosen, and the group stays as it was.
        if (const SInt16 item = ChooseFunctionsGroup(point)) FunctionsGroupChosen(item);
    } else if (Inside(point, gFunctionsWindowState.helpRect)) {
        if (Released(gFunctionsWindowState.helpRect)) {
            // The help counts as an information page, so the next press of the information button
            // leads back to the list through ToggleFunctionInfo.
            gFunctionsWindowState.showInfo = 1;
            gFunctionsWindowState.showHelpInstead = 1;
            PutFunctionHelpInList();
        }
    } else if (Inside(point, gFunctionsWindowState.opacityRect)) {
        if (Released(gFunctionsWindowState.opacityRect)) {
            ToggleOpacity(gFunctionsWindowState.opened.window, gFunctionsWindowState.opacity);
            DrawFunctionsButtons();
        }
    } else if (gFunctionsWindowState.list && Inside(point, gFunctionsWindowState.listRect)) {
        FunctionsListClick(event, point);
    }
    geeMouseIsDown = false;
    GetCurrentFunctionsPos();
}

namespace {

// ---- Macro monitor ----

// The information strip shows the selected macro's next line, or nothing without a selection.
void ShowNextMacroLine(SInt16 row) {
    // A list row is also the index of the macro's slot and of its text in nextLines, so it must
    // lie below kMacroSlots before either is touched.
    if (row >= 0 && row < kMacroSlots) {
        GetMacroNextLine(row, 0, gMacroMonitorState.inspectOn, gMacroMonitorState.nextLines[row]);
        UpdateMacroExecutingInfo(row);
    } else {
        UpdateMacroExecutingInfo(-1);
    }
}

} // namespace

void MacroMonitorClick(const PlatformEvent& event, Point point) {
    if (CornerClick(gMacroMonitorState.opened.window, point)) return;
    // The row is read before the click is handled: the buttons act on the macro that was already
    // selected. The range test comes before MacroSlotInUse so that no row outside the slots
    // reaches it.
    const SInt16 row = SelectedRow(gMacroMonitorState.list);
    const bool running = row >= 0 && row < kMacroSlots && MacroSlotInUse(row);
    if (Inside(point, gMacroMonitorState.killRect)) {
        // Released is called before running is looked at, so the button follows the mouse even
        // when there is no macro to act on.
        if (Released(gMacroMonitorState.killRect) && running) {
            FinishMacro(row);
            gMacroMonitorState.pauseUnpause = 0;
            UpdateMacroPauseButton();
        }
    } else if (Inside(point, gMacroMonitorState.pauseRect)) {
        if (Released(gMacroMonitorState.pauseRect) && running) {
            // State 0 becomes 1 and every other state goes back to 0, so this button also releases
            // a macro that Step has put in state 2.
            const SInt16 state = GetMacroRunState(row) == 0 ? 1 : 0;
            SetMacroRunState(row, state);
            gMacroMonitorState.pauseUnpause = state;
            UpdateMacroPauseButton();
            ChangeMacrosListText(row);
        }
    } else if (Inside(point, gMacroMonitorState.stepRect)) {
        if (Released(gMacroMonitorState.stepRect) && running) {
            const SInt16 state = GetMacroRunState(row);
            // Each step moves the state up by one and stops at 2: a macro in state 0 goes to 1 on
            // the first press and to 2 on the next. A macro already in state 2 is left as it is.
            if (state == 0 || state == 1) SetMacroRunState(row, SInt16(state + 1));
            ChangeMacrosListText(row);
        }
    } else if (Inside(point, gMacroMonitorState.autoPauseRect)) {
        if (Released(gMacroMonitorState.autoPauseRect)) {
            gMacroMonitorState.autoPauseOn = gMacroMonitorState.autoPauseOn ? 0 : 1;
            DrawMacroMonitorButtons();
        }
    } else if (Inside(point, gMacroMonitorState.opacityRect)) {
        if (Released(gMacroMonitorState.opacityRect)) {
            ToggleOpacity(gMacroMonitorState.opened.window, gMacroMonitorState.opacity);
            DrawMacroMonitorButtons();
        }
    } else if (Inside(point, gMacroMonitorState.inspectRect)) {
        // The strip is read while the button is still held, so the click is not over yet.
        if (Released(gMacroMonitorState.inspectRect)) {
            gMacroMonitorState.inspectOn = gMacroMonitorState.inspectOn ? 0 : 1;
            ShowNextMacroLine(row);
            DrawMacroMonitorButtons();
        }
        return;
    } else if (Inside(point, gMacroMonitorState.macroInfoRect)) {
        // The strip only shows.
    } else if (gMacroMonitorState.list && Inside(point, gMacroMonitorState.listRect)) {
        // A double click chooses the row as a single click does: the list has no act of its own.
        ListClick(gMacroMonitorState.list, TextStyle{}, event, point);
        // ListClick may have moved the selection, so the row read at the top is out of date here
        // and is read again.
        const SInt16 chosen = SelectedRow(gMacroMonitorState.list);
        if (chosen >= 0) {
            // The run state is asked for only after the row is known to be a slot in use; any
            // state other than 0 shows as paused, including 2.
            const bool paused = chosen < kMacroSlots && MacroSlotInUse(chosen) && GetMacroRunState(chosen);
            gMacroMonitorState.pauseUnpause = paused ? 1 : 0;
            UpdateMacroPauseButton();
        }
        // This is called even when the click left no row selected, because -1 is what empties the
        // strip.
        ShowNextMacroLine(chosen);
    }
    geeMouseIsDown = false;
}

namespace {

// ---- Macro editor ----

void ToggleFunctionsWindow() {
    // A closed window is opened, one in front is closed, and one behind others is only brought
    // forward, so a covered window takes two presses to close.
    if (!gFunctionsWindowState.opened.window)
        OpenFunctionsWindow(false);
    else if (FrontWindow() == gFunctionsWindowState.opened.window)
        CloseFunctionsWindow(0);
    else
        SelectWindow(gFunctionsWindowState.opened.window);
}

void SendMacroTextToCommandWindow() {
    // A command window hidden by its Translucent box shows again to take the line.
    if (!gCommandWindowState.opened.window || gCommandWindowState.translucency.hidden) OpenCommandWindow();
    if (!MacroEditWEHandle) return;
    GetNewMacroEditorText();
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, MacroEditWEHandle);
    // The selection may be empty, in which case the whole line at the insertion point is sent; a
    // blank line gives an empty text and the command window is left alone.
    const std::string text = CommandTextFromSelection(WholeText(MacroEditWEHandle), start, end);
    if (!text.empty()) CopyTextToCommandWindow(text);
}

// Both calls get the same run value, 0 from the compile button and 1 from the test button; the
// call with 1 as first argument comes before the one with 0.
void CompileFromEditor(SInt16 run) {
    CompileMacro(1, run);
    CompileMacro(0, run);
}

void MacroEditorTextClick(const PlatformEvent& event, Point point) {
    if (!MacroEditWEHandle) return;
    // The engine handles the click first, so the selection read below is the one that the double
    // click has just made.
    WEClick(point, event.modifiers, geeMouseDownTime, MacroEditWEHandle);
    if (event.clickCount >= 2) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, MacroEditWEHandle);
        const SInt32 before = start;
        const SInt32 after = end;
        WidenSelectionToBrackets(WholeText(MacroEditWEHandle), &start, &end);
        // The selection is set again only when a bracket was added, which spares the text a
        // needless change of selection.
        if (start != before || end != after) WESetSelection(start, end, 0, MacroEditWEHandle);
    }
    SpeakSelectionWhenAsked(MacroEditWEHandle, kSpeakMacroEditor);
    // The text is measured again before the scroll bars are set from it.
    WECalText(MacroEditWEHandle);
    MacroEditorRecalText();
    SetMacroEditorWindowScrolls();
    GetCurrentMacroEditorPos();
}

} // namespace

void MacroEditorClick(const PlatformEvent& event, Point point) {
    // Scroll bar and secondary clicks are handed over whole before any button is tested, so a
    // secondary click on a button opens no file and compiles nothing.
    if (InScrollBarColumn(gMacroEditorState.opened.window, point)) return TrackMacroEditorScrollBar(point);
    if (SecondaryClick(event))
        return SecondaryTextClick(event, point, gMacroEditorState.opened.window, DragMacroEditorRect);
    if (Inside(point, gMacroEditorState.compileRect)) {
        if (Released(gMacroEditorState.compileRect)) CompileFromEditor(0);
    } else if (Inside(point, gMacroEditorState.testRect)) {
        if (Released(gMacroEditorState.testRect)) CompileFromEditor(1);
    } else if (Inside(point, gMacroEditorState.openRect)) {
        if (Released(gMacroEditorState.openRect)) DoOpenMacroSource(std::string());
    } else if (Inside(point, gMacroEditorState.saveTextRect)) {
        if (Released(gMacroEditorState.saveTextRect)) DoSaveMacroSource(7);
    } else if (Inside(point, gMacroEditorState.functionsRect)) {
        if (Released(gMacroEditorState.functionsRect)) ToggleFunctionsWindow();
    } else if (Inside(point, gMacroEditorState.toCommandRect)) {
        if (Released(gMacroEditorState.toCommandRect)) SendMacroTextToCommandWindow();
    } else if (Inside(point, gMacroEditorState.opacityRect)) {
        if (Released(gMacroEditorState.opacityRect)) {
            ToggleOpacity(gMacroEditorState.opened.window, gMacroEditorState.opacity);
            DrawMacroEditorButtons();
        }
    } else if (!Inside(point, gMacroEditorState.extraRect)) {
        MacroEditorTextClick(event, point);
    }
    geeMouseIsDown = false;
}

void FunctionsGroupChosen(SInt16 item) {
    const bool showingFunctions = gFunctionsWindowState.showInfo == 0;
    // The sort item is not a group, so it is dealt with before the item number is turned into one;
    // it flips the order and keeps the group.
    if (item == kSortFunctionsItem) {
        gFunctionsWindowState.sorted = gFunctionsWindowState.sorted ? 0 : 1;
        // While a description or the help is shown the list is not refilled; the new order is seen
        // when ToggleFunctionInfo puts the list back.
        if (showingFunctions) PutFunctionsInList();
        DrawFunctionsButtons();
        return;
    }
    // Menu items count from 1 and groups from 0, so item 3 is group 2.
    const SInt16 group = SInt16(item - 1);
    // Choosing the current group again ends here, so an open search field is not made anew.
    if (group == gFunctionsWindowState.listSelect) return;
    gFunctionsWindowState.listSelect = group;
    if (group == kFunctionsSearchGroup) {
        // The field is made only while the list is shown, which is why its pointer is tested
        // before it is given the keyboard.
        if (showingFunctions) CreateFunctionsSearchField();
        // The search is typed at once: the field takes the keyboard.
        if (gFunctionsWindowState.searchField) {
            gFunctionsWindowState.searchHasFocus = true;
            WEActivate(gFunctionsWindowState.searchField);
            GiveKeysTo(kFunctionsWindowReference);
        }
    } else {
        RemoveFunctionsSearchField();
    }
    // The field is made or removed before the list is filled, and listSelect already holds the new
    // group by then.
    if (showingFunctions) PutFunctionsInList();
    DrawFunctionsButtons();
}

// Returns the selected characters, or the line around the insertion point when nothing is
// selected, without its line break.
std::string CommandTextFromSelection(std::string_view text, SInt32 start, SInt32 end) {
    const SInt32 size = SInt32(text.size());
    start = std::clamp<SInt32>(start, 0, size);
    // The start is clamped first because it is the lower bound for the end. A reversed range such
    // as 8 to 3 becomes 8 to 8 and so counts as an insertion point.
    end = std::clamp<SInt32>(end, start, size);
    if (start != end) return std::string(text.substr(size_t(start), size_t(end - start)));
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    // In "ab", a return, "cd" with the insertion point at 4, first walks back to 3, just after the
    // return, and last walks on to 5, the end of the text, giving "cd". At 2, just before the
    // return, the result is "ab". Between two breaks neither index moves and the result is empty.
    SInt32 first = start;
    while (first > 0 && !isBreak(text[size_t(first - 1)]))
        --first;
    SInt32 last = start;
    while (last < size && !isBreak(text[size_t(last)]))
        ++last;
    return std::string(text.substr(size_t(first), size_t(last - first)));
}

void WidenSelectionToBrackets(std::string_view text, SInt32* start, SInt32* end) {
    const SInt32 size = SInt32(text.size());
    // Each side grows by at most one character and without regard to the other. In "[pause]" a
    // selection of 1 to 6 becomes 0 to 7; if only one bracket touches the selection, only that
    // side moves. The bounds are tested before the character is read, so an offset outside the
    // text is left unchanged.
    if (*start > 0 && *start <= size && text[size_t(*start - 1)] == '[') --*start;
    if (*end >= 0 && *end < size && text[size_t(*end)] == ']') ++*end;
}
