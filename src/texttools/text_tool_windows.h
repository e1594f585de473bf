// The windows of the text tools.
#pragma once

#include <string>

#include "platform/drawing.h"
#include "platform/windows.h"
#include "session/prompter_state.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/find_style_window_state.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/search_dict_window_state.h"
#include "texttools/syllable_sync_window_state.h"
#include "texttools/text_merge_window_state.h"

// Each window's window, screen and item records are fields of its record (the *_state.h headers above and
// color_chart_window_state.h).
struct MyDialogRec;

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewFindReplaceWindowSize(SInt16 width, SInt16 height);
void NewSyllableSyncWindowSize(SInt16 width, SInt16 height);
void NewHelpWindowSize(SInt16 width, SInt16 height);
void NewFindStyleWindowSize(SInt16 width, SInt16 height);
void NewTextMergeWindowSize(SInt16 width, SInt16 height);
void NewColorChartWindowSize(SInt16 width, SInt16 height);
void NewHypertextWindowSize(SInt16 width, SInt16 height);
void NewSearchDictWindowSize(SInt16 width, SInt16 height);
void CloseFindReplaceWindow(SInt16 alreadyGone);
void CloseSyllableSyncWindow(SInt16 alreadyGone);
void CloseFindStyleWindow(SInt16 alreadyGone);
void CloseTextMergeWindow(SInt16 alreadyGone);
void CloseColorChartWindow(SInt16 alreadyGone);
void CloseHypertextWindow(SInt16 alreadyGone);
void CloseSearchDictWindow(SInt16 alreadyGone);

// Scroll the hypertext list by rows (positive towards the end); the rows of one page step are
// gHypertextWindowState.pageScrollSize.
void HypertextScrollThisMuch(SInt32 rows);

// Redraw the window's content, its port current (the update dispatcher erases first where it needs).
void UpdateHypertextWindow();
void UpdateHypertextDrawer();
void UpdateHelpWindow();
void UpdateTextMergeWindow();
void UpdateColorChartWindow();

// ---- The help window, the hypertext drawer and the text merge window as their clicks see them ----
#include "platform/events.h"
#include "platform/lists.h"
#include "platform/menus.h"

// The help window's strip, text and scrolling are fields of its record (help_window_state.h).

// ---- The operations those clicks call ----
// Help window.
bool MouseInHelpWindow(const EventRecord& event, MyDialogRec* dialog, Point where, SInt16 item);
void TrackHelpScrollBar(Point where);
// Drags the help text with the mouse (waitFirst: only once the mouse moves); true when it moved.
bool DragHelpRect(Point where, bool waitFirst);
void ProcessSearchDictHelpButton(SInt16 button);
void ProcessSearchDictHelpPopupButton(SInt16 item);
// The help pop-up at the point: the item chosen, 0 none.
SInt16 ChooseHelpPopupItem(Point where);
// Back to the instructions' table of contents.
void ReturnHyperToHelp();
// The help text shows the contents page that a click at the offset follows.
void ClickInHelpHyper(SInt32 offset);
void DrawHelpButtons();

// Hypertext window and drawer. A click at a local point of the window, or with an item number as if that
// item were clicked; SelectHypertext makes link current (-1 none) with the parts of the mask, and with
// the list flag selects its row alone in the drawer.
bool MouseInHypertextWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window, a secondary click taken as a control-click.
void HypertextWindowClick(const PlatformEvent& event, Point point);
void SelectHypertext(SInt32 link, SInt16 flags, SInt16 mask);
// The titles that show the current link's number and the number of links.
void SetHypertextNumAndCurrent();

// Text merge window.
// The special-text pop-up at the point: the item chosen, 0 none.
SInt16 ChooseTextMergeSpecial(Point where);
// Edits the entry's column in the text dialog (a double click on the cell); true when a new text was
// stored. With typed, the dialog starts from that text instead, the caret after it.
bool EditTextMergeCell(SInt32 row, SInt16 column, const std::string* typed = nullptr);
// After a click in the merge window the keys are its own (Add leaves them with the new row's keyword):
// the selected cell is typed into in place, every key stored as it comes. A typed character starts it
// afresh with that character, Backspace or Delete empty, Return as it is; then characters are added,
// Backspace takes the last one away, Return ends the typing, Escape ends it with the text it had before,
// and the arrows and Tab end it and move between cells. False for a key it leaves to the program, or when
// the window does not hold the keys.
bool KeyInTextMergeWindow(const PlatformEvent& key);
// Ends typing into a cell (a click, the keys gone elsewhere, the window closing), the text kept.
void EndTextMergeTyping();
// Whether the window holds the keys: a click in it or the keys coming back to it give them, a click
// elsewhere or the prompter taking the keys takes them.
void GiveTextMergeTheKeys(bool holds);
void DrawTextMergeButtons();

// ---- Typed keys for a window whose edit field holds the keyboard focus ----
#include "foundation/window_references.h"
void KeyInFindReplaceWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                            const PlatformEvent& key);
void KeyInFindStyleWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key);
void KeyInHelpWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                     const PlatformEvent& key);
void KeyInHypertextWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key);
void KeyInSearchDictWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                           const PlatformEvent& key);
// Brings the window's pop-up in line with its fields after a key or a click.
void ConsistifyHypertextParameterPopup(SInt16 which);
// After a click in the help text: re-lay it, set its scroll bar, remember its position.
void HelpRecalText();
void SetHelpWindowScrolls();
void GetCurrentHelpPos();

// ---- Scrolling the help text ----
#include "textengine/text_engine_types.h"
// Moves the text by pixels (negative: on towards its end), never past its start or end; a text that fits
// does not move.
void HelpScrollThisMuch(SInt32 pixels);
// The bar's live action: the text follows a change of the bar's value.
void VHelpScrollGlue(SInt16 newValue, SInt16 oldValue);
// One step of an arrow, the track or the wheel (a scroll bar part), of step bar units for the arrows.
void HelpScrollStep(SInt16 part, SInt16 step);
// Brings the line holding the offset to the top of the text area.
void HelpScrollToCharacter(SInt32 offset);
// The text offset at the top-left corner of the text area.
SInt32 GetHelpZeroPositionCharacter();
// The pair around a new layout of the help text (its font or size changed): the first notes the line at the
// top and lays the text out from its start, drawing nothing; the second brings that line back to the top
// and draws. Either out of turn (or the first with the window closed) beeps and does nothing.
void SaveHelpPositionandReset();
void RestoreHelpPosition();
// A format (font, size, face or colour; the text engine's style modes) given to the help text's selection,
// or to all of it when nothing is selected, keeping the line at the top where it is.
void ApplyHelpTextStyle(UInt16 mode, const WETextStyle& style);
// The bar's column at the window's right edge above the size box, and drawing it.
Rect HelpScrollBarRect();
void DrawHelpScrollBar();
// Lets go of the drawn bar when the window closes.
void ForgetHelpScrollBar();
// Remember where the lists are scrolled to.
void GetCurrentHypertextDrawerPos();
void GetCurrentTextMergePos();

// What macros read and write of the help window: a click in it since the last call (the call clears it;
// -1 when it was not opened by a macro), the offset of the last click (-1 none), and its button labels.
SInt32 TakeHelpClickForMacro();
SInt32 HelpClickOffsetForMacro();
void GetHelpButtonLabel(SInt16 button, StringPtr label);
void SetHelpButtonLabel(SInt16 button, ConstStr255Param label);
