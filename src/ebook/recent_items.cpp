// The format palette's recent values: the lists with the contents each run starts with, recording a value
// (newest first, nothing lost when a known value comes back), and writing the lists into the palette.
#include "ebook/recent_items.h"

#include "controls/control_values.h"
#include "ebook/ebook_windows.h"
#include "foundation/checked_wrappers.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_compare.h"
#include "resource_names.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Keeps each list as a fixed array whose entries carry an age, from 0 for the newest to count - 1
// for the oldest. The typed AddToRecent functions supply a comparison and a way to store a value,
// and one shared template does the ageing. RecentLists ties each array to its group, panel and
// first item, and both the drawing and the lookups read that table. Recording or resetting changes
// only the arrays; ConsistifyRecentItems must then run for the palette to show the change.
constexpr const char* kStartFonts[4] = {"Times", "Helvetica", "Geneva", "Courier"};
constexpr SInt32 kStartSizes[8] = {10, 12, 14, 18, 24, 36, 48, 64};
constexpr SInt32 kStartSpacings[6] = {90, 100, 130, 150, 200, 250};
constexpr SInt32 kStartShapes[6] = {0, 1, 2, 3, 4, 5};
constexpr RGBColor kStandardColors[8] = {
    {0, 0, 0},         {65535, 0, 0},         {0, 65535, 0},         {0, 0, 65535},
    {65535, 65535, 0}, {65535, 65535, 65535}, {39321, 26214, 13107}, {0, 65535, 65535},
};
// The fields run top, left, bottom, right, so these are 640 high by 480 wide and 1024 high by 768
// wide.
constexpr Rect kStartRects[2] = {{0, 0, 640, 480}, {0, 0, 1024, 768}};

// Ages start equal to the positions, which gives AddToRecent the distinct ages 0 to N - 1 it
// depends on. A values array must hold at least N numbers; without one each value is 0.
template <size_t N> void StartLongs(RecentLongEntry (&list)[N], const SInt32* values) {
    for (size_t i = 0; i < N; ++i)
        list[i] = RecentLongEntry{SInt32(i), values ? values[i] : 0};
}
// N may not exceed the eight standard colours, as the index is not checked; the same holds for the
// rectangles and fonts below with their own tables.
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
        // The entry owns its preview, so it is released before the assignment overwrites the
        // handle. This reads the old field, so the list must already be initialised, at least to
        // zeros.
        if (list[i].preview) DisposeHandle(list[i].preview);
        list[i] = RecentFileEntry{};
        list[i].age = SInt32(i);
    }
}

// The one way every list is ordered: find the match and the oldest, age the others, then put entry i at
// age i. Equal says whether an entry holds the value, Take puts the value into the entry that drops out.
template <class Entry, class Equal, class Take>
void AddToRecent(Entry* list, SInt16 count, Boolean sort, Equal equal, Take take) {
    // The ages must be a permutation of 0 to count - 1, and both branches keep them so. For ages
    // 0, 1, 2, 3, a new value replaces the entry of age 3 and gives 1, 2, 3, 0; a match on the
    // third entry gives 1, 2, 0, 3. A match that is already the newest changes no age. Count must
    // be the list's full length, since the oldest entry is found by its exact age.
    if (!list || count <= 0) return;
    SInt16 match = -1, oldest = 0;
    for (SInt16 i = 0; i < count; ++i) {
        // There is no early exit, so among equal entries, such as the zeros a list may start with,
        // the last one in the array is the match.
        if (equal(list[i])) match = i;
        if (list[i].age == count - 1) oldest = i;
    }
    if (match < 0) {
        for (SInt16 i = 0; i < count; ++i)
            if (i != oldest) ++list[i].age;
        // Only the value is replaced here; the age is set apart, so a Take function need not touch
        // it.
        take(list[oldest]);
        list[oldest].age = 0;
    } else if (list[match].age > 0) {
        const SInt32 age = list[match].age;
        // Only entries newer than the match move back by one. Ageing the older ones as well would
        // push the oldest past count - 1 and leave a gap in the ages.
        for (SInt16 i = 0; i < count; ++i)
            if (i != match && list[i].age < age) ++list[i].age;
        list[match].age = 0;
    }
    // Without sorting the entries keep their places and only the ages tell their order. The
    // palette shows array order, so newest first on screen needs the sort.
    if (sort)
        std::stable_sort(list, list + count, [](const Entry& a, const Entry& b) { return a.age < b.age; });
}

bool SameText(ConstStr255Param a, ConstStr255Param b) {
    // Byte 0 of a Pascal string is its length and the text starts at byte 1. CompareText alone
    // decides which differences count.
    return CompareText(a + 1, b + 1, a[0], b[0]) == 0;
}

