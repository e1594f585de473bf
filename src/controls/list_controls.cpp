// List and pop-up items: their lists and menus, selection by mouse and keys, type-select and the wheel.
#include "controls/list_controls.h"

#include "controls/control_drawing.h"
#include "controls/custom_controls.h"
#include "controls/list_control_state.h"
#include "foundation/checked_wrappers.h"
#include "foundation/list_items.h"
#include "foundation/mac_roman_case.h"
#include "foundation/popup_items.h"
#include "platform/clock.h"
#include "platform/events.h"

#include <algorithm>
#include <string>

namespace {

// The test against this is strict: a gap of exactly 60 ticks, about a second, still continues the
// prefix, and 61 starts a new one.
constexpr UInt32 kTypeSelectPauseTicks = 60;

// Gives the list only when the masked kind says the object is one, since pop-up items keep a menu
// in the same field. Null covers a null record, another kind and a list not made yet, so callers
// need this one test.
ListHandle ListOf(const MyControlItem* record) {
    return record && (record->kind & kMyKindMask) == kMyList ? static_cast<ListHandle>(record->object)
                                                             : nullptr;
}

// The list font set around a list call, put back after.
class ListFont {
  public:
    // Reads the port from the list, so it must be constructed after the null check. The destructor
    // puts the font back on every return path.
    explicit ListFont(ListHandle list) { SetListFont(LGetPort(list), nullptr); }
    ~ListFont() { RestoreFont(); }
    ListFont(const ListFont&) = delete;
    ListFont& operator=(const ListFont&) = delete;
};

// A record that stands alone has no dialog, and nothing is drawn for it.
void Redraw(MyDialogHandle dialog, MyControlItem* record) {
    if (dialog) DrawAMyDialogButton(dialog->windowReference, dialog, record, false, false);
}

// Keeps the row in view by scrolling as little as needed.
void ShowRow(ListHandle list, SInt16 row) {
    // Only rows that fit whole count as visible. With a view 100 high, rows of 16 and top row 2,
    // six rows (2 to 7) show; row 9 scrolls by 9 - 8 + 1 = 2, and row 0 scrolls by -2. The minimum
    // of 1 for the height prevents a division by zero.
    const Rect view = LGetView(list);
    const SInt16 height = std::max<SInt16>(1, LGetCellSize(list).v);
    const SInt16 visible = std::max<SInt16>(1, SInt16(RectHeight(view) / height));
    const SInt16 top = LTopRow(list);
    if (row < top) LScroll(SInt16(row - top), list);
    if (row >= top + visible) LScroll(SInt16(row - (top + visible) + 1), list);
}

void SelectOnly(ListHandle list, SInt16 row) {
    const SInt16 rows = LCountRows(list);
    for (SInt16 r = 0; r < rows; ++r)
        LSetSelect(r == row, Cell{r, 0}, list);
}

// The length goes in as the room in the buffer and comes back as the bytes copied, so a row longer
// than 256 bytes is cut there.
std::string RowText(ListHandle list, SInt16 row) {
    char buffer[256];
    SInt16 length = sizeof buffer;
    LGetCell(buffer, &length, Cell{row, 0}, list);
    return std::string(buffer, size_t(std::max<SInt16>(length, 0)));
}

// A new list may take the address of a disposed one: what was typed or clicked before is forgotten.
void ForgetTypingAndClicks() {
    // The tick of the last key can stay: with no remembered list, the next typed character clears
    // the prefix anyway.
    gTypedListPrefix.clear();
    gTypedList = nullptr;
    gListLastClickList = nullptr;
    gListLastClickRow = -1;
}

// Compares byte by byte; an empty prefix matches every text. The casts keep Mac Roman characters
// above 127 from becoming negative where char is signed.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (MacRomanToLower(UInt8(text[i])) != MacRomanToLower(UInt8(prefix[i]))) return false;
    return true;
}

} // namespace

