// The format palette's up/down buttons: each belongs to a number field beside it. Pressed and held, it
// steps the number shown within the field's bounds; released, the field is committed as if typed, so the
// value reaches the preferences, the prompter or the book with the commit's own limits.
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_book.h"

#include <algorithm>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt32 kMost = 32767;
// A tenth of a point in 16.16, and the largest shadow offset either way.
constexpr Fixed kFixedStep = 6553, kFixedMost = 400 << 16;

enum class Step { kUp, kDown, kFirst, kLast };
enum class Bounds {
    kFixed,
    kAboveZero,
    kUpOnly,
    kSigned,
    kChapter,
    kSectionPage,
    kEvent,
    kEventPage,
    kActionCount,
    kActionPage,
    kActionGame
};

struct Stepper {
    SInt16 button;
    SInt16 field;
    Step step;
    Bounds bounds;
};

// The buttons beside a field: a pair (up, down) after it, or four (first, down, up, last) around it.
struct PairRun {
    SInt16 field;
    Bounds bounds;
};
constexpr PairRun kPairs[] = {
    {76, Bounds::kFixed},      {79, Bounds::kFixed},      {638, Bounds::kFixed},
    {641, Bounds::kFixed},     {205, Bounds::kAboveZero}, {208, Bounds::kAboveZero},
    {211, Bounds::kAboveZero}, {214, Bounds::kAboveZero}, {220, Bounds::kAboveZero},
    {223, Bounds::kAboveZero}, {226, Bounds::kAboveZero}, {229, Bounds::kAboveZero},
    {257, Bounds::kAboveZero}, {260, Bounds::kAboveZero}, {267, Bounds::kAboveZero},
    {270, Bounds::kAboveZero}, {273, Bounds::kAboveZero}, {276, Bounds::kAboveZero},
    {457, Bounds::kAboveZero}, {460, Bounds::kAboveZero}, {463, Bounds::kAboveZero},
    {466, Bounds::kAboveZero}, {812, Bounds::kSigned},    {815, Bounds::kSigned},
    {818, Bounds::kSigned},    {821, Bounds::kSigned},    {830, Bounds::kSigned},
    {833, Bounds::kSigned},    {853, Bounds::kSigned},    {856, Bounds::kSigned},
    {837, Bounds::kAboveZero}, {841, Bounds::kAboveZero}, {848, Bounds::kAboveZero},
    {860, Bounds::kAboveZero}, {864, Bounds::kAboveZero},
};
constexpr PairRun kFours[] = {
    {328, Bounds::kChapter},    {373, Bounds::kSectionPage}, {753, Bounds::kEvent},
    {767, Bounds::kEventPage},  {794, Bounds::kActionCount}, {800, Bounds::kActionPage},
    {972, Bounds::kAboveZero},  {981, Bounds::kAboveZero},   {987, Bounds::kActionGame},
    {993, Bounds::kActionGame},
};
// The second rectangle's fields only count up.
constexpr SInt16 kUpOnlyFields[] = {480, 483, 486, 489};

bool FindStepper(SInt16 button, Stepper* out) {
    for (const PairRun& p : kPairs) {
        if (button == p.field + 1) return *out = {button, p.field, Step::kUp, p.bounds}, true;
        if (button == p.field + 2) return *out = {button, p.field, Step::kDown, p.bounds}, true;
    }
    for (const PairRun& p : kFours) {
        if (button == p.field - 2) return *out = {button, p.field, Step::kFirst, p.bounds}, true;
        if (button == p.field - 1) return *out = {button, p.field, Step::kDown, p.bounds}, true;
        if (button == p.field + 1) return *out = {button, p.field, Step::kUp, p.bounds}, true;
        if (button == p.field + 2) return *out = {button, p.field, Step::kLast, p.bounds}, true;
    }
    for (SInt16 field : kUpOnlyFields)
        if (button == field + 1) return *out = {button, field, Step::kUp, Bounds::kUpOnly}, true;
    return false;
}

