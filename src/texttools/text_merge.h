// Text merge: keywords of the script replaced by the texts given for them, the list of merge entries a
// document keeps, and the questions a new document asks for them.
#pragma once

#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "session/text_link_state.h"
#include "texttools/text_merge_window_state.h"

// Replaces every text-merge keyword in the prompter text (underlined when asked); true when anything was
// replaced. ClearMergeTextRecord forgets the merges made.
bool DoAllTextMerges(bool underline);
// One keyword replaced throughout the prompter text by the replacement, styled by its leading codes (and
// underlined when asked), its special codes filled in and, with keepCase, in the case of each occurrence.
// True when something was replaced, and for an empty keyword.
bool DoAMerge(ConstStr255Param keyword, ConstStr255Param replacement, bool keepCase, bool underline);
// The value special code n of string list 146 stands for (1-10; others give an empty text).
void GetSpecialText(SInt16 number, StringPtr result);
// The first occurrence of each special code in the text replaced by its value.
void SetTextMergeSpecialText(StringPtr text);
void ClearMergeTextRecord();
// Empties every merge entry's replace-with text, so that the next merge asks for all of them afresh, and
// refreshes the merge window's list.
void ClearTextMergeReplaceWith();
// Whether merged texts are underlined and whether the document's merge data holds word-swap pairs are
// the session's: session/text_link_state.h.

// ---- The text-merge list ----

// Appends an empty entry; false (the list unchanged) when memory fails.
bool AddTextMergeText();
// Copies entry n's strings into the 256-byte buffers given (any may be null); false when there is no entry n.
bool GetTextMergeText(SInt16 n, StringPtr keyword, StringPtr replaceWith, StringPtr prompt);
// Field 0 keyword, 1 replace-with text, 2 prompt; false when there is no such entry or field, the list is
// damaged or memory fails.
bool SetTextMergeText(SInt32 n, SInt16 field, ConstStr255Param text);
// Removes entry n (the last one removed frees the list); false when there is no entry n.
bool RemoveTextMergeText(SInt32 n);
// Exchanges the strings of two entries; false at the first failure.
bool SwapTextMergeText(SInt32 a, SInt32 b);
// Makes the list from a document's stored entries (the strings back to back, without their header): as many
// whole entries as the data holds. False when memory fails (the list is then empty).
bool UseTextMergeData(const UInt8* data, Size size);
// Replaces `replaced` bytes at offset (-1: the end) of the handle by the data (null: length zero bytes
// removed only); paramErr for an offset outside the handle, or the memory error.
OSErr SpliceTextMergeText(Handle h, const void* data, SInt32 dataLength, SInt32 offset, SInt32 replaced);
// The merge window, opened and closed from its row: its place (the remembered one, else under the menu bar
// at the main screen's left, never narrower than its strip of buttons), its list made and filled, and the
// list let go of as it closes.
void OpenTextMergeWindow();
Rect TextMergeWindowPlace(WindowPtr window);
bool SetUpTextMergeWindow(WindowPtr window);
void TearDownTextMergeWindow();
void PutTextMergeInList();

// ---- The merge questions of a new document ----
// True when no merge entry has a replace-with text yet.
bool CheckForTextMergeFunction(Handle list, SInt32 count);
// Asks for every entry's replace-with text: 0 when the user cancels, else 1.
SInt16 PerformMergeFunction(Handle list, SInt32 count);