// The record's kind must already be kMyList, because ListOf goes by the kind to tell an existing
// list from none. An existing list is emptied and kept, so handles to it stay good; otherwise a
// new one is made in the window's port.
void SetMyControlList(WindowReference, MyDialogHandle dialog, MyControlItem* record) {
    if (!record) return;
    if (ListHandle list = ListOf(record)) {
        LDelRow(0, 0, list);
        record->maximum = record->minimum = 0;
        Redraw(dialog, record);
        return;
    }
    if (!record->window) return;
    // The item's rectangle is shifted by the dialog's offset and then loses a pixel on each side.
    // A box from 20 to 220 across with an offset of 5 becomes 25 to 225, then 26 to 224.
    Rect place = (record->flags & kMyFlagExpanded) ? record->rect : record->collapseRect;
    const Point offset = MyControlOffset(dialog, record);
    OffsetRect(&place, offset.h, offset.v);
    InsetRect(&place, 1, 1);
    ListHandle list = NewV1List(0, &place, GetWindowPort(record->window), nullptr);
    if (!list) return;
    ForgetTypingAndClicks();
    // A click selects one row at a time, and cells without data are not highlighted.
    LSetSelFlags(lOnlyOne | lNoNilHilite, list);
    LSetDrawingMode(true, list);
    record->object = list;
    record->maximum = -1;
    record->minimum = 0;
}

void AddItemToMyControlList(WindowReference, MyDialogHandle dialog, SInt16 item, ConstStr255Param text) {
    MyDialogLock lock(dialog);
    FinishAddItemToMyControlList(ControlFromItemNum(dialog, item), text);
}

void FinishAddItemToMyControlList(MyControlItem* record, ConstStr255Param text) {
    ListHandle list = ListOf(record);
    if (!list || !text) return;
    ListFont font(list);
    // LAddRow inserts before the given row, or at the end when that row is past it, and returns
    // the row it really made. Taking minimum from that answer brings it back in step: with 3 rows
    // and minimum 9, the new row is 3 and minimum becomes 4.
    const SInt16 row = LAddRow(1, SInt16(std::clamp<SInt32>(record->minimum, 0, 0x7FFF)), list);
    SetListRow(text, row, 0, list);
    record->minimum = row + 1;
}

void DeleteItemFromMyControlList(WindowReference, MyDialogHandle dialog, SInt16 item, SInt16 row,
                                 SInt16 count) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    ListHandle list = ListOf(record);
    if (!list) return;
    ListFont font(list);
    LDelRow(count, row, list);
    // The insertion point moves back with the deleted rows, and a selection now past the end is
    // dropped. With 5 rows, minimum 5 and maximum 4, deleting 2 leaves 3 rows, minimum 3 and
    // maximum -1.
    record->minimum = count == 0 ? 0 : std::max<SInt32>(0, record->minimum - count);
    if (count == 0 || record->maximum >= LCountRows(list)) record->maximum = -1;
}

void SelectMyControlList(WindowReference, MyDialogHandle dialog, SInt16 item, SInt16 row, bool select) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    ListHandle list = ListOf(record);
    // A row outside the list changes neither the list nor the record.
    if (!list || row < 0 || row >= LCountRows(list)) return;
    ListFont font(list);
    LSetSelect(select, Cell{row, 0}, list);
    record->maximum = select ? row : -1;
    if (select) ShowRow(list, row);
}

SInt16 GetMyControlSelect(WindowReference, MyDialogHandle dialog, SInt16 item, SInt16 fromRow) {
    MyDialogLock lock(dialog);
    ListHandle list = ListOf(ControlFromItemNum(dialog, item));
    if (!list) return -1;
    // The search starts at this cell and writes the row it finds back into it. To walk through
    // several selected rows, pass the last answer plus one until -1 comes back.
    Cell cell{std::max<SInt16>(fromRow, 0), 0};
    return LGetSelect(true, &cell, list) ? cell.v : -1;
}

SInt16 DoMyList(WindowReference, MyDialogHandle dialog, SInt16 item, bool* doubleClick) {
    MyDialogLock lock(dialog);
    const MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!ListOf(record)) return -1;
    // Both answers come from the record, not from the list. The flag was set or cleared by the
    // last ClickInMyControlList and stays until the next click. Without a list, doubleClick is
    // left untouched.
    if (doubleClick) *doubleClick = record->flags & kMyFlagChecked;
    return SInt16(record->maximum);
}

