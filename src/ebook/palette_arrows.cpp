// The format palette's up/down buttons: each belongs to a number field, steps it while held (within the
// bounds the book gives) and, when let go, commits the field as if it had been typed.
#include "controls/edit_fields.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_items.h"
#include "platform/types.h"
#include "resource_names.h"

#include <algorithm>
#include <array>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt32 kMostCoordinate = 32767;
// The drop-shadow fields step by a tenth of a point (in 16.16) and stay within 400 points either way.
constexpr Fixed kShadowStep = 6553;
constexpr Fixed kShadowLimit = 400 << 16;
enum : SInt16 { kPress = 0, kRepeat = 1, kRelease = 2 };

enum class Role : UInt8 { kUp, kDown, kFirst, kLast };

struct Arrow {
    SInt16 field = 0;
    Role role = Role::kUp;
};

// The fields stepped by a pair of buttons just after them (up, then down).
constexpr std::array<SInt16, 4> kShadowFields = {kPalShadowHeightItem, kPalShadowWidthItem,
                                                 kPalWidgetWidthItem, kPalWidgetHeightItem};
constexpr std::array<SInt16, 22> kNonNegativeFields = {
    kPalTextBoxTopItem,        kPalTextBoxLeftItem,     kPalTextBoxHeightItem,    kPalTextBoxWidthItem,
    kPalPictureBoxTopItem,     kPalPictureBoxLeftItem,  kPalPictureBoxHeightItem, kPalPictureBoxWidthItem,
    kPalPageHeightItem,        kPalPageWidthItem,       kPalSecondTopItem,        kPalSecondLeftItem,
    kPalSecondHeightItem,      kPalSecondWidthItem,     kPalElementTopItem,       kPalElementLeftItem,
    kPalElementHeightItem,     kPalElementWidthItem,    kPalElementRectTopItem,   kPalElementRectLeftItem,
    kPalElementRectHeightItem, kPalElementRectWidthItem};
constexpr std::array<SInt16, 8> kSignedFields = {
    kPalActionTopItem,   kPalActionLeftItem,        kPalActionHeightItem, kPalActionWidthItem,
    kPalActionStepsItem, kPalActionSecondStepsItem, kPalShowAtItem,       kPalShowAtSecondItem};
constexpr std::array<SInt16, 5> kCountFields = {kPalWaitForClickNumberItem, kPalKeepRunningNumberItem,
                                                kPalActionRepeatNumberItem, kPalFadeInNumberItem,
                                                kPalFadeOutNumberItem};
// The fields with four buttons around them: first, one down, one up, last.
constexpr std::array<SInt16, 10> kSteppedFields = {
    kPalChapterItem,           kPalPageNumberItem,     kPalEventNumberItem,    kPalEventPageItem,
    kPalActionChapterItem,     kPalActionPageItem,     kPalJumpNextNumberItem, kPalJumpBackNumberItem,
    kPalRepeatCountNumberItem, kPalStopAfterNumberItem};

