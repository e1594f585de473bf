// The steps the format palette's book panel clicks share, and the click handlers of the panels that live in
// files of their own (sections and pages, the element's settings, events and actions).
#pragma once

#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "ebook/ebook.h"
#include "ebook/ebook_windows.h"
#include "ebook/recent_items.h"
#include "foundation/error_dialog.h"
#include "platform/pstring.h"
#include "resource_names.h"

namespace book_clicks {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt16 kElementsPopup = kPalElementItem;
constexpr SInt16 kBuiltInMediaFiles = kBuiltInPictureNames;
constexpr SInt16 kMediaFolderSlot = 23;
constexpr SInt16 kMenuSizes[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};
constexpr SInt32 kLargestSize = 32767;

inline MyControlItem* Item(MyDialogHandle dialog, SInt16 item) {
    return ControlFromItemNum(dialog, item);
}

inline SInt16 Popup(MyDialogHandle dialog, SInt16 item) {
    return DoMyPopup(kPalette, dialog, item);
}

inline SInt32 Checked(MyDialogHandle dialog, SInt16 item) {
    return DoMyCheck(kPalette, dialog, Item(dialog, item)) != 0 ? 1 : 0;
}

inline void Report(const char* text) {
    Str255 message;
    SetPString(message, text);
    DoErrorMessage(message);
}

inline void SetWord(Handle record, SInt32 word, SInt32 value) {
    SetRecordWord(record, word, value);
}

inline SInt32 Word(Handle record, SInt32 word) {
    return GetRecordWord(record, word);
}

// How an element or action setting reads its control.
enum class Control : UInt8 { kCheck, kPopup, kPopupLessOne, kSlider };

// After the book moved to another section or page: the panels show where it now stands.
void ShowCurrentPage(MyDialogHandle dialog);
// A colour group: its pop-up gives a colour of the list or the colour dialog's, its recent buttons one
// used before. The colour chosen is recorded and refreshed in its group.
bool ColorFromGroup(MyDialogHandle dialog, SInt16 popup, SInt16 item, RecentColorEntry* recent,
                    const RGBColor& current, RGBColor* color);
// The text widgets' size: the size pop-up's entry or a recent size; 0 changes nothing.
void WidgetSize(MyDialogHandle dialog, eBookElement element, SInt32 size);
// The size a size pop-up's entry gives from the present size; 0 for none.
SInt32 SizeOfEntry(SInt16 entry, SInt32 now);
// The font of that name stored in the record's word, recorded among the recent fonts of the group.
void FontNamed(MyDialogHandle dialog, Handle record, SInt32 word, ConstStr255Param name,
               RecentFontEntry* recent, int group, bool widget);

// The panels' click handlers; each is false for an item it does not act on.
bool SectionsPagesClick(MyDialogHandle dialog, SInt16 item);
bool AddModifyClick(MyDialogHandle dialog, SInt16 item);
bool ElementClick(MyDialogHandle dialog, SInt16 item);
bool EventClick(MyDialogHandle dialog, SInt16 item);
bool ActionClick(MyDialogHandle dialog, SInt16 item);

} // namespace book_clicks
