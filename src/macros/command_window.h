// The command window: one command line typed and run at once, the list of commands and of the choices of
// the parameter under the caret, and the stored Ctrl+Alt+/ line.
#pragma once

#include "platform/events.h"
#include "platform/types.h"

#include <string>
#include <vector>

struct MyDialogRec;
struct PrefsRecord;

// The window's items, by their numbers in its item list.
enum : SInt16 {
    kCommandRunItem = 1,
    kCommandCloseItem = 2,
    kCommandTranslucentItem = 3,
    kCommandLineKeyField = 5,
    kCommandLineField = 6,
    kCommandListItem = 7,
    kCommandMacrosNeedShiftItem = 8,
    kCommandNoMacrosItem = 9,
    kCommandAutoDismissItem = 24,
    kCommandFunctionsButton = 25,
    kCommandShowFunctionsItem = 26,
    kCommandToEditorItem = 27,
    kCommandToHypertextItem = 28,
    kCommandRecallItem = 29,
    kCommandOpSlashLineItem = 30,
};

// The token of the line that holds the caret (0 the command word; a caret after the last token belongs to
// the next one), with the command the line names and the token's place; -1 when the line names no known
// command.
SInt16 CommandLineCaretToken(const std::string& line, SInt32 caret, SInt16* command, SInt32* tokenStart,
                             SInt32* tokenEnd);
// What the list offers at the caret: every command name at the command word (and on a line naming no
// command), the keywords or kinds of value of the parameter under the caret, nothing further on.
std::vector<std::string> CommandLineChoices(const std::string& line, SInt32 caret);
// The line with a choice put in at the caret: it replaces the token under the caret, else goes in at the
// caret with a blank between it and its neighbours; *caretOut is set after it.
std::string PutChoiceInLine(const std::string& line, SInt32 caret, const std::string& choice,
                            SInt32* caretOut);

// The Ctrl+Alt+/ box is checked exactly when a line is stored and the field holds that same line.
bool CmdOpSlashLineMatches(const std::string& field);
// The file the stored line is kept in (the user's own support folder); empty when there is none.
std::string CmdOpSlashFilePath();
// Writes the stored line whole, or deletes the file when none is stored. A failed write beeps, says so and
// leaves the old file; the line in memory stays.
OSErr SaveCmdOpSlash();

// The window's clicks (item other than 0: act on that item without tracking); true when it handled one.
bool MouseInCommandWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window.
void CommandWindowClick(const PlatformEvent& event, Point point);
// Runs the field's line: an unknown line beeps and stays for correction; with Close After Running set a
// line that ran closes the window. False when the line did not run.
bool ExecuteCommandWindowLine();
void UpdateCommandWindow();
// Close After Running and Show Functions as the preferences hold them (at start-up).
void TakeCommandWindowSettings(const PrefsRecord& p);
// The field's text (at most 255 bytes); empty when the window is closed.
std::string CommandWindowLine();
// Per timer tick: counts down the offer to hide the window that checking Translucent makes.
void ExecuteCommandFreeWheeling();
// Retitles and redraws the Functions button after the functions window opened or closed.
void UpdateCommandFunctionsButton();
// The sample line of a command form becomes the line, its first parameter selected; the command counts
// as used.
void CopyFunctionToCommandWindow(SInt16 command, SInt16 form);
// Puts the text in place of the field's selection and selects the token after it; false when the window
// is closed or the text empty.
bool PasteCommandWindowText(const std::string& text);
