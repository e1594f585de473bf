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
    Rect* rect;
    SInt16 title, otherTitle; // otherTitle 0 when the button keeps one title
};
const StripButton kStripButtons[] = {
    {&gBookmarkGotoRect, kGotoTitle, 0},
    {&gBookmarkFillinRect, kFillinTitle, 0},
    {&gBookmarkRemoveRect, kRemoveTitle, 0},
    {&gBookmarkSortRect, kSortTitle, 0},
    {&gBookmarkNamesRect, kNamesTitle, SInt16(kNamesTitle + 1)},
    {&gBookmarkRenameRect, kRenameTitle, 0},
};
constexpr SInt16 kNarrowestButton = 46, kButtonGap = 2, kTitleRoom = 12;

TextStyle ListStyle() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// 352 by 153 below the menu bar at the left, under the toolbar's default place (whose frame is as thick
// as this window's).

// Draws with the bookmark window's port current, shows what was drawn and puts the caller's port back.
class InBookmarkWindow {
  public:
    InBookmarkWindow() : saved_(GetPortReference()) { SetPortByReference(kBookmarkWindowReference); }
    ~InBookmarkWindow() {
        if (myBookmarkWindow) QDFlushPortBuffer(GetWindowPort(myBookmarkWindow), nullptr);
        SetPortByReference(saved_);
    }
    InBookmarkWindow(const InBookmarkWindow&) = delete;
    InBookmarkWindow& operator=(const InBookmarkWindow&) = delete;

  private:
    WindowReference saved_;
};

// What a button's title needs in the buttons' font, measured in the window; 0 without the window, when
// the narrowest widths stand.
SInt16 TitleWidth(SInt16 title) {
    if (!myBookmarkWindow || title == 0) return 0;
    Str255 text;
    GetOrvalisString(kBookmarkButtonTitles, title, text);
    InBookmarkWindow port;
    return InterfaceTextWidth(text);
}

void ComputeMetrics() {
    gBookmarkSingleSpace = BookmarkListHandle ? LGetCellSize(BookmarkListHandle).v : SInt16(0);
    gBookmarkListHeight = SInt32(gBookmarkSingleSpace) * gNumBookmarks;
    Rect content{};
    if (myBookmarkWindow) GetPortBounds(GetWindowPort(myBookmarkWindow), &content);
    gBookmarkWindowHeight = SInt16(content.bottom - content.top);
    const SInt16 rectHeight = SInt16(gBookmarkListRect.bottom - gBookmarkListRect.top);
    gBookmarkExtraHeight = gBookmarkListHeight - rectHeight;
    gBookmarkPageScrollSize = BookmarkPageStep(gBookmarkListHeight, rectHeight, gBookmarkSingleSpace);
}

void DrawStrip() {
    const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
    RGBBackColor(&back);
    EraseRect(&gBookmarkExtraRect);
    for (const StripButton& button : kStripButtons) {
        const SInt16 title = button.otherTitle && gBookmarksShowingText ? button.otherTitle : button.title;
        MainUpDownButton(button.rect, kBookmarkButtonTitles, title, 0, kButtonPush);
    }
}

} // namespace

SInt16 BookmarkPageStep(SInt32 listHeight, SInt16 rectHeight, SInt16 rowHeight) {
    if (rowHeight <= 0 || listHeight - rectHeight <= 0) return 0;
    return SInt16(rectHeight / rowHeight - 1);
}

void GetBookmarkRects() {
    const SInt16 top = gBookmarkListRect.bottom, left = gBookmarkListRect.left;
    const SInt16 right = SInt16(gBookmarkListRect.right - 15);
    gBookmarkExtraRect = Rect{top, left, SInt16(top + 17), gBookmarkListRect.right};
    SInt32 edge = right - kButtonGap;
    for (const StripButton& button : kStripButtons) {
        const SInt32 title = std::max(TitleWidth(button.title), TitleWidth(button.otherTitle));
        const SInt32 width = std::max<SInt32>(kNarrowestButton, title + kTitleRoom);
        *button.rect = Rect{SInt16(top + 2), SInt16(edge - width), SInt16(top + 15), SInt16(edge)};
        edge -= width + kButtonGap;
    }
    gBookmarkOpacityRect = Rect{SInt16(top + 2), SInt16(left + 1), SInt16(top + 15), SInt16(left + 14)};
    // In a narrow window the opacity button gives way to the buttons, moving left of the remove button.
    if (gBookmarkOpacityRect.right >= gBookmarkRemoveRect.left)
        OffsetRect(&gBookmarkOpacityRect, SInt16(gBookmarkOpacityRect.left - gBookmarkRemoveRect.right), 0);
}

