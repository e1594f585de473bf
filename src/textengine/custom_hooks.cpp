// The carriage-return-only line break and the show-invisibles drawing hook, installed through the
// record's hook slots. The drawing hook a record had before is kept in the record's user information by
// its number in a program-wide list, since that list holds 32-bit values.
#include "textengine/custom_hooks.h"
#include "textengine/engine_internal.h"
#include "textengine/engine_state.h"

#include "platform/drawing.h"
#include "platform/text_drawing.h"

#include <algorithm>
#include <vector>

namespace {

constexpr OSType kKeptDrawHookTag = FourCC("icDT");
constexpr OSType kRedGreenTag = FourCC("icRG");
constexpr OSType kBlueTag = FourCC("icB_");
constexpr RGBColor kDefaultMarkColor{0xAAAA, 0xAAAA, 0xAAAA};
constexpr SInt16 kMarkSize = 8;

// Numbers start at 1, so 0 can mean that nothing is kept. A hook already in the list gets its old
// number back: with A and B listed, B gives 2 and a new C is appended as 3. Entries must stay in
// place, since records hold their numbers.
SInt32 KeepDrawHook(WEDrawTextProc hook) {
    std::vector<WEDrawTextProc>& hooks = gKeptDrawHooks;
    auto found = std::find(hooks.begin(), hooks.end(), hook);
    if (found == hooks.end()) found = hooks.insert(hooks.end(), hook);
    return SInt32(found - hooks.begin()) + 1;
}

WEDrawTextProc KeptDrawHook(WEReference we) {
    SInt32 number = 0;
    if (WEGetUserInfo(kKeptDrawHookTag, &number, we) != noErr) return nullptr;
    const std::vector<WEDrawTextProc>& hooks = gKeptDrawHooks;
    // A number outside the list gives null instead of reading past its end.
    return number >= 1 && size_t(number) <= hooks.size() ? hooks[size_t(number - 1)] : nullptr;
}

WEHookProc HookOf(WEReference we, WEHookSlot slot) {
    return RecordOf(we).hooks[slot];
}

// The array type takes exactly four letters and a terminator, so a selector of another length does
// not compile. The hook is handed over by address.
OSErr SetHook(WEReference we, const char (&selector)[5], WEHookProc hook) {
    return WESetInfo(FourCC(selector), &hook, we);
}

// A tab: an arrow pointing right along the baseline's upper half.
void DrawTabMark(SInt16 left, SInt16 baseline) {
    // With left 10 and baseline 20 the shaft runs along 16 from 10 to 16, and the head goes from
    // (14, 14) through (16, 16) to (14, 18).
    const SInt16 mid = SInt16(baseline - kMarkSize / 2);
    MoveTo(left, mid);
    LineTo(SInt16(left + kMarkSize - 2), mid);
    MoveTo(SInt16(left + kMarkSize - 4), SInt16(mid - 2));
    LineTo(SInt16(left + kMarkSize - 2), mid);
    LineTo(SInt16(left + kMarkSize - 4), SInt16(mid + 2));
}

// A return: a hooked arrow that comes down and points left.
void DrawReturnMark(SInt16 left, SInt16 baseline) {
    // With left 10 and baseline 20 the stem comes down at 16 from 13 to 18, then runs left to 11,
    // where the head opens.
    const SInt16 right = SInt16(left + kMarkSize - 2), bottom = SInt16(baseline - 2);
    MoveTo(right, SInt16(baseline - kMarkSize + 1));
    LineTo(right, bottom);
    LineTo(SInt16(left + 1), bottom);
    MoveTo(SInt16(left + 3), SInt16(bottom - 2));
    LineTo(SInt16(left + 1), bottom);
    LineTo(SInt16(left + 3), SInt16(bottom + 2));
}

} // namespace

// The line-break hook that was there before is not kept, unlike the drawing hook; removal passes
// null.
OSErr WEInstallCrOnlyHook(WEReference we) {
    return SetHook(we, "lbrk", reinterpret_cast<WEHookProc>(&_WENoWrapLineBreak));
}

OSErr WERemoveCrOnlyHook(WEReference we) {
    return SetHook(we, "lbrk", nullptr);
}

Boolean WEIsCrOnly(WEReference we) {
    return HookOf(we, kWEHookLineBreak) == reinterpret_cast<WEHookProc>(&_WENoWrapLineBreak);
}

