// Find and replace over the script, the edit window, the macro editor and the help text: the search
// settings, the choice of the text searched, replacing one match or all of them, finding all of them as one
// multiple selection, and fitting a replacement's case to the text it replaces.
#pragma once

#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "textengine/text_engine_types.h"
#include "texttools/find_replace_window_state.h"

#include <string>

// The search settings, kept for the whole run, are fields of the find window's record
// (find_replace_window_state.h): the find and replace texts, whole words, maintain case, and the match kinds
// a whole-word search accepts and the character classes it may substitute.

// The match kinds and classes above as the search's bit set.
UInt16 MakeApproxMatchWord();

// The text a find works on: which source the search reads and the view that shows it.
struct FindTarget {
    SInt16 source = -1; // -1: the window holds no searchable text
    WEReference we = nullptr;
};
// The text of the window (null: the front non-floating one): the prompter or the edit window while the
// script is editable, the macro editor, and with allowHelp the help text.
FindTarget PickFindTarget(WindowPtr window, bool allowHelp);
// The text a search (not a replacement) works on: as above, and the script while it scrolls, when the
// prompter is the window.
FindTarget PickSearchTarget(WindowPtr window, bool allowHelp);
// Where a search of the script starts while it scrolls: from the line at the cue, or from the last match
// when that lies further on in the search's direction. Offsets in the prompter's view.
SInt32 ShowSearchStart(SInt32 selectionStart, SInt32 selectionEnd, SInt32 cueLineStart, SInt32 cueLineEnd,
                       bool backwards);

// After a search moved the target's selection: its window's scroll bar set from its re-read position, and
// the window shown as the search left it, while the tool window that searched stays in front.
void UpdateFindTarget(const FindTarget& target);
// Looks for the find text from the target's selection; a match becomes the selection. While the script
// scrolls, the search of the script starts at ShowSearchStart and the match's line comes to the cue, the
// scroll going on from there. True on a match.
bool FindInTarget(const FindTarget& target, bool backwards);
// Whether the target's text may be changed: a script whose syllable times were recorded by hand asks
// first (the times are dropped when the operator lets them go); other texts always may.
bool ScriptMayChange(const FindTarget& target);
// Puts the replacement (case-fitted when maintain case is on) in place of the target's selection through
// the program's insertion, so undo, the changed flag, bookmarks and links follow. False when nothing was
// replaced: no text, or hand-recorded times the operator keeps.
bool ReplaceTargetSelection(const FindTarget& target, const std::string& replacement);

// Replace all (no shift or option in modifiers) or find all (shift or option): the number of matches.
// Replace all is undone by one undo and never finds the pattern again inside its own replacements; find
// all leaves the matches as one multiple selection. Both stop early while the mouse button is down.
SInt32 DoFindAllCommand(const std::string& pattern, const FindTarget& target, bool wholeWords,
                        UInt16 modifiers, UInt16 matchWord);
// Find all, then every match overwritten in place by the replacement repeated or cut to its length, so the
// text keeps its length; the number of matches.
SInt32 OverwriteAllMatches(const std::string& pattern, const std::string& replacement,
                           const FindTarget& target, bool wholeWords, UInt16 matchWord);

// The case of a run of text: 0 lower, 1 capitalised, 2 upper, 3 mixed.
enum : SInt16 { kCaseLower = 0, kCaseCapitalised = 1, kCaseUpper = 2, kCaseMixed = 3 };
SInt16 GetTextCases(const UInt8* text, SInt32 length);
// The replacement in the case of the view's selection (a range of 1 to 126 bytes); otherwise unchanged.
std::string AdjustTextCases(const std::string& replacement, WEReference we);

// ---- The find and replace window ----
struct MyDialogRec;
// Its Translucent box, its options' disclosure, its form and its buttons' labels are fields of its record
// (find_replace_window_state.h).

// Makes the window in the find form or the spelling form; false when it is open already or cannot be made.
bool OpenFindReplaceForm(bool spellingForm);
// Its steps as it opens and closes from its row: its place (its remembered corner, else centred, at its
// form's height), its items for the form (with the spelling form's title), its first drawing, and the
// spelling form's guesses let go of as it closes.
Rect FindReplaceWindowPlace(WindowPtr window);
bool SetUpFindReplaceWindow(WindowPtr window);
void FindReplaceWindowShown(WindowPtr window);
void TearDownFindReplaceWindow();
// The window's height for its form: 195 without the options, 211 with them folded, 361 open.
SInt16 GetFindReplaceWindowControlsHeight();
void InitializeFindReplaceButtons(MyDialogRec* dialog);
// The spelling form's items active and the find form's inactive, or the reverse.
void ShowHideFindReplaceButtons(MyDialogRec* dialog, bool spellingForm);
// Grows or shrinks the window to its form's height, moving it up first where it would leave its screen.
void FindReplaceWindowBiggerSmaller();
void UpdateFindReplaceWindow();
void DrawFindReplaceUserItemCallback(SInt16 item, MyDialogRec* dialog, const Rect* rect);
// The find and all buttons take the labels of the modifier keys held; called on every timer tick.
void RetitleFindReplaceButtons(UInt16 modifiers);
// A click at the point (item 0) or one item run directly. True only when find, or replace and find,
// found a match.
bool MouseInFindReplaceWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window.
void FindReplaceWindowClick(const PlatformEvent& event, Point point);
// The running count of a long replace all or find all, shown while the window is open.
void ShowFindReplaceCount(SInt32 count);
// The count as the window shows it, one text: "1 match", "5 matches".
std::string MatchCountText(SInt32 count);

// ---- The find commands of the menus and the prompter's text pop-up ----
void OpenFindReplaceWindow();
// A macro's OpenWindow opens the window afresh (closing it first when open), so that it shows the find
// texts as they are now.
void MacroOpensFindReplace();
// The exact-match-only search settings the pop-up's find uses, for the text the find commands look for
// (gFindReplaceWindowState.findText).
void SetExactFindOptions();
// Sets the text the find commands look for.
void SetFindText(const std::string& text);
// Finds the find text again in the window's text without showing the dialog (shift in the event: back).
void FindWithoutDialog(const EventRecord* event, WindowPtr window);
