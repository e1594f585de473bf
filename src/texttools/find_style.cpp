// Finding text by its style: the three modes' settings as an include record and a style and back, the
// size rules of the window's size field and popup, and the searches for the next run and for every run.
#include "texttools/find_style.h"

#include "platform/clock.h"
#include "platform/events.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/find_style_window_state.h"
#include "texttools/fuzzy_search.h"
#include "texttools/hypertext.h"

#include <algorithm>
#include <array>

namespace {

// Turns the settings of a mode into an include record and a style and back, reduces an include
// record to a bit mask, and drives FindNextStyleInText with that mask to find and select runs. The
// settings live in gFindStyleWindowState, in arrays indexed by mode. The conversions rest on
// parallel pointer lists, where one index means the same attribute in the settings, in the include
// record and in the mask. A search goes from include record to mask, from mask to a list of start
// and end offsets, and from there to the selection.
constexpr UInt32 kStopCheckTicks = 20;

// The face flags in the order of the face bits 1, 2, 4 ... 64, and the include flags in the record's order.
std::array<SInt16*, 7> FaceSettings(SInt16 mode) {
    // Entry i answers to face bit 1 << i, so strikeout at index 3 is bit 8. Both conversions below
    // shift by the index, so a reordered entry would load and store the wrong face. The mode is
    // used as an index as it comes; callers test ValidMode first.
    return {&gFindStyleWindowState.boldSetting[mode],       &gFindStyleWindowState.italicSetting[mode],
            &gFindStyleWindowState.underlineSetting[mode],  &gFindStyleWindowState.strikeoutSetting[mode],
            &gFindStyleWindowState.dropShadowSetting[mode], &gFindStyleWindowState.condenseSetting[mode],
            &gFindStyleWindowState.extendSetting[mode]};
}

// Must stay in step with IncludeBytes: the two lists are walked together by index.
std::array<SInt32*, 10> IncludeSettings(SInt16 mode) {
    return {&gFindStyleWindowState.fontChecked[mode],       &gFindStyleWindowState.sizeChecked[mode],
            &gFindStyleWindowState.boldChecked[mode],       &gFindStyleWindowState.italicChecked[mode],
            &gFindStyleWindowState.underlineChecked[mode],  &gFindStyleWindowState.strikeoutChecked[mode],
            &gFindStyleWindowState.dropShadowChecked[mode], &gFindStyleWindowState.condenseChecked[mode],
            &gFindStyleWindowState.extendChecked[mode],     &gFindStyleWindowState.textColorChecked[mode]};
}

// The pointers lead into the caller's record, so they hold only as long as it lives. Callers with
// a const record pass a copy.
std::array<UInt8*, 10> IncludeBytes(HypertextInclude* include) {
    return {&include->font,    &include->size,    &include->face[0], &include->face[1], &include->face[2],
            &include->face[3], &include->face[4], &include->face[5], &include->face[6], &include->color};
}

bool ValidMode(SInt16 mode) {
    return mode >= 0 && mode < kFindStyleModes;
}

// An entry's position plus one is its popup item: 9 is item 1 and 74 is item 10. Adding a size
// here also means changing the menu.
constexpr SInt16 kListedSizes[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};

} // namespace

// Either pointer may be null, and that half is then skipped. With a mode out of range neither
// output is written, so the caller keeps what it had there.
void FindStyleWindowValuesToStyle(HypertextInclude* include, WETextStyle* style, SInt16 mode) {
    if (!ValidMode(mode)) return;
    if (include) {
        *include = HypertextInclude{};
        const auto flags = IncludeSettings(mode);
        const auto bytes = IncludeBytes(include);
        for (size_t i = 0; i < flags.size(); ++i)
            *bytes[i] = *flags[i] ? 1 : 0;
    }
    if (style) {
        *style = WETextStyle{};
        style->font = gFindStyleWindowState.fontValue[mode];
        style->size = gFindStyleWindowState.sizeValue[mode];
        style->color = gFindStyleWindowState.colorValue[mode];
        const auto faces = FaceSettings(mode);
        // Bold and underline together give 1 | 4 = 5. The plain setting is not consulted; no flag
        // set simply leaves face 0.
        for (size_t i = 0; i < faces.size(); ++i)
            if (*faces[i]) style->face = UInt8(style->face | (1u << i));
    }
}

