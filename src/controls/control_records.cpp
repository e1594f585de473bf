// Building a tool window's item records from its 'DITL' lists, freeing them with what they own, and the
// registry of edit items' text objects. Item lists come from resource files and are checked before use.
#include "controls/control_records.h"

#include "controls/control_previews.h"
#include "controls/edit_fields.h"
#include "controls/scroll_controls.h"
#include "controls/sliding_pictures.h"
#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"
#include "platform/bytes.h"
#include "platform/color_icons.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/resources.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Bytes before an item's data: four that are not read here, the rectangle at 4 to 11, the kind at
// 12 and the data length at 13.
constexpr size_t kItemHeaderBytes = 14;
// Item numbers are 16-bit and the loops over a window's items count up to the last one: well below the
// top of that range, so that no loop's counter runs past it.
constexpr int kMaxItemsPerWindow = 2048;

// Starting colours copied into each new dialog record; SetMyDialogHighightColor then changes a
// dialog's own copy, never this table.
const RGBColor kDefaultColors[kMyDialogColors] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0}, {0x7FFF, 0x7FFF, 0x7FFF}, {0xFFFF, 0xFFFF, 0}, {0, 0, 0},
    {0, 0xFFFF, 0xFFFF},      {0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF},
};

// The number of items of a list and where each starts; the items that fit the resource, and whether
// the list claims more than it holds.
struct ListLayout {
    // May exceed offsets.size(); the difference is the number of items the list names but cannot
    // give.
    int claimed = 0;
    std::vector<size_t> offsets;
};

// Walks the list once and stops at the first item whose header or data would run past the end, so
// each stored offset can be read without further bounds checks. Fewer than two bytes give a claim
// of zero and no offsets.
ListLayout LayOutItemList(std::span<const UInt8> bytes) {
    ListLayout layout;
    if (bytes.size() < 2) return layout;
    // The list stores its count less one: a count word of 2 means 3 items.
    layout.claimed = int(ReadBE16(bytes.data())) + 1;
    size_t at = 2;
    for (int i = 0; i < layout.claimed; ++i) {
        if (at + kItemHeaderBytes > bytes.size()) break;
        const size_t length = bytes[at + 13];
        if (at + kItemHeaderBytes + length > bytes.size()) break;
        layout.offsets.push_back(at);
        // Data of odd length is followed by a pad byte, so items start at even offsets: an item at
        // 2 with 5 bytes of data takes 14 + 5 + 1, and the next starts at 22.
        at += kItemHeaderBytes + length + (length & 1);
    }
    return layout;
}

// Expects an item whose header and data were bounds-checked by LayOutItemList. The record is reset
// first, so fields the list does not supply hold their defaults. With loadIcon false an icon item
// keeps its number in value but owns no picture.
void FillFromItem(MyControlItem* record, const UInt8* item, SInt16 itemNumber, WindowRef window,
                  bool loadIcon) {
    *record = MyControlItem{};
    Rect r;
    r.top = SInt16(ReadBE16(item + 4));
    r.left = SInt16(ReadBE16(item + 6));
    r.bottom = SInt16(ReadBE16(item + 8));
    r.right = SInt16(ReadBE16(item + 10));
    record->rect = record->collapseRect = r;
    // The type byte's top bit lands on kMyKindDisabled, so a disabled item needs no separate
    // handling; kMyKindMask strips it again in the switch below.
    record->kind = item[12];
    record->itemNumber = itemNumber;
    record->window = window;
    const UInt8 length = item[13];
    const UInt8* data = item + kItemHeaderBytes;
    // The title field holds a length byte and 63 characters, so longer data is cut: 200 bytes keep
    // the first 63.
    const UInt8 kept = std::min<UInt8>(length, kMyTitleLength);
    record->title[0] = kept;
    std::copy(data, data + kept, record->title + 1);
    switch (record->kind & kMyKindMask) {
    case kMyButton:
        record->value = 0;
        record->maximum = 1;
        record->minimum = 2;
        break;
    case kMyIcon:
        // The icon's number takes two bytes; with shorter data the item stays without number and
        // picture.
        if (length >= 2) {
            record->value = SInt16(ReadBE16(data));
            if (loadIcon) record->object = GetCIcon(SInt16(record->value));
        }
        break;
    default:
        break;
    }
}

// Stands in for an item a damaged list could not give: present so that later lists keep their numbers,
// but hidden and inactive, so it is never drawn nor clicked.
void FillMissingItem(MyControlItem* record, SInt16 itemNumber, WindowRef window) {
    *record = MyControlItem{};
    record->kind = UInt16(kMyDialogControl) | kMyKindHidden;
    record->flags = kMyFlagInactive;
    record->itemNumber = itemNumber;
    record->window = window;
}