ListHandle GetMyControlListHandle(WindowReference, const MyControlItem* record) {
    return ListOf(record);
}

void MyControlListScroll(WindowReference, MyDialogHandle dialog, SInt16 item, SInt16 rows, SInt16) {
    MyDialogLock lock(dialog);
    ListHandle list = ListOf(ControlFromItemNum(dialog, item));
    if (!list) return;
    ListFont font(list);
    LScroll(rows, list);
}

namespace {

// Rows the view shows whole (at least one).
SInt16 VisibleRows(ListHandle list) {
    const Rect view = LGetView(list);
    const SInt16 height = LGetCellSize(list).v;
    // A row shown in part does not count, and a height of zero or less gives 1 instead of dividing
    // by it.
    return height > 0 ? std::max<SInt16>(1, SInt16((view.bottom - view.top) / height)) : SInt16(1);
}

} // namespace

void GeyMyControlListVisibleCells(WindowReference, MyDialogHandle dialog, SInt16 item, Rect* cells) {
    if (!cells) return;
    *cells = Rect{};
    MyDialogLock lock(dialog);
    ListHandle list = ListOf(ControlFromItemNum(dialog, item));
    if (!list) return;
    const SInt16 top = LTopRow(list);
    cells->top = top;
    // The sum is made in 32 bits so that it cannot overflow, then limited to the rows there are:
    // top 8 with 6 visible in a list of 10 gives 10, not 14.
    cells->bottom = SInt16(std::min<SInt32>(SInt32(top) + VisibleRows(list), LCountRows(list)));
    cells->left = 0;
    cells->right = LCountColumns(list);
}

void MyControlListAutoScroll(WindowReference, MyDialogHandle dialog, SInt16 item) {
    MyDialogLock lock(dialog);
    ListHandle list = ListOf(ControlFromItemNum(dialog, item));
    if (!list) return;
    Cell selected{0, 0};
    if (!LGetSelect(true, &selected, list)) return;
    const SInt16 top = LTopRow(list), rows = VisibleRows(list);
    // The same least scroll as in ShowRow, but for the first row the list itself has selected. It
    // stays 0 when that row is already in view.
    SInt16 by = 0;
    if (selected.v < top)
        by = SInt16(selected.v - top);
    else if (selected.v >= top + rows)
        by = SInt16(selected.v - (top + rows) + 1);
    if (by == 0) return;
    ListFont font(list);
    LScroll(by, list);
}

void ClickInMyControlList(WindowReference, MyDialogHandle, MyControlItem* record, Point point,
                          UInt16 modifiers) {
    ListHandle list = ListOf(record);
    if (!list) return;
    ListFont font(list);
    // LClick follows the mouse until the button is released, so the selection is read back from
    // the list only afterwards.
    LClick(point, modifiers, 1, list);
    Cell cell{};
    const SInt16 row = LGetSelect(true, &cell, list) ? cell.v : SInt16(-1);
    // A second click on the same row within the double-click time is a double click.
    const UInt32 now = TickCount();
    const bool twice = row >= 0 && list == gListLastClickList && row == gListLastClickRow &&
                       now - gListLastClickTick <= GetDblTime();
    gListLastClickList = list;
    // After a double click the row is forgotten, so a third quick click starts a new pair instead
    // of making a second double click.
    gListLastClickRow = twice ? -1 : row;
    gListLastClickTick = now;
    if (twice)
        record->flags |= kMyFlagChecked;
    else
        record->flags &= ~UInt32(kMyFlagChecked);
    // This is -1 when the click left no row selected.
    record->maximum = row;
}

