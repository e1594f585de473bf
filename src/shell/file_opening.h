// Opening a chosen or dropped file for what it is or what it was chosen for, and inserting another
// document's text into the prompter, the edit window or the macro editor.
#pragma once

#include "session/file_search.h"
#include "session/open_purposes.h"
#include "session/shell_calls.h"
#include "session/text_import.h"

#include "foundation/app_paths.h"
#include "platform/types.h"
#include "textengine/text_engine_types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Adds a movie or sound to the media list (a file of any other kind is refused, with a message); noErr when
// it was taken.
OSErr AddMediaFile(const std::string& path);

// ---- Plain text files that name things line by line ----

// Longest bookmark name and text-merge field taken from a line.
constexpr size_t kMaxBookmarkNameLength = 63;
constexpr size_t kMaxTextMergeFieldLength = 254;
// The lines of a text (CR, LF or CR-LF ends; a line end at the very end starts no further line), each with
// its leading spaces and tabs skipped.
std::vector<std::string_view> GetTrimmedLines(std::string_view text);
// The names a bookmark-names file gives, in slot order: every line that is not blank, cut to 63 bytes, for
// at most slotCount slots.
std::vector<std::string> GetBookmarkNamesFromText(std::string_view text, SInt32 slotCount);
// The entries a text-merge file gives: its lines, each cut to 254 bytes, taken three at a time as keyword,
// replace-with text and prompt; a last entry may lack its later fields (they stay empty).
struct TextMergeLines {
    std::string keyword;
    std::string replaceWith;
    std::string prompt;
};
std::vector<TextMergeLines> GetTextMergeEntriesFromText(std::string_view text);

// ---- Parts of DoOpen ----

// The use of a file chosen for a purpose other than opening a document: 1, 0 or an error as DoOpen
// returns; kNotAPurposeFile when the purpose in gIdflag is not one of those.
constexpr SInt16 kNotAPurposeFile = 0x7FFF;
SInt16 UseFileForPurpose(const std::string& path);
// A file named to be opened as the script that cannot be one (a folder, a Word document, no text...): the
// refusal is reported and true is returned, so that no save question is asked for an open that cannot
// happen. False for a file that opens, is used for what it is (a movie, a picture) or is not found.
bool RefuseFileThatCannotBeScript(const std::string& file);
// Shows the script the scripts menu names (the document's currentScript, else its first item) and scrolls
// the prompter to the top.
void ShowScriptOfScriptsMenu();
// Draws the text sizes in the prompter when the size display is on (gShowSpeed).
void DrawTextSizesIfShown();

// ---- Queue records as opening a file fills them (the layout of media_services.h, host order) ----

// gQueue's element index becomes the document: its names, folders and kind; the current and opening
// indices become index. False, and nothing changed, when there is no such element.
bool SetDocumentFromQueueElement(SInt32 index);
// The current element's pause at its end (seconds) and whether the next script follows by itself; 0 and
// false for an element out of range.
SInt16 GetQueueElementPauseAtEnd(Handle queue, SInt32 index);
bool GetQueueElementContinues(Handle queue, SInt32 index);
SInt32 GetQueueCurrentIndex(Handle queue);

// ---- Bookmarks of an inserted document ----

// The inserted text's bookmark offsets (relative to that text; -1 an empty slot, offsets outside it count
// as empty) become slots of the document: spliced in among its slots before the first one at or after the
// first inserted bookmark, with empty names spliced to match, or set in free slots when the document has
// none. Returns the slot the first of them took.
SInt32 SpliceInsertedBookmarks(std::span<const SInt32> offsets, SInt32 insertAt, SInt32 insertedLength);
// Reads 'BkMk' 128 and 'BmkN' 128 of the current resource file into the document's bookmarks and names
// for a text of insertedLength bytes inserted at insertAt.
void AddInsertedBookmarks(SInt32 insertAt, SInt32 insertedLength);