// A null pointer leaves that half of the mode's settings as it was, which lets a caller load a
// style and keep the include flags.
void StyleToFindStyleWindowValues(const HypertextInclude* include, const WETextStyle* style, SInt16 mode) {
    if (!ValidMode(mode)) return;
    if (include) {
        HypertextInclude copy = *include;
        const auto flags = IncludeSettings(mode);
        const auto bytes = IncludeBytes(&copy);
        for (size_t i = 0; i < flags.size(); ++i)
            *flags[i] = *bytes[i] ? 1 : 0;
    }
    if (style) {
        gFindStyleWindowState.fontValue[mode] = style->font;
        // A style that arrives with size 0 is stored as 1, so the stored size stays inside the
        // limits.
        gFindStyleWindowState.sizeValue[mode] =
            std::clamp(style->size, kSmallestStyleSize, kLargestStyleSize);
        gFindStyleWindowState.colorValue[mode] = style->color;
        const auto faces = FaceSettings(mode);
        for (size_t i = 0; i < faces.size(); ++i)
            *faces[i] = (style->face >> i) & 1;
        // Plain is derived from the seven face bits alone; a style with just the eighth bit set
        // still counts as plain.
        gFindStyleWindowState.plainSetting[mode] = (style->face & 0x7F) == 0;
    }
}

HypertextInclude IncludeOfSpec(const UInt8 (&spec)[kIncludeSpecBytes]) {
    HypertextInclude include{};
    const auto bytes = IncludeBytes(&include);
    for (size_t i = 0; i < bytes.size(); ++i)
        *bytes[i] = spec[i] ? 1 : 0;
    return include;
}

UInt16 FindStyleMask(const HypertextInclude& include) {
    HypertextInclude copy = include;
    const auto bytes = IncludeBytes(&copy);
    UInt16 mask = 0;
    // The bit number is the list index: font, size and colour included give 1 + 2 + 512 = 515.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (*bytes[i]) mask = UInt16(mask | (1u << i));
    return mask;
}

SInt16 FindStyleSizeOfChoice(SInt16 choice, SInt16 size, SInt16 fallback) {
    // Choice 4 gives entry 3 of the list, which is 18. The larger and smaller items work from the
    // size passed in, not from the list.
    if (choice >= 1 && choice <= SInt16(std::size(kListedSizes))) return kListedSizes[choice - 1];
    if (choice == kFindStyleLargerItem)
        return size < kLargestStyleSize ? SInt16(size + 1) : kLargestStyleSize;
    if (choice == kFindStyleSmallerItem)
        return size > kSmallestStyleSize ? SInt16(size - 1) : kSmallestStyleSize;
    if (choice == 0) return std::clamp(fallback, kSmallestStyleSize, kLargestStyleSize);
    return size;
}

SInt16 FindStyleSizeItem(SInt16 size) {
    for (size_t i = 0; i < std::size(kListedSizes); ++i)
        if (kListedSizes[i] == size) return SInt16(i + 1);
    return 0;
}

// Reads the first row of digits after leading spaces and ignores what follows: "12pt" gives 12,
// while "pt12", an empty text and a null pointer give 0.
SInt16 FindStyleSizeFromText(const char* text, SInt32 length) {
    if (!text) return 0;
    SInt32 i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    SInt32 value = 0;
    bool digits = false;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        // Held at the largest size as it grows: a long row of digits never overflows.
        value = std::min<SInt32>(value * 10 + (text[i] - '0'), kLargestStyleSize);
    }
    return digits ? SInt16(value) : 0;
}

