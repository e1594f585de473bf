// Program colour numbers over the program colour table, and the standard colour table of indexed
// pictures.
#include "foundation/program_colors.h"

#include "foundation/color_dialog.h"
#include "foundation/foundation_prefs.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/program_color_tables.h"
#include "foundation/small_math.h"
#include "foundation/wiring_faults.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "resource_names.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Translates between program colour numbers, colour names and RGB values, and does the same for
// indexes into the standard colour table. Both tables are loaded on first use into globals and
// stay there until ForgetColorTables drops them. Program numbers pass through GetOVColor or
// SetOVColor, which settle the reserved numbers before LookUpProgramColor reads the table. Number
// 9 is a command rather than a colour: it changes the stored list length and then calls the
// installed hooks, so SetColorListHooks has to run before it is used.
constexpr ResType kProgramTableType = FourCC("cLut");
constexpr ResID kProgramTableId = 128;
constexpr ResType kStandardTableType = FourCC("clut");
constexpr RGBColor kDefaultMarker{1, 2, 3};

Handle GetStandardColors() {
    if (!gStandardColors) gStandardColors = LoadColorTable(kStandardTableType, kStandardTableId);
    return gStandardColors;
}

// The colour of a number that is neither the default nor the list switch.
bool LookUpProgramColor(Handle table, SInt16 number, RGBColor* rgb) {
    // The highest index itself is left out: in a table of 774 entries, 0 to 772 are read from the
    // table and 773 falls through to gGotColor.
    if (number >= 0 && number < ColorTableHighestIndex(table)) {
        *rgb = ColorTableEntry(table, number);
        return true;
    }
    if (number == kLastChosenColor) {
        *rgb = gGotColor;
        return true;
    }
    return false;
}

// Lengths go 0, 1, 2 and back to 0; a stored value outside these becomes 1.
void CycleColorListLength() {
    const SInt32 length = GetFoundationPref(FoundationPref::ColorListLength);
    SInt32 next = 1;
    if (length == kShortColorList)
        next = kNamedColorList;
    else if (length == kNamedColorList)
        next = kFullColorList;
    else if (length == kFullColorList)
        next = kShortColorList;
    // The new length is stored before the hooks run, so they can read it from the preference. It
    // stays changed even when the hooks turn out not to be installed.
    SetFoundationPref(FoundationPref::ColorListLength, next);
    if (!gCheckColorMenu || !gCheckColorWindows) {
        NoteWiringFault("the colour list changes length and its menus and windows are not hooked up");
        return;
    }
    // The hook must not add or remove colour menus, because that would invalidate this loop's
    // iterators.
    for (MenuRef menu : gColorMenus)
        gCheckColorMenu(menu);
    gCheckColorWindows();
}

// Each part fills the whole range 0 to 65535; HSLDistance counts on that bound.
struct HSL {
    UInt16 hue, saturation, lightness;
};