bool KeyInMyControlList(WindowReference, MyDialogHandle dialog, SInt16 item, UInt8 character,
                        UInt16 modifiers) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    ListHandle list = ListOf(record);
    if (!list) return false;
    const SInt16 rows = LCountRows(list);
    // An empty list does not take the key, so the caller may use it elsewhere.
    if (rows == 0) return false;
    ListFont font(list);
    Cell first{};
    const SInt16 selected = LGetSelect(true, &first, list) ? first.v : SInt16(-1);
    SInt16 target = -1;
    switch (character) {
    case kUpArrowCharCode:
        // With nothing selected, up starts at the last row and down at the first. At either end
        // the selection stops and does not wrap.
        target = selected < 0 ? SInt16(rows - 1) : SInt16(std::max(0, selected - 1));
        break;
    case kDownArrowCharCode:
        target = selected < 0 ? SInt16(0) : SInt16(std::min<int>(rows - 1, selected + 1));
        break;
    case kHomeCharCode:
        target = 0;
        break;
    case kEndCharCode:
        target = SInt16(rows - 1);
        break;
    default: {
        // Control characters and command keys are refused before the prefix is touched.
        if (character < ' ' || (modifiers & cmdKey)) return false;
        const UInt32 now = TickCount();
        if (now - gListLastTypedTick > kTypeSelectPauseTicks || gTypedList != list) gTypedListPrefix.clear();
        gTypedList = list;
        gListLastTypedTick = now;
        // Letters typed in quick succession add up: "s" then "t" looks for "st". The search runs
        // from the top each time, so the first matching row wins. A letter that matches nothing
        // stays in the prefix, so later ones fail too until the pause clears it.
        gTypedListPrefix += char(character);
        for (SInt16 r = 0; r < rows; ++r)
            if (StartsWithIgnoringCase(RowText(list, r), gTypedListPrefix)) {
                target = r;
                break;
            }
        if (target < 0) return true; // typed, but nothing starts so: the selection stays
        break;
    }
    }
    const bool extend =
        (modifiers & shiftKey) && (character == kUpArrowCharCode || character == kDownArrowCharCode);
    if (extend && selected >= 0) {
        LSetSelect(true, Cell{target, 0}, list);
    } else {
        SelectOnly(list, target);
    }
    record->maximum = target;
    // Scrolling comes before the redraw, so the item is drawn with the row already in view.
    ShowRow(list, target);
    Redraw(dialog, record);
    return true;
}

void WheelInMyControlList(WindowReference, MyDialogHandle dialog, SInt16 item, SInt32 lines) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    ListHandle list = ListOf(record);
    if (!list || lines == 0) return;
    ListFont font(list);
    // Positive lines mean towards the top, which is a negative scroll for the list: 3 lines become
    // -3. The clamp keeps large values within 16 bits.
    LScroll(SInt16(std::clamp<SInt32>(-lines, -0x7FFF, 0x7FFF)), list);
    Redraw(dialog, record);
}

void DrawMyControlList(MyControlItem* record) {
    ListHandle list = ListOf(record);
    if (!list) return;
    ListFont font(list);
    LUpdate(list);
}

void PlaceMyControlList(MyControlItem* record, const Rect& place) {
    ListHandle list = ListOf(record);
    if (!list) return;
    // A list cannot be moved in place: it is made again at the new place with its rows and selection.
    std::vector<std::string> rows;
    for (SInt16 r = 0; r < LCountRows(list); ++r)
        rows.push_back(RowText(list, r));
    Cell cell{};
    const SInt16 selected = LGetSelect(true, &cell, list) ? cell.v : SInt16(-1);
    Rect inner = place;
    InsetRect(&inner, 1, 1);
    // The old list is kept until the new one exists and is filled: it supplies the port, and if
    // this fails the item still has its list. The place is used without the dialog's offset,
    // unlike in SetMyControlList, so the caller must pass it in port coordinates.
    ListHandle moved = NewV1List(0, &inner, LGetPort(list), nullptr);
    if (!moved) return;
    ForgetTypingAndClicks();
    LSetSelFlags(lOnlyOne | lNoNilHilite, moved);
    // Row 0x7FFF is past the end, so each row is appended and keeps its number. The record's
    // minimum and maximum therefore remain right without being set again.
    for (const std::string& text : rows)
        LSetCell(text.data(), SInt16(text.size()), Cell{LAddRow(1, 0x7FFF, moved), 0}, moved);
    if (selected >= 0) LSetSelect(true, Cell{selected, 0}, moved);
    LSetDrawingMode(true, moved);
    LDispose(list);
    record->object = moved;
}

