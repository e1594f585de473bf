// Clicks in the macro windows: the functions window's list, description and group pop-up, the macro
// monitor's list and buttons, and the macro editor's text and buttons.
#include "macros/macro_window_clicks.h"

#include "foundation/window_registry.h"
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
    if (gFunctionsShowInfo == 0)
        CopySelectedFunctionsToMacroEditor();
    else if (gFunctionsShowHelpInstead)
        CopyMacroHelpToClipboard();
    else
        CopyFunctionToMacroEditor(gLastFunctionSelected, gLastFormSelected);
}

// From the list to the description of the selected function; from a description or the help back to
// the list.
void ToggleFunctionInfo() {
    if (gFunctionsShowInfo) {
        gFunctionsShowInfo = 0;
        gFunctionsShowHelpInstead = 0;
        PutFunctionsInList();
        if (gLastFunctionSelected >= 0) SelectFunctionInList(gLastFunctionSelected, gLastFormSelected);
    } else {
        SInt16 function = -1;
        SInt16 form = -1;
        if (GetSelectedFunction(&function, &form)) {
            gLastFunctionSelected = function;
            gLastFormSelected = form;
            gFunctionsShowInfo = 1;
            gFunctionsShowHelpInstead = 0;
            PutFunctionInfoInList(function, form);
        }
    }
    DrawFunctionsButtons();
}

void FunctionsListClick(const PlatformEvent& event, Point point) {
    const bool twice = ListClick(FunctionsListHandle, kFunctionsListStyle, event, point);
    if (gFunctionsShowInfo == 0) {
        SInt16 function = -1;
        SInt16 form = -1;
        if (twice) {
            CopySelectedFunctionsToMacroEditor();
        } else if (GetSelectedFunction(&function, &form)) {
            gLastFunctionSelected = function;
            gLastFormSelected = form;
        }
    } else if (!gFunctionsShowHelpInstead && twice) {
        const SInt16 row = SelectedRow(FunctionsListHandle);
        const double across = point.h - LGetView(FunctionsListHandle).left - kDescriptionMargin;
        if (row >= 0) CopyMacroInfoToMacroEditor(row, SInt16(across / kDescriptionColumnWidth));
    }
}

} // namespace

void FunctionsWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(myFunctionsWindow, point)) return;
    if (FunctionsSearchWEHandle && Inside(point, gFunctionsSearchBoxRect)) {
        gFunctionsSearchHasFocus = true;
        ClickInFunctionsSearchField(point, event.modifiers, geeMouseDownTime);
    } else if (Inside(point, gFunctionsCopyRect)) {
        if (Released(gFunctionsCopyRect)) CopyFromFunctionsWindow();
    } else if (Inside(point, gFunctionsInfoRect)) {
        if (Released(gFunctionsInfoRect)) ToggleFunctionInfo();
    } else if (Inside(point, gFunctionsMoreRect)) {
        if (const SInt16 item = ChooseFunctionsGroup(point)) FunctionsGroupChosen(item);
    } else if (Inside(point, gFunctionsHelpRect)) {
        if (Released(gFunctionsHelpRect)) {
            gFunctionsShowInfo = 1;
            gFunctionsShowHelpInstead = 1;
            PutFunctionHelpInList();
        }
    } else if (Inside(point, gFunctionsOpacityRect)) {
        if (Released(gFunctionsOpacityRect)) {
            ToggleOpacity(myFunctionsWindow, gFunctionsOpacity);
            DrawFunctionsButtons();
        }
    } else if (FunctionsListHandle && Inside(point, gFunctionsListRect)) {
        FunctionsListClick(event, point);
    }
    geeMouseIsDown = false;
    GetCurrentFunctionsPos();
}

namespace {

// ---- Macro monitor ----

// The information strip shows the selected macro's next line, or nothing without a selection.
void ShowNextMacroLine(SInt16 row) {
    if (row >= 0 && row < kMacroSlots) {
        GetMacroNextLine(row, 0, gInspectOn, gMacroExecutingInfoString[row]);
        UpdateMacroExecutingInfo(row);
    } else {
        UpdateMacroExecutingInfo(-1);
    }
}

} // namespace

