// The format palette's recent values: the lists with the contents each run starts with, recording a value
// (newest first, nothing lost when a known value comes back), and writing the lists into the palette.
#include "ebook/recent_items.h"

#include "controls/control_values.h"
#include "ebook/ebook_windows.h"
#include "foundation/checked_wrappers.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cstring>
#include <string>

FMRecentItems gFMRecentItems;

namespace {

constexpr const char* kStartFonts[4] = {"Times", "Helvetica", "Geneva", "Courier"};
constexpr SInt32 kStartSizes[8] = {10, 12, 14, 18, 24, 36, 48, 64};
constexpr SInt32 kStartSpacings[6] = {90, 100, 130, 150, 200, 250};
constexpr SInt32 kStartShapes[6] = {0, 1, 2, 3, 4, 5};
constexpr RGBColor kStandardColors[8] = {
    {0, 0, 0},         {65535, 0, 0},         {0, 65535, 0},         {0, 0, 65535},
    {65535, 65535, 0}, {65535, 65535, 65535}, {39321, 26214, 13107}, {0, 65535, 65535},
};
constexpr Rect kStartRects[2] = {{0, 0, 640, 480}, {0, 0, 1024, 768}};

template <size_t N> void StartLongs(RecentLongEntry (&list)[N], const SInt32* values) {
    for (size_t i = 0; i < N; ++i)
        list[i] = RecentLongEntry{SInt32(i), values ? values[i] : 0};
}
template <size_t N> void StartColors(RecentColorEntry (&list)[N]) {
    for (size_t i = 0; i < N; ++i)
        list[i] = RecentColorEntry{SInt32(i), kStandardColors[i]};
}
template <size_t N> void StartRects(RecentRectEntry (&list)[N]) {
    for (size_t i = 0; i < N; ++i)
        list[i] = RecentRectEntry{SInt32(i), kStartRects[i]};
}
template <size_t N> void StartFonts(RecentFontEntry (&list)[N]) {
    for (size_t i = 0; i < N; ++i) {
        list[i] = RecentFontEntry{};
        list[i].age = SInt32(i);
        SetPString(list[i].name, kStartFonts[i]);
    }
}
template <size_t N> void StartFiles(RecentFileEntry (&list)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (list[i].preview) DisposeHandle(list[i].preview);
        list[i] = RecentFileEntry{};
        list[i].age = SInt32(i);
    }
}

// The one way every list is ordered: find the match and the oldest, age the others, then put entry i at
// age i. Equal says whether an entry holds the value, Take puts the value into the entry that drops out.
template <class Entry, class Equal, class Take>
void AddToRecent(Entry* list, SInt16 count, Boolean sort, Equal equal, Take take) {
    if (!list || count <= 0) return;
    SInt16 match = -1, oldest = 0;
    for (SInt16 i = 0; i < count; ++i) {
        if (equal(list[i])) match = i;
        if (list[i].age == count - 1) oldest = i;
    }
    if (match < 0) {
        for (SInt16 i = 0; i < count; ++i)
            if (i != oldest) ++list[i].age;
        take(list[oldest]);
        list[oldest].age = 0;
    } else if (list[match].age > 0) {
        const SInt32 age = list[match].age;
        for (SInt16 i = 0; i < count; ++i)
            if (i != match && list[i].age < age) ++list[i].age;
        list[match].age = 0;
    }
    if (sort)
        std::stable_sort(list, list + count, [](const Entry& a, const Entry& b) { return a.age < b.age; });
}

bool SameText(ConstStr255Param a, ConstStr255Param b) {
    return CompareText(a + 1, b + 1, a[0], b[0]) == 0;
}

// Where a group's list stands in the palette: the panel that shows it and its first item.
enum class RecentKind { kFont, kLong, kColor, kRect, kFile };
struct RecentList {
    int group;
    SInt16 header;
    RecentKind kind;
    SInt16 count;
    SInt16 firstItem;
    void* entries;
};

