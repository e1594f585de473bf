// Script documents: the text file and its side file of resources, loaded into the document globals and
// written back; the start-up document and the question to save changes.
#pragma once

#include "foundation/text_file_format.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "resource_names.h"
#include "session/script_styles.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/side_file_paths.h"

#include <string>
#include <vector>

// Puts the instructions document in the prompter (flag 1: as the start-up choice that shows them
// scrolling); ReloadLastFile opens the last script (flag 1: and starts where it was left).
void ShowInstructions(SInt16 flag);
void ReloadLastFile(SInt16 flag);

// The recent-files list: the document or queue now open goes to its top (unless gDontAddToRecentFiles is
// raised) and is stored at once; the Open Recent menu is rebuilt from it, greying files that have gone.
extern bool gDontAddToRecentFiles;
void AddRecentFilesToMenu();
// A script just saved to its own file goes to the list as well while a queue is the document (the queue
// staying the file reloaded at start-up).
void AddSavedScriptToRecentFiles();
// The dictionaries menu lists the spell checker's languages with the chosen one checked; choosing an item
// makes it the language spell checking uses.
void AddDictionariesToSpellCheckMenu();
SInt32 ChooseSpellCheckDictionary(SInt16 item);
// Asks whether to save changes (kTextSaveQuestion or kQueueSaveQuestion) and saves when asked to: true when
// the operation may go on (saved, a save dialog started, or not to be saved), false when the user cancelled,
// the save failed or the question could not be shown.
bool DoSaveCancelDialog(SInt16 dialogID);
// Don't Save let the text's unsaved changes go so that the document asked for may replace the text. Until
// one does, the changes are still on the screen: when the replacement does not come (the file is refused
// or not found, the open dialog is cancelled, a later question is cancelled) they count as unsaved again.
extern bool gUnsavedTextLetGo;
void KeepLetGoTextUnsaved();
// The text was replaced or saved: what was let go is gone.
void ForgetLetGoText();

// ---- The document globals ----

// The current document's absolute path, set after a save; empty when there is none.
extern std::string gPathSpec;
// The next read of the file at the path as the script says nothing of the characters it cannot hold: the
// user was asked about them before it opened.
void SayNothingOfUnheldCharacters(const std::string& path);

// ---- Loading and saving ----

// Loads script n (1-based: the n-th 'TEXT' of a resource script file, the n-th element of a queue, 1 for
// a text document) from gOutPath + gDocument.outName into the document globals; true when a text was loaded.
bool GetText(SInt16 n);
// The script read again from its file, as Revert to Saved does once it may: the scroll stops, the text it
// replaces is one undo away, and the script counts as saved. False when the file could not be read.
bool ReloadScriptFromDisk();
// kind 0 or above starts the save dialog of that save kind and returns 0; a negative kind writes the
// document now to gOutPath + gDocument.outName and returns the status of the text write (0 success,
// kSaveCancelled when the user cancelled the marker character or declined writing '?' over characters
// the file held).
constexpr OSErr kSaveCancelled = 1;

// Inserts the bookmark marker character into text (the bytes a save writes) at every bookmark;
// SetBookmarkMenu removes every marker from myTextResource and, when setBookmarks, sets a bookmark where
// each one stood.
void AddBookmarksToText(std::vector<UInt8>& text);
void SetBookmarkMenu(bool setBookmarks);

// ---- The side file ----