OSErr WEInstallShowInvisiblesHook(WEReference we) {
    // A second installation would otherwise keep the marks hook as its own predecessor and lose
    // the number of the real one.
    if (WEIsShowInvisibles(we)) return noErr;
    const auto current = reinterpret_cast<WEDrawTextProc>(HookOf(we, kWEHookDrawText));
    // The old hook's number is stored before the slot changes, so a failure here leaves the
    // drawing as it was.
    if (const OSErr err = WESetUserInfo(kKeptDrawHookTag, KeepDrawHook(current), we); err != noErr)
        return err;
    return SetHook(we, "draw", reinterpret_cast<WEHookProc>(&_WEShowInvisiblesDrawText));
}

OSErr WERemoveShowInvisiblesHook(WEReference we) {
    SInt32 number = 0;
    if (WEGetUserInfo(kKeptDrawHookTag, &number, we) != noErr) return paramErr;
    return SetHook(we, "draw", reinterpret_cast<WEHookProc>(KeptDrawHook(we)));
}

Boolean WEIsShowInvisibles(WEReference we) {
    return HookOf(we, kWEHookDrawText) == reinterpret_cast<WEHookProc>(&_WEShowInvisiblesDrawText);
}

OSErr WESetInvisiblesColor(const RGBColor* color, WEReference we) {
    if (!we || !color) return nilHandleErr;
    // Three 16-bit components do not fit one 32-bit value, so red and green share the first: red
    // 0x1234 and green 0x5678 become 0x12345678. Blue goes under its own tag.
    if (const OSErr err = WESetUserInfo(kRedGreenTag, SInt32((UInt32(color->red) << 16) | color->green), we);
        err != noErr)
        return err;
    return WESetUserInfo(kBlueTag, SInt32(color->blue), we);
}

OSErr WEGetInvisiblesColor(RGBColor* color, WEReference we) {
    if (!we || !color) return nilHandleErr;
    SInt32 redGreen = 0, blue = 0;
    // The caller's colour is untouched unless both values are found, which lets the drawing hook
    // fill in its default beforehand.
    if (WEGetUserInfo(kRedGreenTag, &redGreen, we) != noErr || WEGetUserInfo(kBlueTag, &blue, we) != noErr)
        return paramErr;
    *color = RGBColor{UInt16(UInt32(redGreen) >> 16), UInt16(redGreen), UInt16(blue)};
    return noErr;
}

void _WEShowInvisiblesDrawText(const UInt8* text, SInt32 length, Fixed slop, SInt16 runPosition,
                               WEReference we) {
    Point start;
    GetPen(&start);
    // The kept hook must not be this one, or the call would recurse without end.
    if (WEDrawTextProc draw = KeptDrawHook(we); draw && draw != &_WEShowInvisiblesDrawText)
        draw(text, length, slop, runPosition, we);
    // Drawing the marks moves the pen, so the place where the text ended is remembered and put
    // back last for whatever is drawn next.
    Point end;
    GetPen(&end);
    PenState pen;
    GetPenState(&pen);
    RGBColor fore;
    GetForeColor(&fore);

    RGBColor mark = kDefaultMarkColor;
    WEGetInvisiblesColor(&mark, we);
    RGBForeColor(&mark);
    PenNormal();
    const auto toPixel = reinterpret_cast<WECharToPixelProc>(HookOf(we, kWEHookCharToPixel));
    const SInt16 baseline = start.v;
    // Below zero means not measured yet. The first blank sets the half width and later blanks in
    // the same call reuse it: a blank from 40 to 44 gives 2, so its dot stands at 42.
    SInt32 halfBlank = -1;
    for (SInt32 i = 0; i < length; ++i) {
        if (text[i] != ' ' && text[i] != '\t') continue;
        const SInt32 x = start.h + toPixel(text, length, slop, i, 0, runPosition, we);
        if (text[i] == '\t') {
            DrawTabMark(SInt16(x), baseline);
            continue;
        }
        if (halfBlank < 0)
            halfBlank = (start.h + toPixel(text, length, slop, i + 1, 0, runPosition, we) - x) / 2;
        // One pixel each way: with baseline 20 the rectangle spans rows 17 to 18.
        const Rect dot{SInt16(baseline - 3), SInt16(x + halfBlank), SInt16(baseline - 2),
                       SInt16(x + halfBlank + 1)};
        PaintRect(&dot);
    }
    // The return mark goes where the text ended, and only the last byte is looked at.
    if (length > 0 && text[length - 1] == 13) DrawReturnMark(end.h, baseline);
    RGBForeColor(&fore);
    SetPenState(&pen);
    MoveTo(end.h, end.v);
}
