// The built-in macro variables: the program's state as numbers 22-68 and texts 18-29.
#include "macros/builtin_values.h"
#include "foundation/date_parts.h"
#include "session/prompter_state.h"

#include "foundation/time_strings.h"
#include "foundation/window_registry.h"
#include "macros/builtin_value_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/application_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/text_link_state.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/text_tool_windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr SInt32 kFirstHelpButtonString = 23;
constexpr SInt32 kAllHelpButtonsString = 28;

char* BufferFor(SInt32 number) {
    return gBuiltInText[number - 18];
}

void PutText(char* out, const std::string& text) {
    std::snprintf(out, kBuiltInTextSize, "%s", text.c_str());
}

SInt32 SecondsRoundedUp(double seconds) {
    return seconds <= 0 ? 0 : SInt32(std::ceil(seconds));
}

// The offset of the mouse in a text view, -1 outside it (or without the text).
SInt32 OffsetUnderMouse(WEReference we, const Rect& area) {
    if (!we) return -1;
    Point mouse;
    GetMouse(&mouse);
    if (mouse.h < area.left || mouse.h >= area.right || mouse.v < area.top || mouse.v >= area.bottom)
        return -1;
    LongPoint point;
    WEPointToLongPoint(mouse, &point);
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, we);
}

// The point of a text's selection start (0 horizontal, 1 vertical), -1 without the text.
SInt32 SelectionPoint(WEReference we, int axis) {
    if (!we) return -1;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, we);
    LongPoint point{};
    SInt16 lineHeight = 0;
    WEGetPoint(start, 1, &point, &lineHeight, we);
    return axis == 0 ? point.h : point.v;
}

SInt32 Selection(WEReference we, bool end) {
    if (!we) return 0;
    SInt32 s = 0, e = 0;
    WEGetSelection(&s, &e, 0, we);
    return end ? e : s;
}

// Reading a click report clears it, unless the value is only being looked at.
SInt32 Take(SInt32& flag) {
    const SInt32 value = flag;
    if (!gOnlyPeeking) flag = 0;
    return value;
}

SInt16 TakeShort(SInt16& flag) {
    const SInt16 value = flag;
    if (!gOnlyPeeking) flag = 0;
    return value;
}

