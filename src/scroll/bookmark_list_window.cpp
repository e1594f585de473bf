// The bookmark list window. Its list is rebuilt whenever the bookmarks change in number or order; the
// clicks on its rows and buttons are handled with the program's other mouse-downs.
#include "scroll/bookmark_list_window.h"

#include "controls/custom_controls.h"
#include "controls/interface_text.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/interface_font.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>

namespace {

// Titles of the strip's buttons in 'STR#' 145; the names button's title follows whether rows show names or
// text.
constexpr SInt16 kGotoTitle = 1, kFillinTitle = 3, kRemoveTitle = 2, kSortTitle = 31, kNamesTitle = 32,
                 kRenameTitle = 34;

// Buttons of the strip from its right end leftwards, each 13 pixels high from 2 below the strip's top and 2
// apart, at least 46 wide and wide enough for its title (either title of the names button) with room beside
// it inside its frame.
struct StripButton {
    // Points into gBookmarkListWindowState, so GetBookmarkRects writes the layout through this
    // table, and DrawStrip and NewBookmarkWindowSize read the same rectangles back.
    Rect* rect;
    SInt16 title, otherTitle; // otherTitle 0 when the button keeps one title
};
// The order here is the order on screen: GetBookmarkRects places the first entry at the right end
// and each later one to its left, so moving an entry moves its button.
const StripButton kStripButtons[] = {
    {&gBookmarkListWindowState.gotoRect, kGotoTitle, 0},
    {&gBookmarkListWindowState.fillinRect, kFillinTitle, 0},
    {&gBookmarkListWindowState.removeRect, kRemoveTitle, 0},
    {&gBookmarkListWindowState.sortRect, kSortTitle, 0},
    {&gBookmarkListWindowState.namesRect, kNamesTitle, SInt16(kNamesTitle + 1)},
    {&gBookmarkListWindowState.renameRect, kRenameTitle, 0},
};
constexpr SInt16 kNarrowestButton = 46, kButtonGap = 2, kTitleRoom = 12;

// Read from the preferences on each call, so a changed bookmark format takes effect the next time
// the list is made, filled, scrolled or drawn.
TextStyle ListStyle() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// 352 by 153 below the menu bar at the left, under the toolbar's default place (whose frame is as thick
// as this window's).

// Draws with the bookmark window's port current, shows what was drawn and puts the caller's port back.
class InBookmarkWindow {
  public:
    // The caller's port is saved before the switch. These objects can nest, as when
    // NewBookmarkWindowSize calls PutBookmarksInList: each puts back the port it found, the
    // innermost first.
    InBookmarkWindow() : saved_(GetPortReference()) { SetPortByReference(kBookmarkWindowReference); }
    ~InBookmarkWindow() {
        // The flush needs a window, and the record may hold none by the time the scope ends; the
        // caller's port is put back either way.
        if (gBookmarkListWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gBookmarkListWindowState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    // A copy would flush and put the port back a second time, so copying is ruled out.
    InBookmarkWindow(const InBookmarkWindow&) = delete;
    InBookmarkWindow& operator=(const InBookmarkWindow&) = delete;

  private:
    WindowReference saved_;
};

// What a button's title needs in the buttons' font, measured in the window; 0 without the window, when
// the narrowest widths stand.
SInt16 TitleWidth(SInt16 title) {
    // Title 0 is the missing second title of a button that keeps one; its width of 0 then loses to
    // the first title's in GetBookmarkRects.
    if (!gBookmarkListWindowState.opened.window || title == 0) return 0;
    Str255 text;
    GetOrvalisString(kBookmarkButtonTitles, title, text);
    InBookmarkWindow port;
    return InterfaceTextWidth(text);
}

// Derives the scroll figures from the list, listRect and the number of slots, so it has to run
// after any of these change. With 20 slots, rows 15 high and a list rectangle 137 high, listHeight
// is 300, extraHeight 163 and pageScrollSize 8.
void ComputeMetrics() {
    gBookmarkListWindowState.singleSpace =
        gBookmarkListWindowState.list ? LGetCellSize(gBookmarkListWindowState.list).v : SInt16(0);
    // Widened before multiplying and kept in 32 bits: 3000 rows of 15 pixels make 45000, more than
    // an SInt16 holds.
    gBookmarkListWindowState.listHeight = SInt32(gBookmarkListWindowState.singleSpace) * gNumBookmarks;
    Rect content{};
    if (gBookmarkListWindowState.opened.window)
        GetPortBounds(GetWindowPort(gBookmarkListWindowState.opened.window), &content);
    gBookmarkListWindowState.windowHeight = SInt16(content.bottom - content.top);
    const SInt16 rectHeight =
        SInt16(gBookmarkListWindowState.listRect.bottom - gBookmarkListWindowState.listRect.top);
    // Negative when the rows do not fill the rectangle: 5 rows of 15 in 137 pixels give -62.
    gBookmarkListWindowState.extraHeight = gBookmarkListWindowState.listHeight - rectHeight;
    gBookmarkListWindowState.pageScrollSize = BookmarkPageStep(
        gBookmarkListWindowState.listHeight, rectHeight, gBookmarkListWindowState.singleSpace);
}

void DrawStrip() {
    const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
    // EraseRect fills with the port's background colour, so the colour has to be set first.
    RGBBackColor(&back);
    // The whole strip is erased, the opacity button's place included, so the buttons are drawn
    // after this and DrawBookmarkWindow draws the opacity button after DrawStrip.
    EraseRect(&gBookmarkListWindowState.extraRect);
    for (const StripButton& button : kStripButtons) {
        // Only an entry with a second title changes with gBookmarksShowingText; GetBookmarkRects
        // made its rectangle wide enough for both, so the switch needs no new layout.
        const SInt16 title = button.otherTitle && gBookmarksShowingText ? button.otherTitle : button.title;
        MainUpDownButton(button.rect, kBookmarkButtonTitles, title, 0, kButtonPush);
    }
}

} // namespace

SInt16 BookmarkPageStep(SInt32 listHeight, SInt16 rectHeight, SInt16 rowHeight) {
    // The row height is tested first, which keeps the division below from dividing by zero.
    if (rowHeight <= 0 || listHeight - rectHeight <= 0) return 0;
    // One row less than fits, so a row stays in sight across a page step: 137 / 15 is 9 whole
    // rows, and the step is 8.
    return SInt16(rectHeight / rowHeight - 1);
}

void GetBookmarkRects() {
    const SInt16 top = gBookmarkListWindowState.listRect.bottom,
                 left = gBookmarkListWindowState.listRect.left;
    // The last 15 pixels at the right end of the strip are kept free of buttons.
    const SInt16 right = SInt16(gBookmarkListWindowState.listRect.right - 15);
    gBookmarkListWindowState.extraRect =
        Rect{top, left, SInt16(top + 17), gBookmarkListWindowState.listRect.right};
    // The running right edge of the next button. With listRect.right at 352 it starts at 335; a
    // button 46 wide then spans 289 to 335, and the next one ends at 287.
    SInt32 edge = right - kButtonGap;
    for (const StripButton& button : kStripButtons) {
        const SInt32 title = std::max(TitleWidth(button.title), TitleWidth(button.otherTitle));
        // A title 30 wide needs 42 with its room, so the button stays at 46; a title 40 wide makes
        // it 52.
        const SInt32 width = std::max<SInt32>(kNarrowestButton, title + kTitleRoom);
        *button.rect = Rect{SInt16(top + 2), SInt16(edge - width), SInt16(top + 15), SInt16(edge)};
        edge -= width + kButtonGap;
    }
    gBookmarkListWindowState.opacityRect =
        Rect{SInt16(top + 2), SInt16(left + 1), SInt16(top + 15), SInt16(left + 14)};
    // In a narrow window the opacity button gives way to the buttons, moving left of the remove button.
    if (gBookmarkListWindowState.opacityRect.right >= gBookmarkListWindowState.removeRect.left)
        OffsetRect(
            &gBookmarkListWindowState.opacityRect,
            SInt16(gBookmarkListWindowState.opacityRect.left - gBookmarkListWindowState.removeRect.right), 0);
}

// Makes an empty list and lays out the strip; it adds no rows, so callers follow it with
// PutBookmarksInList. The old list goes with its selection and scroll position, which a caller
// that wants them must read beforehand.
void CreateBookmarkList() {
    if (!gBookmarkListWindowState.opened.window) return;
    if (gBookmarkListWindowState.list) LDispose(gBookmarkListWindowState.list);
    gBookmarkListWindowState.list = nullptr;
    GetPortBounds(GetWindowPort(gBookmarkListWindowState.opened.window), &gBookmarkListWindowState.listRect);
    // The list gets the content less the strip: in a window 153 high its rectangle ends at 137.
    gBookmarkListWindowState.listRect.bottom =
        SInt16(gBookmarkListWindowState.listRect.bottom - kBookmarkStripHeight);
    const TextStyle style = ListStyle();
    gBookmarkListWindowState.list = NewV1List(0, &gBookmarkListWindowState.listRect,
                                              GetWindowPort(gBookmarkListWindowState.opened.window), &style);
    // One row at most can be selected, which SelectedBookmarkRow relies on when it takes the first
    // selected cell as the answer.
    if (gBookmarkListWindowState.list) LSetSelFlags(lOnlyOne | lNoNilHilite, gBookmarkListWindowState.list);
    // Needs the listRect set above, and runs even when no list could be made, so that the strip
    // still has its layout.
    GetBookmarkRects();
}

void SetBookmarkListText(SInt16 slot) {
    if (!gBookmarkListWindowState.list) return;
    // Slots came or went (or the caller asks for every row, slot -1): the list is made again.
    if (slot < 0 || LCountRows(gBookmarkListWindowState.list) != std::min<SInt32>(gNumBookmarks, 0x7FFF)) {
        // PutBookmarksInList calls this function again for each row, but adds the rows first, so
        // the counts then agree and those calls go on to write a single row.
        PutBookmarksInList();
        return;
    }
    if (slot >= LCountRows(gBookmarkListWindowState.list)) return;
    const SInt32 offset = GetBookmarkOffset(slot);
    Str255 text;
    // A negative offset marks an empty slot, whose row shows the fixed label instead of a name or
    // text.
    if (offset < 0) {
        GetOrvalisString(kProgramTexts, kEmptySlotLabelItem, text);
    } else {
        StringPtr name = GetBookmarkName(slot);
        Str255 label;
        // A slot without a name falls back to the script's text even while names are shown. The
        // label buffer is declared outside this test because name may point into it until the copy
        // below.
        if (gBookmarksShowingText || !name || name[0] == 0)
            name = GetScrollLabelAtCharacter(offset, kBookmarkRowTextLength, label);
        CopyPString(name, text, sizeof text);
    }
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gBookmarkListWindowState.list), &style);
    SetListRow(text, slot, 0, gBookmarkListWindowState.list);
    RestoreFont();
}

