// Text effects of the Unicode layout: colours that follow the text, shadow offsets in proportion to the
// font, and the tab stops.
#include "textengine/text_effects.h"

#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "textengine/text_effect_globals.h"

#include "platform/memory.h"
#include "platform/text_drawing.h"

#include <algorithm>

// Reads the preference afresh on each call, so a change takes effect at the next measurement or
// drawing.
bool IsClassicText() {
    return GetPref(gThePreferences, kPrefClassicText) != 0;
}

static bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The largest component picks one formula for all three: 20000 is halved to 10000, while 2000 is
// multiplied by 4 to 8000. Black has nothing to scale and gets a light grey. The arithmetic is
// done in 32 bits, and each band's limit keeps the result within 16 (16383 * 4 = 65532).
RGBColor DerivedShadowColor(RGBColor text) {
    const UInt16 largest = std::max({text.red, text.green, text.blue});
    if (largest == 0) return RGBColor{61440, 61440, 61440};
    auto each = [&](auto f) {
        return RGBColor{UInt16(f(text.red)), UInt16(f(text.green)), UInt16(f(text.blue))};
    };
    if (largest >= 16384) return each([](UInt32 c) { return c / 2; });
    if (largest <= 63) return each([](UInt32 c) { return c * 20 + 100; });
    if (largest <= 1023) return each([](UInt32 c) { return c * 10; });
    return each([](UInt32 c) { return c * 4; });
}

// kColorFollowsText is a marker, not a colour to draw: a setting equal to it yields the text's own
// colour.
RGBColor EffectColor(RGBColor setting, RGBColor text) {
    return SameColor(setting, kColorFollowsText) ? text : setting;
}

// The width of "A" in the style, which the shadow offsets are given in percent of; measured in the current
// port with its text state kept.
static SInt32 WidthOfA(const WETextStyle& style) {
    GrafPtr port = nullptr;
    GetPort(&port);
    // Without a port the width is 0, which leaves the shadow with no offset.
    if (!port) return 0;
    const SInt16 font = GetPortTextFont(port), face = GetPortTextFace(port), size = GetPortTextSize(port);
    TextFont(style.font);
    TextFace(style.face);
    TextSize(style.size);
    const SInt32 width = CharWidth('A');
    TextFont(font);
    TextFace(face);
    TextSize(size);
    return width;
}

void FillUnicodeRunStyle(const WETextStyle& style, SInt32 length, UnicodeRunStyle* run) {
    run->length = length;
    run->font = style.font;
    run->face = style.face;
    run->size = style.size > 0 ? style.size : 12;
    run->color = style.color;
    run->strikeCount = std::max<SInt16>(gStrikeCount, 1);
    run->strikeColor = EffectColor(gStrikeColor, style.color);
    run->underlineCount = std::max<SInt16>(gUnderlineCount, 1);
    run->underlineColor = EffectColor(gUnderlineColor, style.color);
    run->shadowDx = run->shadowDy = 0;
    run->shadowBlur = 0;
    // Without the shadow bit, shadowColor keeps what the caller's run held; only the offsets and
    // blur are zeroed.
    if (style.face & kWEShadow) {
        run->shadowColor =
            SameColor(gDropColor, kColorFollowsText) ? DerivedShadowColor(style.color) : gDropColor;
        const float a = float(WidthOfA(style));
        // The setting is a 16.16 percentage: 327680 is 5%, which for an "A" 10 pixels wide gives
        // 0.5.
        run->shadowDx = float(gDropWidth) / 65536.0f / 100.0f * a;
        run->shadowDy = float(gDropHeight) / 65536.0f / 100.0f * a;
        run->shadowBlur = SInt16(std::clamp(gDropBlur, 0.0f, 100.0f));
    }
}

RGBColor OutlineColorFor(RGBColor text) {
    // The weights add up to 1000, hence the threshold of 128 * 1000: full green (149685) gets
    // black, full red (76245) white.
    const UInt32 luma = 299u * (text.red >> 8) + 587u * (text.green >> 8) + 114u * (text.blue >> 8);
    return luma >= 128u * 1000u ? RGBColor{0, 0, 0} : RGBColor{65535, 65535, 65535};
}

RGBColor AwayFromKey(RGBColor color, RGBColor key) {
    auto high = [](UInt16 c) { return c >> 8; };
    if (high(color.red) != high(key.red) || high(color.green) != high(key.green) ||
        high(color.blue) != high(key.blue))
        return color;
    // One step of blue is enough to differ; 255 has no step up, so it goes down to 254.
    const UInt16 blue = UInt16(high(color.blue) < 255 ? high(color.blue) + 1 : 254);
    // Multiplying by 257 repeats the byte in both halves: 0x13 becomes 0x1313.
    color.blue = UInt16(blue * 257);
    return color;
}

void OutlineRun(UnicodeRunStyle* run, RGBColor key) {
    // Must come before run->color is moved off the key, since that step could carry the brightness
    // across the threshold.
    run->outlineColor = AwayFromKey(OutlineColorFor(run->color), key);
    // Size 48 gives 5; sizes below 26 get the minimum of 2.
    run->outlineWidth = SInt16(std::clamp((run->size + 4) / 10, 2, 8));
    run->color = AwayFromKey(run->color, key);
}

SInt32 GetUnicodeTabs(UnicodeTab* tabs) {
    // Without the document's own stops the text tabs to the defaults the rulers show.
    const bool own = gTabList && *gTabList && GetHandleSize(gTabList) >= Size(sizeof(TabList));
    const TabList& list = own ? *reinterpret_cast<const TabList*>(*gTabList) : gDefaultTabList;
    // The stored count is clamped so that the loop stays within the caller's kMaxTabStops entries.
    const SInt32 count = std::clamp<SInt32>(list.count, 0, kMaxTabStops);
    for (SInt32 i = 0; i < count; i++)
        tabs[i] = UnicodeTab{list.positions[i], list.kinds[i]};
    return count;
}