const RecentList* RecentLists(size_t* count) {
    FMRecentItems& r = gFMRecentItems;
    using K = RecentKind;
    static const RecentList lists[] = {
        {0, 4, K::kFont, 4, 7, r.charFonts},
        {0, 4, K::kLong, 8, 14, r.charSizes},
        {1, 4, K::kColor, 8, 24, r.textColors},
        {2, 41, K::kColor, 8, 44, r.shadowColors},
        {3, 41, K::kColor, 8, 54, r.underlineColors},
        {4, 41, K::kColor, 8, 64, r.strikeColors},
        {5, 41, K::kColor, 8, 88, r.backColors},
        {6, 41, K::kColor, 8, 98, r.rectBackColors},
        {7, 41, K::kLong, 6, 119, r.spacings},
        {8, 126, K::kColor, 8, 138, r.hideColors},
        {9, 126, K::kColor, 8, 152, r.highlightColors},
        {10, 170, K::kLong, 6, 176, r.textShapes},
        {11, 170, K::kFile, 6, 188, r.pictures},
        {12, 170, K::kFile, 6, 188, r.movies},
        {13, 170, K::kRect, 2, 217, r.textRects},
        {14, 170, K::kRect, 2, 232, r.pictureRects},
        {15, 362, K::kColor, 8, 385, r.pageColors},
        {16, 362, K::kLong, 6, 395, r.pageShapes},
        {17, 452, K::kRect, 2, 469, r.elementRects},
        {18, 452, K::kColor, 8, 514, r.elementColors},
        {19, 568, K::kFont, 4, 571, r.widgetFonts},
        {19, 568, K::kLong, 8, 578, r.widgetSizes},
        {20, 568, K::kColor, 8, 588, r.widgetColors1},
        {21, 568, K::kColor, 8, 606, r.widgetColors2},
        {22, 568, K::kColor, 8, 616, r.widgetColors3},
        {23, 568, K::kColor, 8, 626, r.widgetColors4},
        {24, 568, K::kLong, 6, 655, r.widgetSpacings},
        {25, 568, K::kColor, 8, 675, r.widgetColors5},
        {26, 689, K::kColor, 8, 692, r.effectColors},
        {27, 744, K::kLong, 4, 807, r.actionElements},
        {28, 744, K::kFont, 4, 877, r.actionFonts},
        {28, 744, K::kLong, 8, 884, r.actionSizes},
        {29, 744, K::kColor, 8, 894, r.actionColors1},
        {30, 744, K::kColor, 8, 904, r.actionColors2},
    };
    *count = std::size(lists);
    return lists;
}

void WriteList(MyDialogHandle dialog, const RecentList& list) {
    constexpr WindowReference kPalette = kFormatPalWindowReference;
    for (SInt16 i = 0; i < list.count; ++i) {
        const SInt16 item = SInt16(list.firstItem + i);
        switch (list.kind) {
        case RecentKind::kFont:
            SetMyControlTitle(kPalette, dialog, item, static_cast<RecentFontEntry*>(list.entries)[i].name);
            break;
        case RecentKind::kLong:
            SetMyControlTitleByNumber(kPalette, dialog, item,
                                      static_cast<RecentLongEntry*>(list.entries)[i].value);
            break;
        case RecentKind::kColor: {
            const RGBColor& c = static_cast<RecentColorEntry*>(list.entries)[i].color;
            const SInt32 red = c.red, green = c.green, blue = c.blue;
            SetMyControlValues(kPalette, dialog, ControlFromItemNum(dialog, item), &red, &green, &blue);
            break;
        }
        case RecentKind::kRect: {
            Str255 text;
            RectToCommaedText(static_cast<RecentRectEntry*>(list.entries)[i].rect, text);
            SetMyControlTitle(kPalette, dialog, item, text);
            break;
        }
        case RecentKind::kFile:
            SetMyControlTitle(kPalette, dialog, item, static_cast<RecentFileEntry*>(list.entries)[i].name);
            break;
        }
    }
}

} // namespace

void ResetRecentItems() {
    FMRecentItems& r = gFMRecentItems;
    StartFonts(r.charFonts);
    StartLongs(r.charSizes, kStartSizes);
    for (auto* list : {&r.textColors, &r.shadowColors, &r.underlineColors, &r.strikeColors, &r.backColors,
                       &r.rectBackColors, &r.hideColors, &r.highlightColors, &r.pageColors, &r.elementColors,
                       &r.widgetColors1, &r.widgetColors2, &r.widgetColors3, &r.widgetColors4,
                       &r.widgetColors5, &r.effectColors, &r.actionColors1, &r.actionColors2})
        StartColors(*list);
    StartLongs(r.spacings, kStartSpacings);
    StartLongs(r.textShapes, kStartShapes);
    StartFiles(r.pictures);
    StartFiles(r.movies);
    StartRects(r.textRects);
    StartRects(r.pictureRects);
    StartLongs(r.pageShapes, kStartShapes);
    StartRects(r.elementRects);
    StartFonts(r.widgetFonts);
    StartLongs(r.widgetSizes, kStartSizes);
    StartLongs(r.widgetSpacings, kStartSpacings);
    StartLongs(r.actionElements, nullptr);
    StartFonts(r.actionFonts);
    StartLongs(r.actionSizes, kStartSizes);
}

