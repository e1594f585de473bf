// Operations of the electronic book's format palette that the other subsystems call.
#pragma once

#include "controls/control_records.h"
#include "ebook/format_palette_state.h"
#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/types.h"

// Brings the format palette's colour menus into line with the colour list; nothing while it is closed.
void CheckColorsInFormatPal();
// Steps the format palette field an up/down button belongs to (press and repeat) or applies it (release).
void StepFormatPalField(SInt16 item, SInt16 phase);

// ---- The palette window ----
// The palette's Translucent box (in its record), and the names its fields are read by (half transparent
// when set; the wait: the ticks until the box shows the translucency chosen, 0 when none is pending;
// hidden rather than closed).

// The summed heights of the sixteen panels as they stand (open or closed).
SInt16 GetFormatPalControlsHeight();
// Fits the window to its column after a panel opened or closed: as tall as the column allows on its
// screen, the column's scroll range set, and (smaller) the column scrolled back so no gap shows below it.
void FormatWindowBigger(MyDialogHandle dialog);
void FormatWindowSmaller(MyDialogHandle dialog);
// Scrolls the column by delta pixels (positive shows what is below), never past either end; the delta
// applied comes back in delta and as the result.
SInt16 ScrollFormatPalWindow(SInt16* delta);
// Where the window's bottom goes and how far the column scrolls, for a window whose top stands at top on a
// screen whose usable area ends at screenBottom, showing a column (the row above the panels and the panels)
// that ends columnBottom pixels below the window's top. The column scrolls far enough to show its end.
struct FormatPalFit {
    SInt16 bottom;
    SInt16 scrollMaximum;
};
FormatPalFit FitFormatPalColumn(SInt16 top, SInt16 screenBottom, SInt16 columnBottom);
// The delta a scroll may apply: no further down than room (what stands below the window) and no further
// up than the column's top (offset: the column's present offset, 0 or negative).
SInt16 ClampFormatPalScroll(SInt16 delta, SInt16 room, SInt16 offset);
// Where the palette opens: the saved place's top-left with the window's size when it lies on a screen,
// else at the right edge of the main screen, its bottom 4 pixels above the screen's (moved says so).
Rect FormatPalStartPlace(const Rect& saved, bool savedOnScreen, const Rect* windowBounds,
                         const Rect& mainScreen, bool* moved);

// Every panel brought into line with the settings and the book it shows.
void FormatPalSetValues(MyDialogHandle dialog);
// Commits the palette's edit field; true when the commit handled the item.
bool ExecuteFormatPalEditControl(SInt16 item);
// A click in the palette (forcedItem 0), or the action of forcedItem without a click. A contextual click
// (control key or secondary button) shows the help of the item under the point and performs nothing.
void MouseInFormatPalWindow(WindowPtr window, MyDialogHandle dialog, Point point, SInt16 forcedItem,
                            bool contextual = false);
// A click in the window, the secondary click told apart.
void FormatPalWindowClick(const PlatformEvent& event, Point point);

// ---- The text format menus: apply a choice (0: none) to the value and check the item that shows it ----
// Each returns the checked item, 0 when none shows the value.
SInt16 ConsistifySpacingMenu(MenuRef menu, SInt16* value, SInt16 choice);
SInt16 ConsistifyJustifyMenu(MenuRef menu, SInt16* value, SInt16 choice);
SInt16 ConsistifyFontMenu(MenuRef menu, SInt16* fontNumber, SInt16 choice);
SInt16 ConsistifySizeMenu(MenuRef menu, SInt16* size, SInt16 choice);

// ---- What the palette edits ----
// The element: the one being prepared while adding (gAddModifySwitch), else the selected element of the
// edited book's current page. The event: the selected event of the current event number, or in
// default-event mode (gAddModifyEventSwitch) the first of that number in the book of defaults. The action:
// for event number 1 (gFormatPaletteState.eventShown) the element's, for 2 to 6 that event's. Null when any
// is missing.
Handle GetFormatPalSelectedElement();
Handle GetFormatPalSelectedEvent();
Handle GetFormatPalSelectedAction();