// The object must be null or a menu, since the kind is not checked here. The new menu is fetched
// before the old one is disposed of, so a failed fetch leaves the item as it was. Minimum holds
// the menu ID and maximum the chosen item, counted from 1.
void SetMyControlPopupMenu(WindowReference, MyControlItem* record, SInt16 menuID) {
    if (!record) return;
    MenuRef menu = MyGetMenu(menuID, 0);
    if (!menu) return;
    if (record->object) DisposeMenu(static_cast<MenuRef>(record->object));
    record->object = menu;
    record->minimum = menuID;
    record->maximum = 1;
    CheckMenuItem(menu, 1, true);
}

void SetMyControlPopupChoice(WindowReference, MyDialogHandle dialog, MyControlItem* record, SInt16 choice) {
    if (!record) return;
    if (MenuRef menu = static_cast<MenuRef>(record->object)) {
        // The check mark moves from the old choice to the new: from 2 to 5, item 2 is unchecked
        // and 5 checked. A choice of 0 leaves neither marked, and without a menu the number is
        // still recorded.
        if (record->maximum > 0) CheckMenuItem(menu, MenuItemIndex(record->maximum), false);
        if (choice > 0) CheckMenuItem(menu, MenuItemIndex(choice), true);
    }
    record->maximum = choice;
    Redraw(dialog, record);
}

void CheckMyControlPopupMultiple(WindowReference, MyDialogHandle dialog, MyControlItem* record,
                                 SInt16 menuItem, bool checked, bool redraw) {
    if (!record || !record->object || menuItem < 1) return;
    // Only the mark changes; the choice in maximum stays, so several items can be checked at once.
    CheckMenuItem(static_cast<MenuRef>(record->object), MenuItemIndex(menuItem), checked);
    if (redraw) Redraw(dialog, record);
}

MenuRef GetMyControlPopupMenu(WindowReference, const MyControlItem* record) {
    return record && (record->kind & kMyKindMask) == kMyPopup ? static_cast<MenuRef>(record->object)
                                                              : nullptr;
}

void GetMyControlPopupText(WindowReference reference, const MyControlItem* record, SInt16 menuItem,
                           StringPtr text) {
    if (!text) return;
    // Cleared first, so the text is empty when the record is no pop-up or has no menu.
    text[0] = 0;
    if (MenuRef menu = GetMyControlPopupMenu(reference, record))
        GetMenuItemText(menu, MenuItemIndex(menuItem), text);
}

SInt16 DoMyPopup(WindowReference, MyDialogHandle dialog, SInt16 item) {
    MyDialogLock lock(dialog);
    const MyControlItem* record = ControlFromItemNum(dialog, item);
    return record ? SInt16(record->maximum) : 0;
}

// The pop-up box and its menu: the chosen item's text in a shadowed box, the menu shown over it.
void DrawMainPopup(WindowRef, const Rect* r, SInt16 menuID, SInt16 choice, MenuRef menu) {
    if (r) UpdatePopup(r, menuID, choice, menu);
}

SInt16 TrackMainPopup(WindowRef window, const Rect* r, SInt16 menuID, SInt32* choice, MenuRef menu) {
    if (!r || !choice || !window) return 0;
    // A menu passed in stays the caller's. One fetched here lives only for this call and is
    // disposed of below.
    MenuRef shown = menu ? menu : MyGetMenu(menuID, 0);
    if (!shown) return 0;
    Point corner{r->top, r->left};
    // The conversion uses the current port, so the window's port must be current; the window
    // argument is only tested for null.
    LocalToGlobal(&corner);
    const SInt32 picked =
        PopUpMenuSelect(shown, corner.v, corner.h, MenuItemIndex(std::max<SInt32>(*choice, 1)));
    // The result holds the menu ID in its high half and the item in its low half, so 0x00810003
    // means item 3. Zero means the menu was closed without a choice.
    const SInt16 item = SInt16(picked & 0xFFFF);
    if (item > 0 && item != *choice) {
        if (*choice > 0) CheckMenuItem(shown, MenuItemIndex(*choice), false);
        CheckMenuItem(shown, MenuItemIndex(item), true);
        *choice = item;
    }
    if (!menu) DisposeMenu(shown);
    // Choosing the item already chosen is a choice too (its action runs again: Larger once more, a medium
    // shown again); only a menu closed without a choice is none.
    return item > 0 ? 1 : 0;
}