SInt16 PutBookmarksInList() {
    if (!gBookmarkListWindowState.list) return 0;
    InBookmarkWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gBookmarkListWindowState.list), &style);
    // The list is about to be emptied, so the position goes back to the top; callers that want to
    // keep their place scroll back afterwards.
    gBookmarkListWindowState.currentPos = 0;
    // Drawing is off while rows are deleted, added and written, so the list is shown once by
    // LUpdate instead of row by row. Both ways out have to turn it on again.
    LSetDrawingMode(false, gBookmarkListWindowState.list);
    // A count of 0 tells the List Manager to delete all rows.
    LDelRow(0, 0, gBookmarkListWindowState.list);
    if (gNumBookmarks <= 0) {
        // Without slots the metrics are still worked out, so that listHeight falls to 0 and no
        // earlier list's figures remain.
        ComputeMetrics();
        LSetDrawingMode(true, gBookmarkListWindowState.list);
        LUpdate(gBookmarkListWindowState.list);
        RestoreFont();
        return 0;
    }
    // List rows are numbered with SInt16, so slots past 32767 get no row; SetBookmarkListText
    // compares against the same limit.
    const SInt16 rows = SInt16(std::min<SInt32>(gNumBookmarks, 0x7FFF));
    LAddRow(rows, 0, gBookmarkListWindowState.list);
    for (SInt16 slot = 0; slot < rows; ++slot)
        SetBookmarkListText(slot);
    ComputeMetrics();
    GetCurrentBookmarksPos();
    LSetDrawingMode(true, gBookmarkListWindowState.list);
    LUpdate(gBookmarkListWindowState.list);
    RestoreFont();
    return 1;
}