std::string TimeText(UInt32 seconds) {
    const DateParts p = DatePartsOfSeconds(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", int(p.hour), int(p.minute), int(p.second));
    return text;
}

std::string DateText(UInt32 seconds) {
    const DateParts p = DatePartsOfSeconds(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d", int(p.month), int(p.day), int(p.year));
    return text;
}

} // namespace

SInt32 GetBuiltInNumber(SInt32 number) {
    const DateParts now = DatePartsOfSeconds(CurrentDateTime());
    switch (number) {
    case 22:
        return gScrollOn != 0 && !IsPaused() && gIScrolled ? 1 : 0;
    case 23:
        return gScrollOn;
    case 24:
        return -SInt32(gScrollCurrentPos);
    case 25:
        return GetPref(gThePreferences, kPrefScrollDirection);
    case 26:
        return IsPaused() ? 1 : 0;
    case 27:
        return SInt32(CurrentDateTime());
    case 28:
        return gScrollTextHeight;
    case 29:
        return now.second;
    case 30:
        return now.minute;
    case 31:
        return now.hour;
    case 32:
        return now.day;
    case 33:
        return now.weekday;
    case 34:
        return now.month;
    case 35:
        return now.year;
    case 36:
        return gChan && IsSpeaking(gChan) ? 1 : 0;
    case 37:
        return SInt32(TickCount());
    case 38:
        return Button() ? 1 : 0;
    case 39:
    case 40: {
        Point mouse;
        GetMouse(&mouse);
        return number == 39 ? mouse.h : mouse.v;
    }
    case 41:
        return Take(gMouseClickedVariable);
    case 42:
        return gMouseXAtClickVariable;
    case 43:
        return gMouseYAtClickVariable;
    case 44:
        return GetCurrentKeyModifiers();
    case 45:
        return SelectionPoint(ScrollWEHandle, 0);
    case 46:
        return SelectionPoint(ScrollWEHandle, 1);
    case 47:
        return OffsetUnderMouse(ScrollWEHandle, gScrollTextRect);
    case 48:
        return gMouseTextPosAtClickVariable;
    case 49:
        return IsApplicationInBackground() ? 1 : 0;
    case 50:
        return Selection(ScrollWEHandle, false);
    case 51:
        return Selection(ScrollWEHandle, true);
    case 52:
        return MacroEditWEHandle ? Take(gMEMouseClickedVariable) : -1;
    case 53:
        return SelectionPoint(MacroEditWEHandle, 0);
    case 54:
        return SelectionPoint(MacroEditWEHandle, 1);
    case 55:
        return OffsetUnderMouse(MacroEditWEHandle, gMacroEditTextRect);
    case 56:
        return gMEMouseTextPosAtClickVariable;
    case 57:
        if (gOnlyPeeking) return RegisteredWindowPtr(kHelpWindowReference) ? 0 : -1;
        return RegisteredWindowPtr(kHelpWindowReference) ? TakeHelpClickForMacro() : -1;
    case 58:
        return SelectionPoint(HelpWEHandle, 0);
    case 59:
        return SelectionPoint(HelpWEHandle, 1);
    case 60:
        return RegisteredWindowPtr(kHelpWindowReference) ? OffsetUnderMouse(HelpWEHandle, gHelpTextRect) : -1;
    case 61:
        return HelpClickOffsetForMacro();
    case 62:
        return RegisteredWindowPtr(kHelpWindowReference) ? SInt32(TakeShort(gHelpButtonPushed)) : -1;
    case 63:
        return SecondsRoundedUp(gDelayScroll / 60.0);
    case 64:
        return SecondsRoundedUp(ScrollSecondsLeft());
    case 65:
        return SecondsRoundedUp(ScrollSecondsPassed());
    case 66:
        return !gOnlyPeeking && TakeNeedsUpdate() ? 1 : 0;
    case 67:
        return gTextMergeUnderline ? 1 : 0;
    case 68:
        return GetHypertextCurrentLinkType();
    default:
        return 0;
    }
}

void SetBuiltInNumber(SInt32 number, SInt32 value) {
    if (number == 67) gTextMergeUnderline = value != 0;
    if (number == 68) SetHypertextCurrentLinkType(value);
}

const char* GetBuiltInString(SInt32 number) {
    if (number < 18 || number > 29 || number == 20) return "";
    char* out = BufferFor(number);
    Str255 text;
    switch (number) {
    case 18:
        PutText(out, TimeText(CurrentDateTime()));
        break;
    case 19:
        PutText(out, DateText(CurrentDateTime()));
        break;
    case 21:
        PutText(out, gOutName);
        break;
    case 22:
        PutText(out, gFileName);
        break;
    case 29:
        SecondsToTimeString(SecondsRoundedUp(ScrollSecondsPassed()), text);
        PutText(out, std::string(PStringView(text)));
        break;
    default: {
        std::string joined;
        for (SInt16 b = 0; b < kHelpButtons; ++b) {
            GetHelpButtonLabel(b, text);
            if (number - kFirstHelpButtonString == b) joined = std::string(PStringView(text));
            if (number == kAllHelpButtonsString) joined += (b ? ":" : "") + std::string(PStringView(text));
        }
        PutText(out, joined);
    }
    }
    return out;
}

void SetBuiltInString(SInt32 number, ConstStr255Param text) {
    const std::string value(PStringView(text));
    if (number == 21) gOutName = value;
    if (number == 22) gFileName = value;
    if (number >= kFirstHelpButtonString && number < kAllHelpButtonsString) {
        SetHelpButtonLabel(SInt16(number - kFirstHelpButtonString), text);
    } else if (number == kAllHelpButtonsString) {
        size_t from = 0;
        for (SInt16 b = 0; b < kHelpButtons; ++b) {
            Str255 label{0};
            if (from <= value.size()) {
                const size_t colon = value.find(':', from);
                SetPString(label,
                           value.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
                from = colon == std::string::npos ? value.size() + 1 : colon + 1;
            }
            SetHelpButtonLabel(b, label);
        }
    }
}

PeekAtBuiltInNumbers::PeekAtBuiltInNumbers() : saved_(gOnlyPeeking) {
    gOnlyPeeking = true;
}

PeekAtBuiltInNumbers::~PeekAtBuiltInNumbers() {
    gOnlyPeeking = saved_;
}