void MacroMonitorClick(const PlatformEvent& event, Point point) {
    if (CornerClick(myMacroMonitorWindow, point)) return;
    const SInt16 row = SelectedRow(MacroMonitorListHandle);
    const bool running = row >= 0 && row < kMacroSlots && MacroSlotInUse(row);
    if (Inside(point, gMacroMonitorKillRect)) {
        if (Released(gMacroMonitorKillRect) && running) {
            FinishMacro(row);
            gPauseUnpause = 0;
            UpdateMacroPauseButton();
        }
    } else if (Inside(point, gMacroMonitorPauseRect)) {
        if (Released(gMacroMonitorPauseRect) && running) {
            const SInt16 state = GetMacroRunState(row) == 0 ? 1 : 0;
            SetMacroRunState(row, state);
            gPauseUnpause = state;
            UpdateMacroPauseButton();
            ChangeMacrosListText(row);
        }
    } else if (Inside(point, gMacroMonitorStepRect)) {
        if (Released(gMacroMonitorStepRect) && running) {
            const SInt16 state = GetMacroRunState(row);
            if (state == 0 || state == 1) SetMacroRunState(row, SInt16(state + 1));
            ChangeMacrosListText(row);
        }
    } else if (Inside(point, gMacroMonitorAutoPauseRect)) {
        if (Released(gMacroMonitorAutoPauseRect)) {
            gMacroMonitorAutoPauseOn = gMacroMonitorAutoPauseOn ? 0 : 1;
            DrawMacroMonitorButtons();
        }
    } else if (Inside(point, gMacroMonitorOpacityRect)) {
        if (Released(gMacroMonitorOpacityRect)) {
            ToggleOpacity(myMacroMonitorWindow, gMacroMonitorOpacity);
            DrawMacroMonitorButtons();
        }
    } else if (Inside(point, gMacroMonitorInspectRect)) {
        // The strip is read while the button is still held, so the click is not over yet.
        if (Released(gMacroMonitorInspectRect)) {
            gInspectOn = gInspectOn ? 0 : 1;
            ShowNextMacroLine(row);
            DrawMacroMonitorButtons();
        }
        return;
    } else if (Inside(point, gMacroMonitorMacroInfoRect)) {
        // The strip only shows.
    } else if (MacroMonitorListHandle && Inside(point, gMacroMonitorListRect)) {
        // A double click chooses the row as a single click does: the list has no act of its own.
        ListClick(MacroMonitorListHandle, TextStyle{}, event, point);
        const SInt16 chosen = SelectedRow(MacroMonitorListHandle);
        if (chosen >= 0) {
            const bool paused = chosen < kMacroSlots && MacroSlotInUse(chosen) && GetMacroRunState(chosen);
            gPauseUnpause = paused ? 1 : 0;
            UpdateMacroPauseButton();
        }
        ShowNextMacroLine(chosen);
    }
    geeMouseIsDown = false;
}

namespace {

// ---- Macro editor ----

void ToggleFunctionsWindow() {
    if (!myFunctionsWindow)
        OpenFunctionsWindow(false);
    else if (FrontWindow() == myFunctionsWindow)
        CloseFunctionsWindow(0);
    else
        SelectWindow(myFunctionsWindow);
}

void SendMacroTextToCommandWindow() {
    // A command window hidden by its Translucent box shows again to take the line.
    if (!myCommandWindow || gCommandTranslucency.hidden) OpenCommandWindow();
    if (!MacroEditWEHandle) return;
    GetNewMacroEditorText();
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, MacroEditWEHandle);
    const std::string text = CommandTextFromSelection(WholeText(MacroEditWEHandle), start, end);
    if (!text.empty()) CopyTextToCommandWindow(text);
}

void CompileFromEditor(SInt16 run) {
    CompileMacro(1, run);
    CompileMacro(0, run);
}