// Where a group's list stands in the palette: the panel that shows it and its first item.
enum class RecentKind { kFont, kLong, kColor, kRect, kFile };
// One row per array. The kind must match the real entry type behind the untyped pointer, because
// WriteList casts by it, and count must not exceed the array's length. A group may have two rows,
// as fonts and sizes do.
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
    // Built once, on the first call, yet always current, because the rows point into the global
    // arrays and do not copy them. Rows of one group must name the same panel, since
    // RecentGroupHeader answers from the first. Pictures and movies start at the same item, so
    // whichever is written last is what those items show.
    static const RecentList lists[] = {
        {0, kPalCharactersPanel, K::kFont, 4, kPalFirstRecentFontItem, r.charFonts},
        {0, kPalCharactersPanel, K::kLong, 8, kPalFirstRecentSizeItem, r.charSizes},
        {1, kPalCharactersPanel, K::kColor, 8, kPalFirstRecentTextColorItem, r.textColors},
        {2, kPalPagePanel, K::kColor, 8, kPalFirstRecentShadowColorItem, r.shadowColors},
        {3, kPalPagePanel, K::kColor, 8, kPalFirstRecentUnderlineColorItem, r.underlineColors},
        {4, kPalPagePanel, K::kColor, 8, kPalFirstRecentStrikeColorItem, r.strikeColors},
        {5, kPalPagePanel, K::kColor, 8, kPalFirstRecentBackColorItem, r.backColors},
        {6, kPalPagePanel, K::kColor, 8, kPalFirstRecentTextBoxColorItem, r.rectBackColors},
        {7, kPalPagePanel, K::kLong, 6, kPalFirstRecentSpacingItem, r.spacings},
        {8, kPalLayoutPanel, K::kColor, 8, kPalFirstRecentHideColorItem, r.hideColors},
        {9, kPalLayoutPanel, K::kColor, 8, kPalFirstRecentHighlightColorItem, r.highlightColors},
        {10, kPalSpecialPanel, K::kLong, 6, kPalFirstRecentTextShapeItem, r.textShapes},
        {11, kPalSpecialPanel, K::kFile, 6, kPalFirstRecentFileItem, r.pictures},
        {12, kPalSpecialPanel, K::kFile, 6, kPalFirstRecentFileItem, r.movies},
        {13, kPalSpecialPanel, K::kRect, 2, kPalRecentTextRect1Item, r.textRects},
        {14, kPalSpecialPanel, K::kRect, 2, kPalRecentPictureRect1Item, r.pictureRects},
        {15, kPalSectionsPagesPanel, K::kColor, 8, kPalFirstPageColorItem, r.pageColors},
        {16, kPalSectionsPagesPanel, K::kLong, 6, kPalFirstRecentShapeItem, r.pageShapes},
        {17, kPalCustomizePanel, K::kRect, 2, kPalRecentRect1Item, r.elementRects},
        {18, kPalCustomizePanel, K::kColor, 8, kPalFirstRecentCustomColorItem, r.elementColors},
        {19, kPalTextWidgetsPanel, K::kFont, 4, kPalFirstRecentWidgetFontItem, r.widgetFonts},
        {19, kPalTextWidgetsPanel, K::kLong, 8, kPalFirstRecentWidgetSizeItem, r.widgetSizes},
        {20, kPalTextWidgetsPanel, K::kColor, 8, kPalFirstRecentWidgetColorItem, r.widgetColors1},
        {21, kPalTextWidgetsPanel, K::kColor, 8, kPalFirstRecentWidgetShadowColorItem, r.widgetColors2},
        {22, kPalTextWidgetsPanel, K::kColor, 8, kPalFirstRecentWidgetOutlineColorItem, r.widgetColors3},
        {23, kPalTextWidgetsPanel, K::kColor, 8, kPalFirstRecentWidgetGlowColorItem, r.widgetColors4},
        {24, kPalTextWidgetsPanel, K::kLong, 6, kPalFirstRecentWidgetSpacingItem, r.widgetSpacings},
        {25, kPalTextWidgetsPanel, K::kColor, 8, kPalFirstRecentFrameColorItem, r.widgetColors5},
        {26, kPalEffectsPanel, K::kColor, 8, kPalFirstRecentTintItem, r.effectColors},
        {27, kPalEventsPanel, K::kLong, 4, kPalFirstRecentElementItem, r.actionElements},
        {28, kPalEventsPanel, K::kFont, 4, kPalFirstRecentActionFontItem, r.actionFonts},
        {28, kPalEventsPanel, K::kLong, 8, kPalFirstRecentActionSizeItem, r.actionSizes},
        {29, kPalEventsPanel, K::kColor, 8, kPalFirstRecentActionColorItem, r.actionColors1},
        {30, kPalEventsPanel, K::kColor, 8, kPalFirstRecentActionBackColorItem, r.actionColors2},
    };
    *count = std::size(lists);
    return lists;
}

