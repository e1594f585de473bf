// What the tool windows' clicks share: the kind of click, the buttons that act on release, the size box,
// the list rows and the text of a window, and the secondary click of a text window.
#pragma once

#include "foundation/click_kinds.h"
#include "foundation/list_items.h"
#include "platform/events.h"
#include "platform/lists.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "textengine/text_engine.h"

#include <functional>
#include <string>
#include <vector>

namespace window_clicks {

bool InScrollBarColumn(WindowPtr window, Point point);
// The size box of a list window belongs to the window's frame: a click that reaches the window there does
// nothing, rather than pressing a button or a list row that reaches into the corner.
bool CornerClick(WindowPtr window, Point point);
bool Inside(Point point, const Rect& r);
// The buttons act only when the mouse is let go inside them.
bool Released(const Rect& button);
// The window switches between opaque and half transparent.
void ToggleOpacity(WindowPtr window, SInt16& opacity);
TextStyle FormatStyle(PrefFormat field);
// The click goes to the list in the list's own font; true for a double click.
bool ListClick(ListHandle list, const TextStyle& style, const PlatformEvent& event, Point point);
// The first selected row; -1 when none is.
SInt16 SelectedRow(ListHandle list);
std::vector<SInt16> SelectedRows(ListHandle list);
void SelectOnly(ListHandle list, SInt16 row);
SInt16 VisibleRows(ListHandle list);
std::string SelectedText(WEReference text);
std::string WholeText(WEReference text);
// The text offset under a point of the view; -1 outside it.
SInt32 TextOffsetAt(Point point, const Rect& view, WEReference text);
// With speaking of selections on, the selection made is spoken.
void SpeakSelectionWhenAsked(WEReference text, SInt16 source);
// A control or secondary click in a text window: with the hand tool on, the text is dragged; when it did
// not move (or without the hand tool) the text pop-up opens.
void SecondaryTextClick(const PlatformEvent& event, Point point, WindowPtr window, bool (*drag)(Point, bool));

} // namespace window_clicks

// The data behind a list window's rows, for removing and moving rows. finishRemoving runs once after the
// rows were removed, before the list is refilled (null: nothing).
struct ListRowOperations {
    std::function<void(SInt32 row)> remove;
    std::function<bool(SInt32 first, SInt32 second)> swap;
    std::function<void()> refill;
    std::function<void()> finishRemoving;
};
// Removes every selected row, refills the list and selects the row at the first removed index (the last
// row when the list became shorter), keeping the list scrolled where it was unless that hides the
// selection.
void RemoveSelectedRows(ListHandle list, const ListRowOperations& rows);
// Swaps the selected row with its neighbour above (direction -1) or below (1), not past either end, and
// keeps the moved row selected.
void MoveSelectedRow(ListHandle list, SInt16 direction, const ListRowOperations& rows);