std::vector<StyleRange> FindAllStyleRuns(SInt16 source, const WETextStyle& style, UInt16 mask, SInt32 from) {
    std::vector<StyleRange> runs;
    // Both bounds begin at the starting offset; after a match they hold that stretch, so the next
    // search knows what it has to pass.
    SInt32 start = from, end = from;
    UInt32 nextCheck = TickCount() + kStopCheckTicks;
    for (;;) {
        SInt32 length = 0;
        const SInt32 found = FindNextStyleInText(source, &style, mask, &length, false, start, end);
        // A search that answers the start it answered last (or one before it) would go round for ever.
        if (found < 0 || length <= 0 || (!runs.empty() && found <= runs.back().start)) break;
        runs.push_back({found, found + length});
        start = found;
        end = found + length;
        // A tick is a sixtieth of a second, so the mouse is looked at about three times a second.
        // Stopping keeps the runs found so far, and callers select those.
        if (TickCount() >= nextCheck) {
            nextCheck = TickCount() + kStopCheckTicks;
            if (Button()) break;
        }
    }
    return runs;
}

SInt32 SelectAllStyleRuns(SInt16 source, WEReference we, const WETextStyle& style, UInt16 mask,
                          UInt16 modifiers) {
    if (!we) return 0;
    const std::vector<StyleRange> runs = FindAllStyleRuns(source, style, mask, 0);
    // With nothing found the selection is left untouched, even when the modifiers ask for it to be
    // replaced.
    if (runs.empty()) return 0;
    const bool shift = modifiers & shiftKey, command = modifiers & cmdKey;
    const SInt16 mode = shift && command ? kWESelectRemove
                        : shift          ? kWESelectAdd
                        : command        ? kWESelectInvert
                                         : kWESelectSet;
    std::vector<SInt32> starts(runs.size()), ends(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        starts[i] = runs[i].start;
        ends[i] = runs[i].end;
    }
    // The whole list goes over in one call, so the mode applies to the set; one call per run in
    // replace mode would keep just the last.
    WESetSelections(starts.data(), ends.data(), SInt32(runs.size()), mode, we);
    WESetSelection(0, 0, kWESelectRedrawOnly, we);
    return SInt32(runs.size());
}

SInt32 FindStyleWithoutDialog(SInt16 mode, bool backward, WindowPtr window, const HypertextInclude* include,
                              const WETextStyle* style) {
    if (!include || !style) return -1;
    const FindTarget target = PickFindTarget(window, true);
    if (target.source < 0 || !target.we) return -1;
    const UInt16 mask = FindStyleMask(*include);
    SInt32 first = -1;
    if (mode == 2) {
        const std::vector<StyleRange> runs = FindAllStyleRuns(target.source, *style, mask, -1);
        // No match in this mode collapses the selection to its start, without a beep, and the
        // result stays -1.
        if (runs.empty()) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, 0, target.we);
            WESetSelection(start, start, kWESelectSet, target.we);
        } else {
            std::vector<SInt32> starts(runs.size()), ends(runs.size());
            for (size_t i = 0; i < runs.size(); ++i) {
                starts[i] = runs[i].start;
                ends[i] = runs[i].end;
            }
            WESetSelections(starts.data(), ends.data(), SInt32(runs.size()), kWESelectSet, target.we);
            WESetSelection(0, 0, kWESelectRedrawOnly, target.we);
            first = runs.front().start;
        }
    } else {
        SInt32 length = 0;
        first = FindNextStyleInText(target.source, style, mask, &length, backward, -1, 0);
        if (first >= 0)
            WESetSelection(first, first + length, kWESelectSet, target.we);
        else
            SysBeep(1);
    }
    // Reached after a miss as well, since the selection may have been collapsed above.
    UpdateFindTarget(target);
    return first;
}