// Clears the old selection, selects the slot's row and scrolls it into view. A slot outside the
// list, such as -1, just clears the selection.
void SelectBookmark(SInt16 slot) {
    if (!gBookmarkListWindowState.list) return;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, gBookmarkListWindowState.list)) {
        LSetSelect(false, cell, gBookmarkListWindowState.list);
        // The search starts at the given cell, so stepping past the row just cleared lets the next
        // call carry on from there.
        ++cell.v;
    }
    if (slot < 0 || slot >= LCountRows(gBookmarkListWindowState.list)) return;
    LSetSelect(true, Cell{slot, 0}, gBookmarkListWindowState.list);
    // Into view: scroll so that the row is the top one when above, or the bottom one when below.
    const Point cellSize = LGetCellSize(gBookmarkListWindowState.list);
    const Rect view = LGetView(gBookmarkListWindowState.list);
    // Whole rows only, so a row cut off at the bottom counts as out of view. With top row 3 and 9
    // visible, slot 14 scrolls by 14 - 12 + 1 = 3, which makes it the last of rows 6 to 14; slot 1
    // scrolls by -2.
    const SInt16 visible = cellSize.v > 0 ? SInt16((view.bottom - view.top) / cellSize.v) : SInt16(1);
    const SInt16 top = LTopRow(gBookmarkListWindowState.list);
    if (slot < top)
        BookmarkScrollThisMuch(SInt16(slot - top));
    else if (slot >= top + visible)
        BookmarkScrollThisMuch(SInt16(slot - (top + visible) + 1));
}