// The table holds its start contents from the program's first moment.
[[maybe_unused]] const bool gRecentItemsStarted = (ResetRecentItems(), true);

void AddToRecentLongs(RecentLongEntry* list, SInt16 count, Boolean sort, SInt32 value) {
    AddToRecent(
        list, count, sort, [&](const RecentLongEntry& e) { return e.value == value; },
        [&](RecentLongEntry& e) { e.value = value; });
}

void AddToRecentColors(RecentColorEntry* list, SInt16 count, Boolean sort, const RGBColor& color) {
    const RGBColor value = color;
    AddToRecent(
        list, count, sort,
        [&](const RecentColorEntry& e) {
            return e.color.red == value.red && e.color.green == value.green && e.color.blue == value.blue;
        },
        [&](RecentColorEntry& e) { e.color = value; });
}

void AddToRecentRects(RecentRectEntry* list, SInt16 count, Boolean sort, const Rect& rect) {
    const Rect value = rect;
    AddToRecent(
        list, count, sort,
        [&](const RecentRectEntry& e) {
            return e.rect.top == value.top && e.rect.left == value.left && e.rect.bottom == value.bottom &&
                   e.rect.right == value.right;
        },
        [&](RecentRectEntry& e) { e.rect = value; });
}

void AddToRecentFonts(RecentFontEntry* list, SInt16 count, Boolean sort, ConstStr255Param name) {
    if (!name) return;
    Str255 value;
    CopyPString(name, value, sizeof value);
    AddToRecent(
        list, count, sort, [&](const RecentFontEntry& e) { return SameText(e.name, value); },
        [&](RecentFontEntry& e) { CopyPString(value, e.name, sizeof e.name); });
}

void AddToRecentFPFiles(RecentFileEntry* list, SInt16 count, Boolean sort, Handle preview,
                        ConstStr255Param name, ConstStr255Param path) {
    if (!name || !path) return;
    Str255 newName, newPath;
    CopyPString(name, newName, sizeof newName);
    CopyPString(path, newPath, sizeof newPath);
    AddToRecent(
        list, count, sort,
        [&](const RecentFileEntry& e) { return SameText(e.name, newName) && SameText(e.path, newPath); },
        [&](RecentFileEntry& e) {
            if (e.preview) MyDisposeHandle(e.preview, "ebook/recent_items.cpp", __LINE__);
            e.preview = nullptr;
            CopyPString(newName, e.name, sizeof e.name);
            CopyPString(newPath, e.path, sizeof e.path);
            if (!preview || !*preview) return;
            const Size size = GetHandleSize(preview);
            Handle copy = NewHandle(size);
            if (!copy) return;
            HLock(preview);
            HLock(copy);
            std::memcpy(*copy, *preview, size_t(size));
            HUnlock(copy);
            HUnlock(preview);
            e.preview = copy;
        });
}

void RectToCommaedText(const Rect& rect, StringPtr text) {
    if (!text) return;
    const std::string form = std::to_string(rect.top) + "," + std::to_string(rect.left) + "," +
                             std::to_string(rect.bottom - rect.top) + "," +
                             std::to_string(rect.right - rect.left);
    SetPString(text, form);
}

void ConsistifyRecentItems(MyDialogHandle dialog, SInt32 mask) {
    if (!myFormatPalWindow || !dialog) return;
    MyDialogLock lock(dialog);
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(GetWindowPort(myFormatPalWindow));
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    for (int group = 0; group < kRecentGroups; ++group) {
        if (!(UInt32(mask) & (1u << group))) continue;
        const MyControlItem* header = ControlFromItemNum(dialog, RecentGroupHeader(group));
        if (header && !GetMyControlExpanded(header)) {
            const Rect nothing{0, 0, 0, 0};
            ClipRect(&nothing);
        } else {
            SetClip(savedClip);
        }
        for (size_t i = 0; i < count; ++i)
            if (lists[i].group == group) WriteList(dialog, lists[i]);
    }
    SetClip(savedClip);
    DisposeRgn(savedClip);
    SetPort(savedPort);
}

SInt16 RecentGroupHeader(int group) {
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    for (size_t i = 0; i < count; ++i)
        if (lists[i].group == group) return lists[i].header;
    return 0;
}

int RecentGroupOfItem(SInt16 item) {
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    for (size_t i = 0; i < count; ++i)
        if (item >= lists[i].firstItem && item < lists[i].firstItem + lists[i].count) return lists[i].group;
    return -1;
}