void ReportDamagedList(SInt16 listID, int goodItems, int claimed) {
    DoErrorMessageText("The item list 'DITL' " + std::to_string(listID) + " is damaged: it claims " +
                       std::to_string(claimed) + " items but holds " + std::to_string(goodItems) +
                       "; the window opens without the others");
}

// Frees what a record owns but not the record itself, and clears the pointers it handles here. The
// masked kind decides how object is cast, so kind must still match what object holds.
void DisposeOwned(MyControlItem* record, MyDialogHandle dialog) {
    // The focus is dropped before anything is freed, so the globals never point at an item that is
    // going away.
    if (gHasfocus == record) {
        gHasfocus = nullptr;
        gHasfocusDialog = nullptr;
    }
    // The bar goes before the text, because a scrolling edit field's bar holds a pointer to the
    // item's text object.
    MyDisposeScrollControl(record->scrollBar);
    record->scrollBar = nullptr;
    switch (record->kind & kMyKindMask) {
    case kMyEditText:
    case kMyScrollingEditText:
        // A free-standing widget is disposed without a dialog; there is then no window reference
        // to build the registry key from.
        if (dialog)
            DeleteMyTextObjectRegistration(UInt32(dialog->windowReference) << 16 |
                                           UInt16(record->itemNumber));
        DisposeMyEditText(record);
        break;
    case kMyList:
        if (record->object) LDispose(static_cast<ListHandle>(record->object));
        record->object = nullptr;
        break;
    case kMyPopup:
        if (record->object) DisposeMenu(static_cast<MenuRef>(record->object));
        record->object = nullptr;
        break;
    case kMySlidingPictures:
        // Only with maximum at 1 is object treated as a strip and freed; otherwise the pointer is
        // just cleared.
        if (record->maximum == 1) MyDisposeScrollingControl(static_cast<MySlidingStrip*>(record->object));
        record->object = nullptr;
        break;
    case kMyPreview:
        DisposeMyPreviewContent(record);
        break;
    case kMyIcon:
        if (record->object) DisposeCIcon(static_cast<CIconHandle>(record->object));
        record->object = nullptr;
        break;
    default:
        break;
    }
}

} // namespace

void InitializeMyDialogSystem() {
    gDialogSystemReady = true;
    std::fill(std::begin(gTextControlRegVals), std::end(gTextControlRegVals), TextControlReg{});
}

// Builds one record array from all lists firstID to lastID, in order. Item numbers run on across
// lists: if the first holds 5 items, the second starts at item 6. The result is released with
// DisposeMyDialogControls.
MyDialogHandle CreateMyDialogControls(WindowReference reference, WindowRef window, SInt16 firstID,
                                      SInt16 lastID) {
    if (!gDialogSystemReady) InitializeMyDialogSystem();
    auto* dialog = new MyDialogRec;
    dialog->windowReference = reference;
    dialog->window = window;
    std::copy(std::begin(kDefaultColors), std::end(kDefaultColors), dialog->colors);
    if (CGrafPtr port = window ? GetWindowPort(window) : nullptr) {
        GetPortBounds(port, &dialog->bounds);
        // Bounds are moved to start at 0, 0, keeping only the port's size.
        OffsetRect(&dialog->bounds, SInt16(-dialog->bounds.left), SInt16(-dialog->bounds.top));
    }
    dialog->boundsRgn = NewRgn();
    RectRgn(dialog->boundsRgn, &dialog->bounds);
    Rect inner = dialog->bounds;
    inner.top = SInt16(inner.top + 16);
    inner.right = SInt16(inner.right - 9);
    dialog->innerRgn = NewRgn();
    RectRgn(dialog->innerRgn, &inner);

    // One message per window: once a list is found damaged, what follows from it is not reported again.
    bool reported = false;
    // The counter is an int, so a lastID of 32767 still ends the loop.
    for (int id = firstID; id <= lastID; ++id) {
        Handle list = MyGetResource(FourCC("DITL"), SInt16(id), 0);
        // An absent list takes no item numbers; the next one found continues from the current
        // count.
        if (!list) continue;
        // Filling records can load icons, which may move memory; the lock keeps the pointers into
        // the list valid until HUnlock.
        HLock(list);
        const std::span<const UInt8> bytes{reinterpret_cast<const UInt8*>(*list),
                                           size_t(GetHandleSize(list))};
        const ListLayout layout = LayOutItemList(bytes);
        const int sofar = int(dialog->items.size());
        int count = layout.claimed;
        // With 2000 items already there, a list claiming 100 gets only 48; the shortfall is
        // reported like damage.
        if (sofar + count > kMaxItemsPerWindow) count = kMaxItemsPerWindow - sofar;
        const int good = std::min(int(layout.offsets.size()), count);
        if (good < layout.claimed && !reported) {
            ReportDamagedList(SInt16(id), good, layout.claimed);
            reported = true;
        }
        // Growing the array can move all its records, so no record address may be kept until the
        // last list is done.
        dialog->items.resize(size_t(sofar + count));
        for (int i = 0; i < count; ++i) {
            MyControlItem* record = &dialog->items[size_t(sofar + i)];
            if (i < good)
                FillFromItem(record, bytes.data() + layout.offsets[size_t(i)], SInt16(sofar + i + 1), window,
                             true);
            else
                FillMissingItem(record, SInt16(sofar + i + 1), window);
        }
        HUnlock(list);
        MyReleaseResource(list, __FILE__, __LINE__);
    }
    return dialog;
}

