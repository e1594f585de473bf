// The edit window (the script edited in its own window while the prompter shows it) and the scroll
// monitor (the script as the prompter lays it out, following the prompter's reading position): two
// windows of one family, and which text view has the operator's focus.
#pragma once

#include "foundation/window_references.h"
#include "platform/menus.h"
#include "platform/types.h"
#include "scroll/edit_window_state.h"
#include "scroll/scroll_monitor_state.h"
#include "scroll/text_window.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/text_scroll_bars.h"
#include "textengine/text_engine_types.h"

// Opening, closing and redrawing the edit window.
void OpenTextEditWindow();
// With the prompter full screen over the talent's screen, an edit window over it moves onto the operator's
// screen when there is one; every edit window opened anew is placed so.
void KeepEditWindowBesideFullScreen();
// With the prompter in its window out of a show, an edit window over it goes beside it, the two sharing the
// screen where it has no room beside the prompter; every edit window opened anew is placed so.
void KeepEditWindowBesidePrompter();
// flag 1: the window itself is gone already, only its contents are released.
void CloseEditWindow(SInt16 flag);
void UpdateEditWindow();
// Fills the edit window with the script text; false without a text view or a script.
bool PutEditTextInBox();
void NewEditWindowSize(SInt16 width, SInt16 height);
void SetEditWindowTextRect();
// Scrolls by a signed amount (negative: on towards the end), never past the start or the end.
void EditScrollThisMuch(SInt32 pixels);
// Brings a character's line to the top of the text rect.
void EditScrollToCharacter(SInt32 offset);
void VEditScrollGlue(SInt16 newValue, SInt16 oldValue);
// Scrolls the text with the mouse while the button is down. With waitFirst, a press let go or held still for
// a second first answers false (a click, not a drag).
bool DragEditRect(SInt16 startV, bool waitFirst);
SInt32 GetEditZeroPositionCharacter();
SInt32 GetEditMiddleofScreenCharacter(SInt16 v);
// The one-deep save of the edit window's place around a dialog that lays the text out again.
void SaveEditPositionandReset();
void RestoreEditPosition();
// Scrolls the prompter so that the character at the top of the edit window stands at the cue.
void SyncScrollToEdit();
// A click in the edit window's content, and the part of its scroll bar under a point.
void EditWindowClick(Point point, UInt16 modifiers, bool secondary);

// The scroll monitor.
// Its own steps in its opening and closing (session/tool_window_opening.h).
Rect ScrollMonitorPlace(WindowPtr window);
bool SetUpScrollMonitorWindow(WindowPtr window);
void TearDownScrollMonitorWindow();
// Scrolling starts or resumes: the monitor opens and fills when the preferences ask for it.
void OpenScrollMonitorIfUsed();
void UpdateScrollMonitorWindow();
// The monitor's title names the script (the save target's name).
void TitleScrollMonitor();
SInt32 GetRealScrollMonitorPosition(SInt32 monitorOffset);
SInt32 SetRealScrollMonitorPosition(SInt32 prompterOffset);
void ScrollMonitorScrollToCharacter(SInt32 offset, double fraction);
void ScrollMonitorScrollThisMuch(SInt32 pixels);
void VScrollMonitorScrollGlue(SInt16 newValue, SInt16 oldValue);
// A click in the monitor: its scroll bar moves only the monitor; elsewhere the window is dragged.
void ScrollMonitorClick(Point point);
// A click in a text window's scroll bar; the thumb moves the text through glue.
void TextWindowBarClick(TextWindow& tw, Point point, ScrollBarGlue glue);

// The window shortcuts: the edit window opened and filled, brought to the front when another window stands
// in front of it, or, in front, closed with the prompter brought forward; the monitor opened while
// scrolling, or closed. Both keep the window's preference in step.
void ToggleEditWindowShortcut();
// Closes the edit window for good (the preference to show it turned off): editing goes on in the prompter,
// in its own window, and edit mode is left and entered again around the close when it was on.
void CloseSeparateEditWindow();
void ToggleScrollMonitorShortcut();

// Which text view has the focus, for the commands that act on the text the operator means: the edit
// window or the monitor when it is the front window, else the prompter.
enum class TextViewFocus : SInt16 { kNone = 0, kPrompter = 1, kEditWindow = 2, kScrollMonitor = 7 };
TextViewFocus FocusedScriptTextView();
// The text view of a focus (null for kNone or a closed window).
WEReference TextViewOfFocus(TextViewFocus focus);
// Appends the edit window's own items to the text pop-up, recording their actions in gInTextPopup.
void EditWindowAppendMenuItems(MenuRef menu);
