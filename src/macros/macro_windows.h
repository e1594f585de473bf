// The windows of the macro language.
#pragma once

#include "macros/macro_records.h"
#include "platform/drawing.h"
#include "platform/windows.h"

#include <string>

// Each window's state is one record of its own: macro_editor_state.h, functions_window_state.h,
// macro_monitor_state.h, key_equiv_window_state.h and command_window_state.h.
struct MyDialogRec;

#include "session/tool_text_views.h"
#include "textengine/text_engine_types.h"

// The macro editor's text view (MacroEditWEHandle), and the copy of its text and its word data that the
// text tools search, are the session's: session/tool_text_views.h.
// After its text changed: re-lay the macro editor, its scroll bar and position, and copy its text out.
void MacroEditorRecalText();
void SetMacroEditorWindowScrolls();
void GetCurrentMacroEditorPos();
void GetNewMacroEditorText();
// The macro editor's scroll: scrolling by pixels (negative towards the end) and the character in the
// middle of the view at a height.
void MacroEditorScrollThisMuch(SInt32 pixels);
SInt32 GetMacroEditorMiddleofScreenCharacter(SInt32 height);
// The functions window's list: scrolling by rows (positive towards the end).
void FunctionsScrollThisMuch(SInt32 rows);

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewMacroEditorWindowSize(SInt16 width, SInt16 height);
void NewFunctionsWindowSize(SInt16 width, SInt16 height);
void NewMacroMonitorWindowSize(SInt16 width, SInt16 height);
void NewKeyEquivWindowSize(SInt16 width, SInt16 height);
void NewCommandWindowSize(SInt16 width, SInt16 height);
void CloseKeyEquivWindow(SInt16 alreadyGone);
void CloseCommandWindow(SInt16 alreadyGone);

// Redraw the window's content, its port current (the update dispatcher erases first where it needs).
void UpdateMacroEditorWindow();
void UpdateFunctionsWindow();
void UpdateMacroMonitorWindow();
void UpdateKeyEquivWindow();

// ---- What the menus open and ask of the macros ----
void OpenCommandWindow();
// The command window's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultCommandPlace(WindowPtr window);
bool SetUpCommandWindow(WindowPtr window);
void CommandWindowShown(WindowPtr window);
void TearDownCommandWindow();
// The macro editor's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultMacroEditorPlace(WindowPtr window);
bool SetUpMacroEditorWindow(WindowPtr window);
void MacroEditorWindowShown(WindowPtr window);
void TearDownMacroEditorWindow();
// The functions window's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultFunctionsPlace(WindowPtr window);
bool SetUpFunctionsWindow(WindowPtr window);
void FunctionsWindowShown(WindowPtr window);
void TearDownFunctionsWindow();
// The macro monitor's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultMacroMonitorPlace(WindowPtr window);
bool SetUpMacroMonitorWindow(WindowPtr window);
void MacroMonitorWindowShown(WindowPtr window);
void TearDownMacroMonitorWindow();
void OpenKeyEquivWindow();
// The key equivalents window's own steps in its opening (session/tool_window_opening.h).
Rect DefaultKeyEquivPlace(WindowPtr window);
bool SetUpKeyEquivWindow(WindowPtr window);
// The Macro menu and the macro files menu (with option: edit rather than run); DoCommand's status.
SInt32 DoMacroMenuCommand(SInt16 menu, SInt16 item, bool option);

// ---- The functions window, the macro monitor and the macro editor as their clicks see them ----
#include "platform/events.h"
#include "platform/lists.h"

// The functions window's page of search matches (FunctionsWindowState::listSelect).
constexpr SInt16 kFunctionsSearchGroup = 10;

// ---- The operations those clicks call ----
// Functions window.
void CopySelectedFunctionsToMacroEditor();
void CopyFunctionToMacroEditor(SInt16 function, SInt16 form);
void CopyMacroHelpToClipboard();
void CopyMacroInfoToMacroEditor(SInt16 row, SInt16 column);
// The function and form of the selected list row; false when no function row is selected.
bool GetSelectedFunction(SInt16* function, SInt16* form);
void PutFunctionInfoInList(SInt16 function, SInt16 form);
void PutFunctionHelpInList();
// Refills the list with the functions of the current group in the current order.
void PutFunctionsInList();
void SelectFunctionInList(SInt16 function, SInt16 form);
// The group pop-up at the more button: the item chosen, 0 none.
SInt16 ChooseFunctionsGroup(Point where);
void CreateFunctionsSearchField();
void RemoveFunctionsSearchField();
void ClickInFunctionsSearchField(Point where, UInt16 modifiers, UInt32 when);
// A typed key for the search field; true when the field took it.
bool KeyInFunctionsSearchField(const PlatformEvent& event);
// Whether typing goes to the search field; the field while it does (null otherwise).
bool FunctionsSearchHasFocus();
WEReference FocusedFunctionsSearchField();
// A click anywhere: the search field, when it is up, takes the keys for a click in the functions window and
// gives them up for a click elsewhere.
void FocusFunctionsSearchOnClick(bool inFunctionsWindow);
// The keys come back to the functions window: the search field, when it is up, takes them.
void RefocusFunctionsSearch();
// Typing leaves the search field.
void DropFunctionsSearchFocus();
// The search field keeps the keys only while it is up and the list shows the search.
void ForgetStaleFunctionsSearchFocus();
void DrawFunctionsButtons();

// Macro monitor. The slot's macro exists; its run state (0 running, 1 paused, 2 run one step).
bool MacroSlotInUse(SInt16 slot);
SInt16 GetMacroRunState(SInt16 slot);
void SetMacroRunState(SInt16 slot, SInt16 state);
void FinishMacro(SInt16 slot);
// The line the macro runs next, with parameter values when inspecting (empty when none).
void GetMacroNextLine(SInt16 slot, SInt16 offset, SInt16 inspect, StringPtr line);
void UpdateMacroPauseButton();
void ChangeMacrosListText(SInt16 row);
void DrawMacroMonitorButtons();

// Macro editor.
void TrackMacroEditorScrollBar(Point where);
// Drags the text with the mouse (waitFirst: only once the mouse moves); true when the text moved.
bool DragMacroEditorRect(Point where, bool waitFirst);
void CopyTextToCommandWindow(const std::string& text);
void DrawMacroEditorButtons();

// ---- Typed keys for a window whose edit field holds the keyboard focus ----
#include "foundation/window_references.h"
void KeyInCommandWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                        const PlatformEvent& key);
// Brings the window's pop-up in line with its fields after a key or a click.
void ConsistifyCommandPopup(SInt16 which);
// Remembers where the functions list is scrolled to.
void GetCurrentFunctionsPos();