eBookRecord EditedBook() {
    return myeBookGlobal ? myeBookGlobal : defaulteBook;
}

SInt32 BookWord(SInt32 word) {
    eBookRecord book = EditedBook();
    return book ? GetRecordWord(book, word) : 0;
}

eBookSection CurrentSection() {
    eBookRecord book = EditedBook();
    return book ? GeteBookSection(book, defaulteBook, GetRecordWord(book, kBookCurrentSection)) : nullptr;
}

// The lowest and highest value the field steps between.
void BoundsOf(Bounds bounds, SInt32* low, SInt32* high) {
    *low = 0;
    *high = kMost;
    switch (bounds) {
    case Bounds::kFixed:
        *low = -kFixedMost;
        *high = kFixedMost;
        return;
    case Bounds::kSigned:
        *low = -kMost;
        return;
    case Bounds::kChapter:
        *low = 1;
        *high = std::max<SInt32>(BookWord(kBookChapterCount), 1);
        return;
    case Bounds::kSectionPage: {
        eBookSection section = CurrentSection();
        *low = section ? GetRecordWord(section, kSectionFirstPageNumber) : 1;
        *high = *low + std::max<SInt32>((section ? GetRecordWord(section, kSectionPageCount) : 1) - 1, 0);
        return;
    }
    case Bounds::kEvent:
        *high =
            gAddModifyEventSwitch
                ? 0
                : std::max<SInt32>(BookWord(kBookEventCounts + std::max<SInt16>(gLastEventType, 1)) - 1, 0);
        return;
    case Bounds::kEventPage: {
        eBookEvent event = GetFormatPalSelectedEvent();
        *high = event ? std::max<SInt32>(GetSectionNumberPages(GetRecordWord(event, kEventKind)), 0) : 0;
        return;
    }
    case Bounds::kActionCount:
        *high = std::max<SInt32>(BookWord(kBookPageCount), 1);
        return;
    case Bounds::kActionPage: {
        eBookSection section = CurrentSection();
        *high = std::max<SInt32>(section ? GetRecordWord(section, kSectionPageCount) : 1, 1);
        return;
    }
    case Bounds::kActionGame:
        *high = myeBookGlobal ? std::max<SInt32>(BookWord(kBookGameCount) - 1, 0) : 0;
        return;
    default:
        return;
    }
}

// One step of the number shown: up and down by one (a tenth of a point for the shadow offsets) within the
// bounds, never moving a value that already stands beyond the bound it steps toward; first and last jump.
SInt32 Stepped(const Stepper& s, SInt32 value) {
    SInt32 low = 0, high = kMost;
    BoundsOf(s.bounds, &low, &high);
    const SInt32 one = s.bounds == Bounds::kFixed ? kFixedStep : 1;
    switch (s.step) {
    case Step::kFirst:
        return low;
    case Step::kLast:
        return high;
    case Step::kUp:
        return value < high ? std::min(value + one, high) : value;
    case Step::kDown:
        return value > low ? std::max(value - one, low) : value;
    }
    return value;
}

} // namespace

void StepFormatPalField(SInt16 item, SInt16 phase) {
    MyDialogHandle dialog = gFormatPalDialog;
    Stepper s{};
    if (!dialog || !FindStepper(item, &s)) return;
    MyDialogLock lock(dialog);
    if (phase == kUpDownRelease) {
        ExecuteFormatPalEditControl(s.field);
        return;
    }
    if (s.bounds == Bounds::kFixed) {
        Fixed value = 0;
        if (GetMyControlEditFixed(kPalette, dialog, s.field, 0, 32768, &value) != noErr) return;
        const Fixed next = Stepped(s, value);
        if (next != value) SetMyControlEditFixed(kPalette, dialog, s.field, next, kMyEditText);
        return;
    }
    SInt32 value = 0;
    if (GetMyControlEditNum(kPalette, dialog, s.field, 0, 32768, &value) != noErr) return;
    const SInt32 next = Stepped(s, value);
    if (next != value) SetMyControlEditNum(kPalette, dialog, s.field, next, kMyEditText);
}