// Hue, saturation and lightness as 16-bit fractions (hue a fraction of the full circle).
HSL ToHSL(const RGBColor& c) {
    const double r = c.red / 65535.0, g = c.green / 65535.0, b = c.blue / 65535.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double l = (hi + lo) / 2, d = hi - lo;
    double h = 0, s = 0;
    // Greys have no spread between components, so they keep hue and saturation 0 and skip the
    // divisions by d and by the lightness terms.
    if (d > 0) {
        s = l < 0.5 ? d / (hi + lo) : d / (2 - hi - lo);
        // Hue is first measured in sixths of the circle from the strongest component; the 6 added
        // for red keeps it from going negative. Pure green gives 0 + 2, then 2 / 6, stored as
        // 21845, with saturation 65535.
        if (hi == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (hi == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    auto to16 = [](double v) { return UInt16(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
    return HSL{to16(h), to16(s), to16(l)};
}

UInt32 HSLDistance(const HSL& a, const HSL& b) {
    const UInt32 dh = UInt32(std::abs(a.hue - b.hue));
    const UInt32 ds = UInt32(std::abs(a.saturation - b.saturation));
    const UInt32 dl = UInt32(std::abs(a.lightness - b.lightness));
    // Hue decides first: one step of it weighs 65536, while saturation and lightness together
    // reach at most 43690 + 21845 = 65535. The largest possible sum is exactly 0xFFFFFFFF, so
    // heavier weights would overflow 32 bits.
    return dh * 65536u + (2 * ds) / 3 + dl / 3;
}

} // namespace

void SetColorListHooks(void (*checkMenu)(MenuRef menu), void (*checkWindows)()) {
    gCheckColorMenu = checkMenu;
    gCheckColorWindows = checkWindows;
}

void SetPaddingColorPlace(const RGBColor* color) {
    // Only the address is kept, and it is read when a short table is padded, so the colour must
    // outlive every such load.
    gPaddingColor = color;
}

Handle GetMyColorPalette() {
    // The handle returned is the shared one: callers must not dispose of it, and it goes stale
    // after ForgetColorTables.
    if (gOVColors) return gOVColors;
    Handle table = LoadColorTable(kProgramTableType, kProgramTableId);
    if (!table) return nullptr;
    if (ColorTableEntryCount(table) < kHighestProgramColorIndex) {
        if (!PadColorTable(table, kProgramColorCount, gPaddingColor ? *gPaddingColor : RGBColor{})) {
            // A table that could not be padded is given up and gOVColors stays null, so the next
            // call tries the load again.
            DisposeHandle(table);
            return nullptr;
        }
        gColorsCustom = true;
    }
    gOVColors = table;
    return gOVColors;
}

bool GetOVColor(SInt16 number, RGBColor* rgb, SInt16 mode) {
    // Tested before rgb is checked, so the list length can be switched with a null rgb.
    if (number == kColorListSwitch) {
        CycleColorListLength();
        return false;
    }
    if (!rgb) return false;
    if (number == kDefaultColor) {
        if (mode == kDefaultAsMarker) {
            *rgb = kDefaultMarker;
            return true;
        }
        // With neither the marker nor the random mode, the default colour is whatever
        // GetColorDialog supplies.
        if (mode != kDefaultAsRandom) return GetColorDialog(0, rgb);
        number = GetRandomColorNum();
    }
    Handle table = GetMyColorPalette();
    return table && LookUpProgramColor(table, number, rgb);
}

// The range is checked on the 32-bit id before it is narrowed, and the caller's colour is written
// only on success.
SInt16 GetColorFromColorID(SInt32 id, RGBColor* colour) {
    // 7 is no colour and 9 switches the colour lists' length: neither names a colour.
    if (id < 0 || id >= kProgramColorCount || id == kNotAColor || id == kColorListSwitch) return 0;
    RGBColor rgb{};
    if (!GetOVColor(SInt16(id), &rgb, 0)) return 0;
    if (colour) *colour = rgb;
    return 1;
}

void SetOVColor(SInt16 number, RGBColor* rgb) {
    Handle table = GetMyColorPalette();
    if (!table) return;
    // The default is resolved from the preference here rather than through GetOVColor, so setting
    // a colour neither opens the dialog nor switches the list length.
    if (number == kDefaultColor) number = SInt16(GetFoundationPref(FoundationPref::DefaultColorNumber));
    RGBColor color;
    if (!LookUpProgramColor(table, number, &color)) return;
    RGBForeColor(&color);
    if (rgb) *rgb = color;
}

SInt16 FindColorInClut(const RGBColor* rgb, SInt16 mode) {
    Handle table = GetMyColorPalette();
    if (!table || !rgb) return 0;
    if (mode == kDefaultAsMarker && *rgb == kDefaultMarker) return kDefaultColor;
    const SInt16 highest = ColorTableHighestIndex(table);
    // The search starts at 1 because 0 is the answer for no match.
    for (SInt16 i = 1; i <= highest; ++i)
        if (ColorTableEntry(table, i) == *rgb) return i;
    if (*rgb == gGotColor) return kLastChosenColor;
    return 0;
}

SInt16 FindColorByName(ConstStringPtr name, SInt16 mode, bool fallback) {
    // The zero fill ends the word: a name has at most 255 bytes, which leaves at least one zero
    // behind it.
    char word[256] = {};
    if (name) std::copy(name + 1, name + 1 + name[0], word);
    const SInt16 at = matchdict(kColorNamesList, kWholeList, kWholeList, word, mode);
    // Names skip the reserved numbers 7, 8 and 9.
    if (at >= 0) return at <= 5 ? SInt16(at + 1) : SInt16(at + 4);
    return fallback ? 2 : -1;
}

SInt16 GetRandomColorNum() {
    SInt32 r;
    do {
        r = (SInt32(Random16()) * 773) >> 16;
    } while (r >= 6 && r <= 8);
    return SInt16(r + 1);
}

bool GetStandardColor(SInt16 index, RGBColor* rgb, bool remap) {
    Handle table = GetStandardColors();
    if (!table || !rgb || index < 0 || index > ColorTableHighestIndex(table)) return false;
    // Negative indexes have already been refused, so a gRemapIndex of -1 matches nothing.
    if (remap && index == gRemapIndex) {
        if (gRemapColor > 999) {
            const SInt16 k = SInt16(gRemapColor - 1000);
            // Steps over the reserved numbers: 1006 gives program colour 6 and 1007 gives 10.
            return GetOVColor(k < 7 ? k : SInt16(k + 3), rgb, kDefaultAsMarker);
        }
        if (gRemapColor < 0 || gRemapColor > ColorTableHighestIndex(table)) return false;
        index = gRemapColor;
    }
    *rgb = ColorTableEntry(table, index);
    return true;
}

SInt16 FindColorInStandardClut(const RGBColor* rgb, bool nearest) {
    Handle table = GetStandardColors();
    if (!table || !rgb) return 0;
    const SInt16 highest = ColorTableHighestIndex(table);
    for (SInt16 k = 0; k <= highest; ++k)
        if (ColorTableEntry(table, k) == *rgb) return k;
    if (!nearest) return 0;
    const HSL want = ToHSL(*rgb);
    SInt16 best = 0;
    UInt32 bestDistance = 0xFFFFFFFFu;
    for (SInt16 k = 0; k <= highest; ++k) {
        const UInt32 distance = HSLDistance(want, ToHSL(ColorTableEntry(table, k)));
        // The strict comparison keeps the lowest index among equally near entries.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

void AddColorMenu(MenuRef menu) {
    // Each menu is kept once, so a change of length calls the hook once for it.
    if (menu && std::find(gColorMenus.begin(), gColorMenus.end(), menu) == gColorMenus.end())
        gColorMenus.push_back(menu);
}

void RemoveColorMenu(MenuRef menu) {
    std::erase(gColorMenus, menu);
}

void ForgetColorTables() {
    if (gOVColors) DisposeHandle(gOVColors);
    if (gStandardColors) DisposeHandle(gStandardColors);
    // Cleared pointers are what make the next use load again; gColorsCustom is then decided afresh
    // by that load.
    gOVColors = gStandardColors = nullptr;
    gColorsCustom = false;
}
