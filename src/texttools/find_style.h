// Finding text by its style: the settings of the find-style window's three modes, the include record and
// style they make, the searches for the next run and for every run, and the window itself.
#pragma once

#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "textengine/text_engine_types.h"
#include "texttools/find_style_window_state.h"
#include "texttools/hypertext.h"

#include <vector>

// The window's mode and the settings of its three modes are fields of its record
// (find_style_window_state.h).

// What the format menus' find targets set for the macros' find-style search: the style (font, face, size,
// colour) and the include flags: byte 0 font, 1 size, 2-8 one per face item 2-8 of the Style menu (bold
// to extended), 9 colour.
extern WETextStyle gFindSpec;
constexpr SInt16 kIncludeSpecBytes = 10;
extern UInt8 gIncludeSpec[kIncludeSpecBytes];
// The include record the searches take for the include flags: each flag included when not 0.
HypertextInclude IncludeOfSpec(const UInt8 (&spec)[kIncludeSpecBytes]);

// The sizes a style may have.
constexpr SInt16 kSmallestStyleSize = 1, kLargestStyleSize = 32767;

// The include record (its first ten bytes: font, size, bold ... extended, colour) and the style of a
// mode's settings, and the reverse; a mode outside 0-2 does nothing.
void FindStyleWindowValuesToStyle(HypertextInclude* include, WETextStyle* style, SInt16 mode);
void StyleToFindStyleWindowValues(const HypertextInclude* include, const WETextStyle* style, SInt16 mode);
// The comparison mask FindNextStyleInText takes for an include record: bit 0 font, 1 size, 2-8 the face
// bits from bold to extended, 9 colour.
UInt16 FindStyleMask(const HypertextInclude& include);

// The size popup's choice applied to a size: items 1-10 the listed sizes, 12 one larger, 13 one smaller
// (never past the limits); 0 (nothing chosen) gives the fallback. Any other item leaves the size.
SInt16 FindStyleSizeOfChoice(SInt16 choice, SInt16 size, SInt16 fallback);
// The size popup's item showing the size, or 0 when the size is not listed.
SInt16 FindStyleSizeItem(SInt16 size);
// A size field's text read as a size: 1-32767 (larger numbers are held at 32767), or 0 when the text holds
// no number above 0.
SInt16 FindStyleSizeFromText(const char* text, SInt32 length);

// Every stretch of the view's text whose runs match the style under the mask, from `from` on, in order:
// each search goes on from the end of the previous stretch, and the walk ends when none is found or a
// search answers a start it answered before. Long walks stop when the mouse is pressed.
struct StyleRange {
    SInt32 start;
    SInt32 end;
};
std::vector<StyleRange> FindAllStyleRuns(SInt16 source, const WETextStyle& style, UInt16 mask, SInt32 from);

// Selects every run of the style in the view as the modifiers say: Shift adds them to the selection, Shift
// with Command removes them, Command alone inverts them, neither replaces the selection. The number of
// runs found.
SInt32 SelectAllStyleRuns(SInt16 source, WEReference we, const WETextStyle& style, UInt16 mask,
                          UInt16 modifiers);

// The search without the window, in the given window's text (null: the front one): mode 2 selects every
// run from the selection on, the others the next (or previous) run, beeping when there is none. The first
// match's offset, or -1.
SInt32 FindStyleWithoutDialog(SInt16 mode, bool backward, WindowPtr window, const HypertextInclude* include,
                              const WETextStyle* style);

// ---- The window ----
struct MyDialogRec;
// The face boxes follow the Bold box in the order of the face bits, and the boxes that include a face in the
// comparison follow the Compare list's Bold box in the same order.
inline constexpr SInt16 kFindStyleItalicItem = kFindStyleBoldItem + 1;
inline constexpr SInt16 kFindStyleUnderlineItem = kFindStyleBoldItem + 2;
inline constexpr SInt16 kFindStyleIncludeItalicItem = kFindStyleIncludeBoldItem + 1;
void InitializeFindStyleButtons(MyDialogRec* dialog);
// Every control of the window shown from the mode's settings.
void FindStyleWindowSetValues(MyDialogRec* dialog);
void DrawFindStyleUserItemCallback(SInt16 item, MyDialogRec* dialog, const Rect* rect);
// The size the sample text is drawn at in `box` for a style of `size`, in the current port's font and
// face: the style's own as far as every word fits across the box and two lines fit in it, else the
// largest size below it that lets them. The port's size is left at the one returned.
SInt16 FindStyleSampleSize(ConstStr255Param text, SInt16 size, const Rect& box);
// A click at the point (item 0) or one item run directly; true when a single find found a match.
bool MouseInFindStyleWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window.
void FindStyleWindowClick(const PlatformEvent& event, Point point);
// The title and the labels of items 1, 2 and 4 for the mode and the modifier keys; called on every tick.
void RetitleFindStyleButtons(UInt16 modifiers);
void UpdateFindStyleWindow();
// The hypertext window's style button: gives the two link styles to the window in its link mode, or
// closes it when it is already there.
void ToggleFindStyleForHypertext();

// ---- The window as the menus and the colour lists reach it ----
// Brings the find-style window's colour controls into line with the colour-list length.
void CheckColorsInFindStyle();
// Opens the find-style window in the mode, or reloads an open one in its present mode.
void OpenFindStyleWindow(SInt16 mode);
// Its steps as it opens from its row: its sample's drawing and its controls' values (from the style at the
// selection when it finds in text), then its labels for the mode once it is shown.
bool SetUpFindStyleWindow(WindowPtr window);
void FindStyleWindowShown(WindowPtr window);
// Loads the find-style window's current mode from the style at the selection of the front text; switches
// an open window to a mode (0 text, 1 and 2 the link styles) and shows that mode's values.
void GetStyleForFindStyleDialog();
void SetFindStyleWindowForHypertext(SInt16 mode);
// The text pop-up's find style: loads the style at the selection and shows it in an open window.
void ShowStyleOfSelectionInFindStyle();