void MacroEditorTextClick(const PlatformEvent& event, Point point) {
    if (!MacroEditWEHandle) return;
    WEClick(point, event.modifiers, geeMouseDownTime, MacroEditWEHandle);
    if (event.clickCount >= 2) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, MacroEditWEHandle);
        const SInt32 before = start;
        const SInt32 after = end;
        WidenSelectionToBrackets(WholeText(MacroEditWEHandle), &start, &end);
        if (start != before || end != after) WESetSelection(start, end, 0, MacroEditWEHandle);
    }
    SpeakSelectionWhenAsked(MacroEditWEHandle, kSpeakMacroEditor);
    WECalText(MacroEditWEHandle);
    MacroEditorRecalText();
    SetMacroEditorWindowScrolls();
    GetCurrentMacroEditorPos();
}

} // namespace

void MacroEditorClick(const PlatformEvent& event, Point point) {
    if (InScrollBarColumn(myMacroEditorWindow, point)) return TrackMacroEditorScrollBar(point);
    if (SecondaryClick(event))
        return SecondaryTextClick(event, point, myMacroEditorWindow, DragMacroEditorRect);
    if (Inside(point, gMacroCompileRect)) {
        if (Released(gMacroCompileRect)) CompileFromEditor(0);
    } else if (Inside(point, gMacroTestRect)) {
        if (Released(gMacroTestRect)) CompileFromEditor(1);
    } else if (Inside(point, gMacroOpenRect)) {
        if (Released(gMacroOpenRect)) DoOpenMacroSource(std::string());
    } else if (Inside(point, gMacroSaveTextRect)) {
        if (Released(gMacroSaveTextRect)) DoSaveMacroSource(7);
    } else if (Inside(point, gMacroFunctionsRect)) {
        if (Released(gMacroFunctionsRect)) ToggleFunctionsWindow();
    } else if (Inside(point, gMacroToCommandRect)) {
        if (Released(gMacroToCommandRect)) SendMacroTextToCommandWindow();
    } else if (Inside(point, gMacroOpacityRect)) {
        if (Released(gMacroOpacityRect)) {
            ToggleOpacity(myMacroEditorWindow, gMacroEditOpacity);
            DrawMacroEditorButtons();
        }
    } else if (!Inside(point, gMacroExtraRect)) {
        MacroEditorTextClick(event, point);
    }
    geeMouseIsDown = false;
}

void FunctionsGroupChosen(SInt16 item) {
    const bool showingFunctions = gFunctionsShowInfo == 0;
    if (item == kSortFunctionsItem) {
        gSortFunctions = gSortFunctions ? 0 : 1;
        if (showingFunctions) PutFunctionsInList();
        DrawFunctionsButtons();
        return;
    }
    const SInt16 group = SInt16(item - 1);
    if (group == gFunctionsListSelect) return;
    gFunctionsListSelect = group;
    if (group == kFunctionsSearchGroup) {
        if (showingFunctions) CreateFunctionsSearchField();
        // The search is typed at once: the field takes the keyboard.
        if (FunctionsSearchWEHandle) {
            gFunctionsSearchHasFocus = true;
            WEActivate(FunctionsSearchWEHandle);
            GiveKeysTo(kFunctionsWindowReference);
        }
    } else {
        RemoveFunctionsSearchField();
    }
    if (showingFunctions) PutFunctionsInList();
    DrawFunctionsButtons();
}

std::string CommandTextFromSelection(std::string_view text, SInt32 start, SInt32 end) {
    const SInt32 size = SInt32(text.size());
    start = std::clamp<SInt32>(start, 0, size);
    end = std::clamp<SInt32>(end, start, size);
    if (start != end) return std::string(text.substr(size_t(start), size_t(end - start)));
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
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
    if (*start > 0 && *start <= size && text[size_t(*start - 1)] == '[') --*start;
    if (*end >= 0 && *end < size && text[size_t(*end)] == ']') ++*end;
}