void CreateBookmarkList() {
    if (!myBookmarkWindow) return;
    if (BookmarkListHandle) LDispose(BookmarkListHandle);
    BookmarkListHandle = nullptr;
    GetPortBounds(GetWindowPort(myBookmarkWindow), &gBookmarkListRect);
    gBookmarkListRect.bottom = SInt16(gBookmarkListRect.bottom - kBookmarkStripHeight);
    const TextStyle style = ListStyle();
    BookmarkListHandle = NewV1List(0, &gBookmarkListRect, GetWindowPort(myBookmarkWindow), &style);
    if (BookmarkListHandle) LSetSelFlags(lOnlyOne | lNoNilHilite, BookmarkListHandle);
    GetBookmarkRects();
}

void SetBookmarkListText(SInt16 slot) {
    if (!BookmarkListHandle) return;
    // Slots came or went (or the caller asks for every row, slot -1): the list is made again.
    if (slot < 0 || LCountRows(BookmarkListHandle) != std::min<SInt32>(gNumBookmarks, 0x7FFF)) {
        PutBookmarksInList();
        return;
    }
    if (slot >= LCountRows(BookmarkListHandle)) return;
    const SInt32 offset = GetBookmarkOffset(slot);
    Str255 text;
    if (offset < 0) {
        GetOrvalisString(kProgramTexts, kEmptySlotLabelItem, text);
    } else {
        StringPtr name = GetBookmarkName(slot);
        Str255 label;
        if (gBookmarksShowingText || !name || name[0] == 0)
            name = GetScrollLabelAtCharacter(offset, kBookmarkRowTextLength, label);
        CopyPString(name, text, sizeof text);
    }
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(BookmarkListHandle), &style);
    SetListRow(text, slot, 0, BookmarkListHandle);
    RestoreFont();
}

SInt16 PutBookmarksInList() {
    if (!BookmarkListHandle) return 0;
    InBookmarkWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(BookmarkListHandle), &style);
    gBookmarkCurrentPos = 0;
    LSetDrawingMode(false, BookmarkListHandle);
    LDelRow(0, 0, BookmarkListHandle);
    if (gNumBookmarks <= 0) {
        ComputeMetrics();
        LSetDrawingMode(true, BookmarkListHandle);
        LUpdate(BookmarkListHandle);
        RestoreFont();
        return 0;
    }
    const SInt16 rows = SInt16(std::min<SInt32>(gNumBookmarks, 0x7FFF));
    LAddRow(rows, 0, BookmarkListHandle);
    for (SInt16 slot = 0; slot < rows; ++slot)
        SetBookmarkListText(slot);
    ComputeMetrics();
    GetCurrentBookmarksPos();
    LSetDrawingMode(true, BookmarkListHandle);
    LUpdate(BookmarkListHandle);
    RestoreFont();
    return 1;
}

void SelectBookmark(SInt16 slot) {
    if (!BookmarkListHandle) return;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, BookmarkListHandle)) {
        LSetSelect(false, cell, BookmarkListHandle);
        ++cell.v;
    }
    if (slot < 0 || slot >= LCountRows(BookmarkListHandle)) return;
    LSetSelect(true, Cell{slot, 0}, BookmarkListHandle);
    // Into view: scroll so that the row is the top one when above, or the bottom one when below.
    const Point cellSize = LGetCellSize(BookmarkListHandle);
    const Rect view = LGetView(BookmarkListHandle);
    const SInt16 visible = cellSize.v > 0 ? SInt16((view.bottom - view.top) / cellSize.v) : SInt16(1);
    const SInt16 top = LTopRow(BookmarkListHandle);
    if (slot < top)
        BookmarkScrollThisMuch(SInt16(slot - top));
    else if (slot >= top + visible)
        BookmarkScrollThisMuch(SInt16(slot - (top + visible) + 1));
}

