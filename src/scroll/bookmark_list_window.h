// The bookmark list window: one row per bookmark slot (its name, the text at it, or the empty-slot
// label), a strip of small buttons under the list and an opacity button; the window can be translucent.
#pragma once

#include "foundation/window_references.h"
#include "platform/lists.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/bookmark_list_window_state.h"

inline constexpr SInt16 kBookmarkStripHeight = 16; // the button strip under the list
// Rows showing the text at a bookmark show this many characters.
inline constexpr SInt16 kBookmarkRowTextLength = 45;

void OpenBookmarkWindow();
// The bookmark list's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultBookmarkPlace(WindowPtr window);
bool SetUpBookmarkWindow(WindowPtr window);
void TearDownBookmarkWindow();
// alreadyGone: the window itself was closed by the desktop; only its list is released.
void CloseBookmarkWindow(SInt16 alreadyGone);
void NewBookmarkWindowSize(SInt16 width, SInt16 height);
void CreateBookmarkList();
// Lays out the button strip under gBookmarkListWindowState.listRect.
void GetBookmarkRects();
// Fills the list with a row per slot; 1 when rows were filled, 0 otherwise.
SInt16 PutBookmarksInList();
// Rewrites the slot's row; when slots came or went, or for slot -1, every row.
void SetBookmarkListText(SInt16 slot);
void SelectBookmark(SInt16 slot);
void BookmarkScrollThisMuch(SInt16 rows);
void GetCurrentBookmarksPos();
void UpdateBookmarkOpacityButton();
// Switches the window between opaque and half translucent.
void ToggleBookmarkOpacity();
// The list while the window is shown in front, null otherwise: the edit commands reach its rows then.
ListHandle BookmarkListInFront();

// What a click in the window presses: a button of the strip, the opacity button or the list's rows.
enum class BookmarkListPart { kNone, kGoTo, kFillIn, kRemove, kSort, kNames, kOpacity, kRename, kRows };
// The part at a point of the window's content, the strip's buttons before the rows.
BookmarkListPart BookmarkListPartAt(Point point);
// Whether the part holds the point: a button pressed acts when the mouse is let go inside it.
bool BookmarkListPartHolds(BookmarkListPart part, Point point);
// A click in the list's rows; true for a double click.
bool ClickBookmarkRows(Point point, UInt16 modifiers, SInt16 clickCount);
// The selected row, -1 for none.
SInt16 SelectedBookmarkRow();
// The row to rename: the selected one, or with none selected the first row that holds a bookmark, which
// is then selected so that the operator sees which one the name is asked for; -1 when no row holds one.
SInt16 BookmarkRowToRename();
void SetBookmarkWindowColor(const RGBColor& color);
// Redraws the list, the strip's buttons and the opacity button (the window's port current).
void DrawBookmarkWindow();
// The same from any port, shown at once: after a change made while another window (a question) was in
// front.
void RedrawBookmarkWindow();

// Rows per page step: one less than the rows the list rectangle shows when the list is taller than it,
// else 0 (also for a row height of 0).
SInt16 BookmarkPageStep(SInt32 listHeight, SInt16 rectHeight, SInt16 rowHeight);