// Returns a record in every case: a default one when the list or the item is not found. The item
// number is index + 1 within this one list, and the list's lock is not needed for icons, as none
// are loaded.
MyControlItem* CreateWidgetFromDITL(SInt16, WindowRef window, SInt16 listID, SInt16 index) {
    if (!gDialogSystemReady) InitializeMyDialogSystem();
    auto* widget = new MyControlItem;
    Handle list = MyGetResource(FourCC("DITL"), listID, 0);
    if (!list) return widget;
    const std::span<const UInt8> bytes{reinterpret_cast<const UInt8*>(*list), size_t(GetHandleSize(list))};
    const ListLayout layout = LayOutItemList(bytes);
    if (index >= 0 && size_t(index) < layout.offsets.size() && index < layout.claimed)
        FillFromItem(widget, bytes.data() + layout.offsets[size_t(index)], SInt16(index + 1), window, false);
    else
        DoErrorMessageText("The item list 'DITL' " + std::to_string(listID) + " has no item " +
                           std::to_string(index + 1));
    MyReleaseResource(list, __FILE__, __LINE__);
    return widget;
}

void DisposeMyWidget(MyControlItem* widget) {
    if (!widget) return;
    DisposeOwned(widget, nullptr);
    delete widget;
}

// Items are disposed while the dialog still exists, since registry keys are built from its
// windowReference. All record pointers from ControlFromItemNum are dead afterwards.
void DisposeMyDialogControls(MyDialogHandle dialog) {
    if (!dialog) return;
    for (MyControlItem& record : dialog->items)
        DisposeOwned(&record, dialog);
    if (gHasfocusDialog == dialog) {
        gHasfocus = nullptr;
        gHasfocusDialog = nullptr;
    }
    DisposeRgn(dialog->boundsRgn);
    DisposeRgn(dialog->innerRgn);
    delete dialog;
}

// Numbers start at 1, so item 1 is index 0; 0 and negative numbers give null.
MyControlItem* ControlFromItemNum(MyDialogHandle dialog, SInt16 itemNumber) {
    if (!dialog || itemNumber < 1 || size_t(itemNumber) > dialog->items.size()) return nullptr;
    return &dialog->items[size_t(itemNumber - 1)];
}

// The cast cannot overflow, because construction stops at 2048 items.
SInt16 CountMyControls(MyDialogHandle dialog) {
    return dialog ? SInt16(dialog->items.size()) : 0;
}

// Indexes outside 0 to 7 are ignored. Only the stored colour changes; nothing is redrawn here.
void SetMyDialogHighightColor(MyDialogHandle dialog, SInt16 index, const RGBColor* color) {
    if (!dialog || !color || index < 0 || index >= kMyDialogColors) return;
    dialog->colors[index] = *color;
}

// Takes the first free slot, one whose key is 0, so a key of 0 would leave its slot free. Existing
// entries with the same key are not looked for. When all 100 slots are taken the object stays
// unregistered and a message is shown.
void RegisterMyTextObject(UInt32 key, WindowReference reference, MyDialogHandle dialog, UInt32 item) {
    for (TextControlReg& entry : gTextControlRegVals) {
        if (entry.key != 0) continue;
        entry = TextControlReg{key, reference, dialog, item};
        return;
    }
    DoErrorMessageText("Need more text reg objects");
}

// Clears every slot with this key, so duplicates go too. Clearing sets the key to 0, which makes
// the slot available again.
void DeleteMyTextObjectRegistration(UInt32 key) {
    if (key == 0) return;
    for (TextControlReg& entry : gTextControlRegVals)
        if (entry.key == key) entry = TextControlReg{};
}

// Key 0 is turned away because it would match the first free slot. The result is an index into
// gTextControlRegVals, or -1.
SInt16 FindMyTextObject(UInt32 key) {
    if (key == 0) return -1;
    for (SInt16 i = 0; i < kMyTextRegistrySize; ++i)
        if (gTextControlRegVals[i].key == key) return i;
    return -1;
}