// Entry i goes to item firstItem + i, so a list's items must be numbered consecutively in the
// palette.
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
            // The control takes its three values as pointers to 32-bit numbers, so the 16-bit
            // components are widened into locals first.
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

// Every list to the contents each run starts with, releasing the previews the file entries hold.
void StartRecentItems(FMRecentItems& r) {
    StartFonts(r.charFonts);
    StartLongs(r.charSizes, kStartSizes);
    // The braced list compiles only while these arrays share one type, length included.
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
    // With no starting values the entries are four zeros, told apart only by their ages.
    StartLongs(r.actionElements, nullptr);
    StartFonts(r.actionFonts);
    StartLongs(r.actionSizes, kStartSizes);
}

} // namespace

FMRecentItems RecentItemsAtStart() {
    // The zeroed record matters: StartFiles tests each preview handle and would otherwise dispose
    // of garbage.
    FMRecentItems r{};
    StartRecentItems(r);
    return r;
}

void ResetRecentItems() {
    // Refilled in place, so the pointers held by the RecentLists table stay valid.
    StartRecentItems(gFMRecentItems);
}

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
            // An exact match on the three components; a shade that differs by 1 is recorded as a
            // new colour.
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

// An entry is known only when both name and path match, so files of the same name in different
// folders stay separate. For a known file the preview passed in is ignored and the stored one
// kept. For a new one the list makes its own copy, and the caller still owns the handle it passed.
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
            // Cleared before the early returns below, so an entry left without a preview does not
            // keep the released handle.
            e.preview = nullptr;
            CopyPString(newName, e.name, sizeof e.name);
            CopyPString(newPath, e.path, sizeof e.path);
            if (!preview || !*preview) return;
            const Size size = GetHandleSize(preview);
            Handle copy = NewHandle(size);
            // When memory runs out the file is still recorded, with its name and path but no
            // preview.
            if (!copy) return;
            // Both blocks are locked so that neither can move while the raw pointers are in use.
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
    // Written as top, left, height, width, not as the four stored edges: top 10, left 20, bottom
    // 110, right 220 gives "10,20,100,200".
    const std::string form = std::to_string(rect.top) + "," + std::to_string(rect.left) + "," +
                             std::to_string(rect.bottom - rect.top) + "," +
                             std::to_string(rect.right - rect.left);
    SetPString(text, form);
}

// Bit n of the mask selects group n, so 0x7fffffff asks for groups 0 to 30 and 1 for the character
// fonts and sizes alone.
void ConsistifyRecentItems(MyDialogHandle dialog, SInt32 mask) {
    if (!gFormatPaletteState.opened.window || !dialog) return;
    MyDialogLock lock(dialog);
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(GetWindowPort(gFormatPaletteState.opened.window));
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    for (int group = 0; group < kRecentGroups; ++group) {
        if (!(UInt32(mask) & (1u << group))) continue;
        // A collapsed panel's items still take their new values, but under an empty clip, so
        // nothing is drawn over the panels in view. A missing header counts as expanded.
        const MyControlItem* header = ControlFromItemNum(dialog, RecentGroupHeader(group));
        if (header && !GetMyControlExpanded(header)) {
            const Rect nothing{0, 0, 0, 0};
            ClipRect(&nothing);
        } else {
            // An earlier group may have left the clip empty, so it is put back before this one
            // draws.
            SetClip(savedClip);
        }
        for (size_t i = 0; i < count; ++i)
            if (lists[i].group == group) WriteList(dialog, lists[i]);
    }
    // Needed even after the loop's own resets, as the last group may have been collapsed; it must
    // come before the port changes back.
    SetClip(savedClip);
    DisposeRgn(savedClip);
    SetPort(savedPort);
}

SInt16 RecentGroupHeader(int group) {
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    for (size_t i = 0; i < count; ++i)
        if (lists[i].group == group) return lists[i].header;
    // No row has this group; 0 stands for no header.
    return 0;
}

int RecentGroupOfItem(SInt16 item) {
    size_t count = 0;
    const RecentList* lists = RecentLists(&count);
    // The range is half open: a first item of 100 with a count of 8 covers 100 to 107. The first
    // matching row wins, so the items shared by pictures and movies answer with the pictures'
    // group.
    for (size_t i = 0; i < count; ++i)
        if (item >= lists[i].firstItem && item < lists[i].firstItem + lists[i].count) return lists[i].group;
    return -1;
}