void BookmarkScrollThisMuch(SInt16 rows) {
    if (!BookmarkListHandle) return;
    InBookmarkWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(BookmarkListHandle), &style);
    LScroll(rows, BookmarkListHandle);
    LUpdate(BookmarkListHandle);
    RestoreFont();
    GetCurrentBookmarksPos();
}

void GetCurrentBookmarksPos() {
    if (!BookmarkListHandle) {
        gBookmarkCurrentPos = 0;
        return;
    }
    gBookmarkCurrentPos = -SInt32(LTopRow(BookmarkListHandle)) * LGetCellSize(BookmarkListHandle).v;
    ComputeMetrics();
}

void UpdateBookmarkOpacityButton() {
    if (!myBookmarkWindow) return;
    InBookmarkWindow port;
    EraseRect(&gBookmarkOpacityRect);
    MainUpDownButton(&gBookmarkOpacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gBookmarkOpacity <= 99 ? 1 : 0), kButtonPictures);
}

void DrawBookmarkWindow() {
    if (!myBookmarkWindow) return;
    if (BookmarkListHandle) {
        const TextStyle style = ListStyle();
        SetListFont(LGetPort(BookmarkListHandle), &style);
        LUpdate(BookmarkListHandle);
        RestoreFont();
    }
    DrawStrip();
    MainUpDownButton(&gBookmarkOpacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gBookmarkOpacity <= 99 ? 1 : 0), kButtonPictures);
}

void RedrawBookmarkWindow() {
    if (!myBookmarkWindow) return;
    InBookmarkWindow port;
    DrawBookmarkWindow();
}

void SetBookmarkWindowColor(const RGBColor& color) {
    if (!BookmarkListHandle || !myBookmarkWindow) return;
    InBookmarkWindow port;
    RGBBackColor(&color);
    Rect content;
    GetPortBounds(GetWindowPort(myBookmarkWindow), &content);
    EraseRect(&content);
    InvalWindowRect(myBookmarkWindow, &content);
    CreateBookmarkList();
    PutBookmarksInList();
}

void OpenBookmarkWindow() {
    OpenToolWindow(kBookmarkWindowReference);
}

Rect DefaultBookmarkPlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const Rect frame = GetWindowFrameMargins(window);
    const SInt16 top = SInt16(DefaultToolWindowTop(window) + 37 + frame.top + frame.bottom);
    return Rect{top, SInt16(screen.left + 15), SInt16(top + 153), SInt16(screen.left + 367)};
}

bool SetUpBookmarkWindow(WindowPtr window) {
    {
        InBookmarkWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(window), &content);
        InvalWindowRect(window, &content);
    }
    CreateBookmarkList();
    PutBookmarksInList();
    return true;
}

void CloseBookmarkWindow(SInt16 alreadyGone) {
    CloseToolWindow(kBookmarkWindowReference, alreadyGone != 0);
}

void TearDownBookmarkWindow() {
    if (BookmarkListHandle) LDispose(BookmarkListHandle);
    BookmarkListHandle = nullptr;
}

void NewBookmarkWindowSize(SInt16 width, SInt16 height) {
    if (!myBookmarkWindow) return;
    InBookmarkWindow port;
    for (const StripButton& button : kStripButtons)
        EraseRect(button.rect);
    EraseRect(&gBookmarkOpacityRect);
    // The list is made again at the new size, keeping its top row and selection.
    const SInt16 top = BookmarkListHandle ? LTopRow(BookmarkListHandle) : SInt16(0);
    SInt16 selected = -1;
    if (BookmarkListHandle) GetListChoice(&selected, BookmarkListHandle);
    (void)width;
    (void)height;
    CreateBookmarkList();
    PutBookmarksInList();
    if (top > 0) BookmarkScrollThisMuch(top);
    if (selected >= 0) SelectBookmark(selected);
    ComputeMetrics();
    Rect content;
    GetPortBounds(GetWindowPort(myBookmarkWindow), &content);
    InvalWindowRect(myBookmarkWindow, &content);
    gWaitingForUpdate = true;
}