void BookmarkScrollThisMuch(SInt16 rows) {
    if (!gBookmarkListWindowState.list) return;
    InBookmarkWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gBookmarkListWindowState.list), &style);
    LScroll(rows, gBookmarkListWindowState.list);
    LUpdate(gBookmarkListWindowState.list);
    RestoreFont();
    // Read back from the list rather than added up, since LScroll stops at the ends of the list.
    GetCurrentBookmarksPos();
}

void GetCurrentBookmarksPos() {
    if (!gBookmarkListWindowState.list) {
        gBookmarkListWindowState.currentPos = 0;
        return;
    }
    // With row 3 at the top and rows 15 high, the position is -45.
    gBookmarkListWindowState.currentPos =
        -SInt32(LTopRow(gBookmarkListWindowState.list)) * LGetCellSize(gBookmarkListWindowState.list).v;
    ComputeMetrics();
}

void UpdateBookmarkOpacityButton() {
    if (!gBookmarkListWindowState.opened.window) return;
    InBookmarkWindow port;
    // Erased first so that nothing of the button's earlier state shows under the new picture.
    EraseRect(&gBookmarkListWindowState.opacityRect);
    MainUpDownButton(&gBookmarkListWindowState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gBookmarkListWindowState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

void ToggleBookmarkOpacity() {
    // Any value other than 100 goes back to 100, so the first press after an unusual opacity makes
    // the window opaque.
    gBookmarkListWindowState.opacity = gBookmarkListWindowState.opacity == 100 ? 50 : 100;
    SetWindowAlpha(RegisteredWindowPtr(kBookmarkWindowReference),
                   float(gBookmarkListWindowState.opacity) / 100.0f);
    UpdateBookmarkOpacityButton();
}

ListHandle BookmarkListInFront() {
    // The list floats above the documents: it is in front whenever it is shown.
    return RegisteredWindowPtr(kBookmarkWindowReference) &&
                   FrontWindow() == RegisteredWindowPtr(kBookmarkWindowReference)
               ? gBookmarkListWindowState.list
               : nullptr;
}

namespace {

// Maps a part to its rectangle in the record; null means that the part can hold no point, as for
// kNone, or for the rows while there is no list.
const Rect* PartRect(BookmarkListPart part) {
    switch (part) {
    case BookmarkListPart::kGoTo:
        return &gBookmarkListWindowState.gotoRect;
    case BookmarkListPart::kFillIn:
        return &gBookmarkListWindowState.fillinRect;
    case BookmarkListPart::kRemove:
        return &gBookmarkListWindowState.removeRect;
    case BookmarkListPart::kSort:
        return &gBookmarkListWindowState.sortRect;
    case BookmarkListPart::kNames:
        return &gBookmarkListWindowState.namesRect;
    case BookmarkListPart::kOpacity:
        return &gBookmarkListWindowState.opacityRect;
    case BookmarkListPart::kRename:
        return &gBookmarkListWindowState.renameRect;
    case BookmarkListPart::kRows:
        return gBookmarkListWindowState.list ? &gBookmarkListWindowState.listRect : nullptr;
    case BookmarkListPart::kNone:
        break;
    }
    return nullptr;
}

} // namespace

// The first part that holds the point wins, so the order of this list decides where rectangles
// overlap.
BookmarkListPart BookmarkListPartAt(Point point) {
    for (const BookmarkListPart part :
         {BookmarkListPart::kGoTo, BookmarkListPart::kFillIn, BookmarkListPart::kRemove,
          BookmarkListPart::kSort, BookmarkListPart::kNames, BookmarkListPart::kOpacity,
          BookmarkListPart::kRename, BookmarkListPart::kRows})
        if (BookmarkListPartHolds(part, point)) return part;
    return BookmarkListPart::kNone;
}

bool BookmarkListPartHolds(BookmarkListPart part, Point point) {
    const Rect* rect = PartRect(part);
    return rect && PtInRect(point, rect);
}

bool ClickBookmarkRows(Point point, UInt16 modifiers, SInt16 clickCount) {
    return gBookmarkListWindowState.list &&
           LClick(point, modifiers, clickCount, gBookmarkListWindowState.list);
}

SInt16 SelectedBookmarkRow() {
    Cell cell{0, 0};
    // LGetSelect moves the cell on to the first selected row at or after row 0.
    if (!gBookmarkListWindowState.list || !LGetSelect(true, &cell, gBookmarkListWindowState.list)) return -1;
    return cell.v;
}

SInt16 BookmarkRowToRename() {
    if (!gBookmarkListWindowState.list) return -1;
    Cell cell{0, 0};
    if (LGetSelect(true, &cell, gBookmarkListWindowState.list))
        return GetBookmarkOffset(cell.v) >= 0 ? cell.v : -1;
    for (SInt16 slot = 0; slot < LCountRows(gBookmarkListWindowState.list); ++slot)
        if (GetBookmarkOffset(slot) >= 0) {
            SelectBookmark(slot);
            return slot;
        }
    return -1;
}

void DrawBookmarkWindow() {
    if (!gBookmarkListWindowState.opened.window) return;
    if (gBookmarkListWindowState.list) {
        const TextStyle style = ListStyle();
        // Expects the caller to have made the window's port current, as RedrawBookmarkWindow does.
        SetListFont(LGetPort(gBookmarkListWindowState.list), &style);
        LUpdate(gBookmarkListWindowState.list);
        RestoreFont();
    }
    DrawStrip();
    MainUpDownButton(&gBookmarkListWindowState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gBookmarkListWindowState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

void RedrawBookmarkWindow() {
    if (!gBookmarkListWindowState.opened.window) return;
    InBookmarkWindow port;
    DrawBookmarkWindow();
}

void SetBookmarkWindowColor(const RGBColor& color) {
    if (!gBookmarkListWindowState.list || !gBookmarkListWindowState.opened.window) return;
    InBookmarkWindow port;
    RGBBackColor(&color);
    Rect content;
    GetPortBounds(GetWindowPort(gBookmarkListWindowState.opened.window), &content);
    EraseRect(&content);
    InvalWindowRect(gBookmarkListWindowState.opened.window, &content);
    // The list takes its text style when it is made, so new colours need a new list, and the new
    // list needs its rows.
    CreateBookmarkList();
    PutBookmarksInList();
}

void OpenBookmarkWindow() {
    OpenToolWindow(kBookmarkWindowReference);
}

Rect DefaultBookmarkPlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const Rect frame = GetWindowFrameMargins(window);
    // Placed relative to the toolbar's default top, with the frame margins added so that the
    // frames do not overlap.
    const SInt16 top = SInt16(DefaultToolWindowTop(window) + 37 + frame.top + frame.bottom);
    return Rect{top, SInt16(screen.left + 15), SInt16(top + 153), SInt16(screen.left + 367)};
}

bool SetUpBookmarkWindow(WindowPtr window) {
    {
        // The port is held for this block only; the caller's is back before the list is made.
        InBookmarkWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(window), &content);
        InvalWindowRect(window, &content);
    }
    // The record's opened.window must already be set, as CreateBookmarkList works from that and
    // not from the window passed in.
    CreateBookmarkList();
    PutBookmarksInList();
    return true;
}

void CloseBookmarkWindow(SInt16 alreadyGone) {
    CloseToolWindow(kBookmarkWindowReference, alreadyGone != 0);
}

void TearDownBookmarkWindow() {
    if (gBookmarkListWindowState.list) LDispose(gBookmarkListWindowState.list);
    // The other functions test for a null list, so clearing it turns later calls into no-ops
    // instead of uses of a disposed handle.
    gBookmarkListWindowState.list = nullptr;
}

void NewBookmarkWindowSize(SInt16 width, SInt16 height) {
    if (!gBookmarkListWindowState.opened.window) return;
    InBookmarkWindow port;
    // The old buttons are erased while their rectangles still hold the old layout;
    // CreateBookmarkList overwrites these below.
    for (const StripButton& button : kStripButtons)
        EraseRect(button.rect);
    EraseRect(&gBookmarkListWindowState.opacityRect);
    // The list is made again at the new size, keeping its top row and selection.
    const SInt16 top = gBookmarkListWindowState.list ? LTopRow(gBookmarkListWindowState.list) : SInt16(0);
    SInt16 selected = -1;
    if (gBookmarkListWindowState.list) GetListChoice(&selected, gBookmarkListWindowState.list);
    (void)width;
    (void)height;
    // The size comes from the window's port bounds, so the window must have its new size before
    // this is called.
    CreateBookmarkList();
    PutBookmarksInList();
    // The scroll comes before the selection, because SelectBookmark scrolls further only if the
    // row would be out of view at the new height.
    if (top > 0) BookmarkScrollThisMuch(top);
    if (selected >= 0) SelectBookmark(selected);
    ComputeMetrics();
    Rect content;
    GetPortBounds(GetWindowPort(gBookmarkListWindowState.opened.window), &content);
    InvalWindowRect(gBookmarkListWindowState.opened.window, &content);
    gWaitingForUpdate = true;
}