template <size_t N> bool Holds(const std::array<SInt16, N>& fields, SInt16 field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The field and what the button does to it; field 0 for an item that is no up/down button of a field.
Arrow ArrowOf(SInt16 item) {
    const SInt16 pairField = SInt16(item - 1), downField = SInt16(item - 2);
    if (Holds(kShadowFields, pairField) || Holds(kNonNegativeFields, pairField) ||
        Holds(kSignedFields, pairField) || Holds(kCountFields, pairField))
        return {pairField, Role::kUp};
    if (Holds(kShadowFields, downField) || Holds(kNonNegativeFields, downField) ||
        Holds(kSignedFields, downField) || Holds(kCountFields, downField))
        return {downField, Role::kDown};
    for (SInt16 field : kSteppedFields) {
        if (item == field - 2) return {field, Role::kFirst};
        if (item == field - 1) return {field, Role::kDown};
        if (item == field + 1) return {field, Role::kUp};
        if (item == field + 2) return {field, Role::kLast};
    }
    return {};
}

struct Bounds {
    SInt32 low = 0;
    SInt32 high = kMostCoordinate;
    SInt32 first = 0;
};

eBookRecord Book() {
    return myeBookGlobal ? myeBookGlobal : defaulteBook;
}

eBookSection CurrentSection(eBookRecord book) {
    return book ? GeteBookSection(book, nullptr, GetRecordWord(book, kBookCurrentSection)) : nullptr;
}

SInt32 BookCount(SInt32 word) {
    eBookRecord book = Book();
    return book ? std::max<SInt32>(GetRecordWord(book, word), 0) : 0;
}

Bounds BoundsOf(SInt16 field) {
    eBookRecord book = Book();
    switch (field) {
    case kPalChapterItem: // the chapter
        return {1, std::max<SInt32>(BookCount(kBookChapterCount), 1), 1};
    case kPalPageNumberItem: { // the page of the current section
        eBookSection section = CurrentSection(book);
        const SInt32 first = section ? GetRecordWord(section, kSectionFirstPageNumber) : 1;
        const SInt32 pages = section ? std::max<SInt32>(GetRecordWord(section, kSectionPageCount), 1) : 1;
        return {first, first + pages - 1, first};
    }
    case kPalEventNumberItem: { // the event of the number shown; only the first while the default events are
                                // edited
        const SInt32 count = BookCount(kBookEventCounts + gFormatPaletteState.eventShown);
        return {0, gAddModifyEventSwitch ? 0 : std::max<SInt32>(count - 1, 0), 0};
    }
    case kPalEventPageItem: { // the page of the selected event's section, counted from 0 as the field commits
                              // it
        eBookEvent event = GetFormatPalSelectedEvent();
        eBookSection section =
            event && book ? GeteBookSection(book, nullptr, GetRecordWord(event, kEventKind) - 1) : nullptr;
        const SInt32 pages = section ? GetRecordWord(section, kSectionPageCount) : 0;
        return {0, std::max<SInt32>(pages - 1, 0), 0};
    }
    case kPalActionChapterItem:
        return {0, std::max<SInt32>(BookCount(kBookChapterCount), 1), 1};
    case kPalActionPageItem: {
        eBookSection section = CurrentSection(book);
        return {0, section ? std::max<SInt32>(GetRecordWord(section, kSectionPageCount), 1) : 1, 1};
    }
    case kPalJumpNextNumberItem:
    case kPalJumpBackNumberItem:
    case kPalRepeatCountNumberItem:
    case kPalStopAfterNumberItem:
        return {0, std::max<SInt32>(BookCount(kBookGameCount) - 1, 0), 0};
    default:
        break;
    }
    if (Holds(kSignedFields, field)) return {-kMostCoordinate, kMostCoordinate, 0};
    return {};
}

void StepShadow(MyDialogHandle dialog, SInt16 field, Role role) {
    Fixed value = 0;
    if (GetMyControlEditFixed(kPalette, dialog, field, 0, 32768, &value) != noErr) return;
    if (role == Role::kUp && value < kShadowLimit)
        value += kShadowStep;
    else if (role == Role::kDown && value > -kShadowLimit)
        value -= kShadowStep;
    else
        return;
    SetMyControlEditFixed(kPalette, dialog, field, value, kMyEditText);
}

void StepNumber(MyDialogHandle dialog, SInt16 field, Role role) {
    SInt32 value = 0;
    if (GetMyControlEditNum(kPalette, dialog, field, 0, 32768, &value) != noErr) return;
    const Bounds bounds = BoundsOf(field);
    SInt32 stepped = value;
    switch (role) {
    case Role::kFirst:
        stepped = bounds.first;
        break;
    case Role::kLast:
        stepped = bounds.high;
        break;
    case Role::kUp:
        // A value beyond the bounds (typed, or left from a larger book) is not stepped further out.
        if (value < bounds.high) stepped = std::max(value + 1, bounds.low);
        break;
    case Role::kDown:
        if (value > bounds.low) stepped = std::min(value - 1, bounds.high);
        break;
    }
    if (stepped != value) SetMyControlEditNum(kPalette, dialog, field, stepped, kMyEditText);
}

} // namespace

void StepFormatPalField(SInt16 item, SInt16 phase) {
    MyDialogHandle dialog = gFormatPaletteState.opened.dialog;
    const Arrow arrow = ArrowOf(item);
    if (!dialog || arrow.field == 0) return;
    if (phase == kRelease) {
        ExecuteFormatPalEditControl(arrow.field);
        return;
    }
    if (phase != kPress && phase != kRepeat) return;
    if (Holds(kShadowFields, arrow.field))
        StepShadow(dialog, arrow.field, arrow.role);
    else
        StepNumber(dialog, arrow.field, arrow.role);
}
