// The built-in macro variables: the program's state as numbers 22-68 and texts 18-29.
#include "macros/builtin_values.h"
#include "foundation/date_parts.h"
#include "macros/macro_editor_state.h"
#include "session/prompter_state.h"

#include "foundation/time_strings.h"
#include "foundation/window_registry.h"
#include "macros/builtin_value_state.h"
#include "macros/macro_records.h"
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
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/text_link_state.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/text_tool_windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// Lets macros read, and in a few cases set, the program's state by number. Number variables go
// through a table whose place gives the number and whose entry holds a name and a reader, run
// afresh at each read. Text variables are built by a switch into a buffer of their own, and the
// pointer to it is handed out. Some readers clear what they report, such as a click; they share
// one flag, raised for the life of a PeekAtBuiltInNumbers object, that makes them leave it in
// place.
constexpr SInt32 kFirstHelpButtonString = 23;
// Texts 23 to 27 are one help button's label each; 28 is the labels joined by colons.
constexpr SInt32 kAllHelpButtonsString = 28;

// Text 18 has slot 0 and text 29 slot 11, the last of the twelve; the number must be checked
// before the call.
char* BufferFor(SInt32 number) {
    return gBuiltInText[number - 18];
}

// Text longer than 255 characters is cut to leave room for the closing zero.
void PutText(char* out, const std::string& text) {
    std::snprintf(out, kBuiltInTextSize, "%s", text.c_str());
}

// Any part of a second counts as a whole one, so 0.1 gives 1, and a countdown shows 0 only when
// nothing is left.
SInt32 SecondsRoundedUp(double seconds) {
    return seconds <= 0 ? 0 : SInt32(std::ceil(seconds));
}

// The offset of the mouse in a text view, -1 outside it (or without the text).
SInt32 OffsetUnderMouse(WEReference we, const Rect& area) {
    // GetMouse answers in the current port's coordinates, so the area has to be in the same ones
    // for the test below to hold.
    if (!we) return -1;
    Point mouse;
    GetMouse(&mouse);
    // The right and bottom edges lie outside the area, as is usual for a Rect.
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

// Without the text the answer is 0, not the -1 that SelectionPoint gives.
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

// The same as Take for a 16-bit field, which a reference to a 32-bit one cannot bind to.
SInt16 TakeShort(SInt16& flag) {
    const SInt16 value = flag;
    if (!gOnlyPeeking) flag = 0;
    return value;
}

// The hour has no leading zero while minutes and seconds have two digits, as in 9:05:07.
std::string TimeText(UInt32 seconds) {
    const DateParts p = DatePartsOfSeconds(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", int(p.hour), int(p.minute), int(p.second));
    return text;
}

// Month, day and year in that order, without leading zeros.
std::string DateText(UInt32 seconds) {
    const DateParts p = DatePartsOfSeconds(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d", int(p.month), int(p.day), int(p.year));
    return text;
}

// The built-in number variables, each by its name in the macro language's list of number variables and
// its number there, with what it reads.
struct BuiltInNumber {
    const char* name;
    SInt32 number;
    // A plain function pointer, so a reader can capture nothing and works from globals alone.
    SInt32 (*read)();
};

// The clock is read at every call, so a macro that asks for the minute and then the second may get
// them from either side of a change of minute.
DateParts DateNow() {
    return DatePartsOfSeconds(CurrentDateTime());
}

// The mouse in the current port, across (0) or down (1).
SInt32 MouseAt(int axis) {
    Point mouse;
    GetMouse(&mouse);
    return axis == 0 ? mouse.h : mouse.v;
}

// An entry's place is its number less the first one, so a new entry goes at the end and the last
// number rises with it. Position is the scroll position with its sign turned, -120 reading as 120.
// Delay is divided by 60, so 90 is 1.5 seconds and reads as 2. While peeking, updateneeded reads 0
// without calling TakeNeedsUpdate, which keeps the pending update for a real read.
constexpr BuiltInNumber kBuiltInNumbers[] = {
    {"moving", 22, []() -> SInt32 { return gShow.mode != 0 && !IsPaused() && gIScrolled ? 1 : 0; }},
    {"mode", 23, []() -> SInt32 { return gShow.mode; }},
    {"position", 24, []() -> SInt32 { return -SInt32(gScrollCurrentPos); }},
    {"directionnow", 25, []() -> SInt32 { return GetPref(gThePreferences, kPrefScrollDirection); }},
    {"paused", 26, []() -> SInt32 { return IsPaused() ? 1 : 0; }},
    {"clock", 27, []() -> SInt32 { return SInt32(CurrentDateTime()); }},
    {"textheight", 28, []() -> SInt32 { return gScrollTextHeight; }},
    {"second", 29, []() -> SInt32 { return DateNow().second; }},
    {"minute", 30, []() -> SInt32 { return DateNow().minute; }},
    {"hour", 31, []() -> SInt32 { return DateNow().hour; }},
    {"day", 32, []() -> SInt32 { return DateNow().day; }},
    {"weekdaynow", 33, []() -> SInt32 { return DateNow().weekday; }},
    {"monthnow", 34, []() -> SInt32 { return DateNow().month; }},
    {"year", 35, []() -> SInt32 { return DateNow().year; }},
    {"speaking", 36, []() -> SInt32 { return gChan && IsSpeaking(gChan) ? 1 : 0; }},
    {"ticks", 37, []() -> SInt32 { return SInt32(TickCount()); }},
    {"mousedown", 38, []() -> SInt32 { return Button() ? 1 : 0; }},
    {"mousex", 39, []() -> SInt32 { return MouseAt(0); }},
    {"mousey", 40, []() -> SInt32 { return MouseAt(1); }},
    {"clicked", 41, []() -> SInt32 { return Take(gMouseClickedVariable); }},
    {"clickx", 42, []() -> SInt32 { return gMouseXAtClickVariable; }},
    {"clicky", 43, []() -> SInt32 { return gMouseYAtClickVariable; }},
    {"modifiers", 44, []() -> SInt32 { return GetCurrentKeyModifiers(); }},
    {"selectionx", 45, []() -> SInt32 { return SelectionPoint(ScrollWEHandle, 0); }},
    {"selectiony", 46, []() -> SInt32 { return SelectionPoint(ScrollWEHandle, 1); }},
    {"mousecharacter", 47, []() -> SInt32 { return OffsetUnderMouse(ScrollWEHandle, gScrollTextRect); }},
    {"clickcharacter", 48, []() -> SInt32 { return gMouseTextPosAtClickVariable; }},
    {"inbackground", 49, []() -> SInt32 { return IsApplicationInBackground() ? 1 : 0; }},
    {"selectionstart", 50, []() -> SInt32 { return Selection(ScrollWEHandle, false); }},
    {"selectionend", 51, []() -> SInt32 { return Selection(ScrollWEHandle, true); }},
    {"editorclicked", 52,
     []() -> SInt32 { return MacroEditWEHandle ? Take(gMacroEditorState.mouseClicked) : -1; }},
    {"editorselectionx", 53, []() -> SInt32 { return SelectionPoint(MacroEditWEHandle, 0); }},
    {"editorselectiony", 54, []() -> SInt32 { return SelectionPoint(MacroEditWEHandle, 1); }},
    {"editormousecharacter", 55,
     []() -> SInt32 { return OffsetUnderMouse(MacroEditWEHandle, gMacroEditorState.textRect); }},
    {"editorclickcharacter", 56, []() -> SInt32 { return gMacroEditorState.mouseTextPosAtClick; }},
    {"helpclicked", 57,
     []() -> SInt32 {
         // Peeking must not reach TakeHelpClickForMacro, so it tells only whether the window is
         // open: 0 if it is, -1 if not.
         if (gOnlyPeeking) return RegisteredWindowPtr(kHelpWindowReference) ? 0 : -1;
         return RegisteredWindowPtr(kHelpWindowReference) ? TakeHelpClickForMacro() : -1;
     }},
    {"helpselectionx", 58, []() -> SInt32 { return SelectionPoint(HelpWEHandle, 0); }},
    {"helpselectiony", 59, []() -> SInt32 { return SelectionPoint(HelpWEHandle, 1); }},
    {"helpmousecharacter", 60,
     []() -> SInt32 {
         // The window is checked first, so -1 stands both for a closed window and for a mouse
         // outside the text.
         return RegisteredWindowPtr(kHelpWindowReference)
                    ? OffsetUnderMouse(HelpWEHandle, gHelpWindowState.textRect)
                    : -1;
     }},
    {"helpclickcharacter", 61, []() -> SInt32 { return HelpClickOffsetForMacro(); }},
    {"helpbutton", 62,
     []() -> SInt32 {
         // The pushed button is reported once and then reads 0 until another push; -1 means the
         // window is closed.
         return RegisteredWindowPtr(kHelpWindowReference) ? SInt32(TakeShort(gHelpWindowState.buttonPushed))
                                                          : -1;
     }},
    {"delay", 63, []() -> SInt32 { return SecondsRoundedUp(gDelayScroll / 60.0); }},
    {"timeleft", 64, []() -> SInt32 { return SecondsRoundedUp(ScrollSecondsLeft()); }},
    {"timepassed", 65, []() -> SInt32 { return SecondsRoundedUp(ScrollSecondsPassed()); }},
    {"updateneeded", 66, []() -> SInt32 { return !gOnlyPeeking && TakeNeedsUpdate() ? 1 : 0; }},
    {"mergeunderline", 67, []() -> SInt32 { return gTextMergeUnderline ? 1 : 0; }},
    {"linktype", 68, []() -> SInt32 { return GetHypertextCurrentLinkType(); }},
};

// Checks at compile time that the numbers run without a gap or repeat and that the table ends at
// the last number: 22 to 68 makes 47 entries.
constexpr bool BuiltInNumbersFollowEachOther() {
    for (size_t i = 0; i < std::size(kBuiltInNumbers); ++i)
        if (kBuiltInNumbers[i].number != kFirstBuiltInNumber + SInt32(i)) return false;
    return std::size(kBuiltInNumbers) == size_t(kLastBuiltInNumber - kFirstBuiltInNumber + 1);
}
// Without this, an entry put in the wrong place would give the names and values of its neighbours.
static_assert(BuiltInNumbersFollowEachOther());

} // namespace

const char* BuiltInNumberName(SInt32 number) {
    if (number < kFirstBuiltInNumber || number > kLastBuiltInNumber) return nullptr;
    return kBuiltInNumbers[number - kFirstBuiltInNumber].name;
}

// Reading can change state: outside a PeekAtBuiltInNumbers a click read here is used up. An
// unknown number reads 0.
SInt32 GetBuiltInNumber(SInt32 number) {
    if (number < kFirstBuiltInNumber || number > kLastBuiltInNumber) return 0;
    return kBuiltInNumbers[number - kFirstBuiltInNumber].read();
}

// Only these two numbers can be set; others are ignored without a report. Any value but 0 turns
// number 67 on, and it then reads back as 1.
void SetBuiltInNumber(SInt32 number, SInt32 value) {
    if (number == 67) gTextMergeUnderline = value != 0;
    if (number == 68) SetHypertextCurrentLinkType(value);
}

// The text answered stays good until the same number is asked for again; other numbers do not
// disturb it, apart from the unused ones, which share an empty constant.
const char* GetBuiltInString(SInt32 number) {
    // Keeps BufferFor within its slots; 20 lies in the range but has no text.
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
        PutText(out, gDocument.outName);
        break;
    case 22:
        PutText(out, gDocument.fileName);
        break;
    case 29:
        SecondsToTimeString(SecondsRoundedUp(ScrollSecondsPassed()), text);
        PutText(out, std::string(PStringView(text)));
        break;
    // Only 23 to 28 come here, the other numbers having a case above or being turned away at the
    // start.
    default: {
        std::string joined;
        for (SInt16 b = 0; b < kHelpButtons; ++b) {
            GetHelpButtonLabel(b, text);
            // Text 24, for one, takes the label of button 1, counted from 0.
            if (number - kFirstHelpButtonString == b) joined = std::string(PStringView(text));
            // The colon goes before each label but the first, and an empty label keeps its place,
            // so SetBuiltInString can deal the labels out to the same buttons.
            if (number == kAllHelpButtonsString) joined += (b ? ":" : "") + std::string(PStringView(text));
        }
        PutText(out, joined);
    }
    }
    return out;
}

// Texts 21 to 28 can be set; the time, the date and the time passed are read-only, and setting
// them does nothing.
void SetBuiltInString(SInt32 number, ConstStr255Param text) {
    const std::string value(PStringView(text));
    if (number == 21) SetDocumentName(value);
    if (number == 22) SetDocumentFileName(value);
    if (number >= kFirstHelpButtonString && number < kAllHelpButtonsString) {
        SetHelpButtonLabel(SInt16(number - kFirstHelpButtonString), text);
    } else if (number == kAllHelpButtonsString) {
        size_t from = 0;
        // Goes through the buttons, not the labels, so buttons left over are given an empty label
        // and labels left over are dropped. "Yes:No" gives Yes from 0 and No from 4, then empty
        // labels.
        for (SInt16 b = 0; b < kHelpButtons; ++b) {
            Str255 label{0};
            // Equality is let through for the empty label after a closing colon; past that, substr
            // would throw.
            if (from <= value.size()) {
                const size_t colon = value.find(':', from);
                SetPString(label,
                           value.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
                // One past the size marks the text as used up, so the remaining buttons skip the
                // search.
                from = colon == std::string::npos ? value.size() + 1 : colon + 1;
            }
            SetHelpButtonLabel(b, label);
        }
    }
}

// The earlier state is kept, so one of these objects may live inside another.
PeekAtBuiltInNumbers::PeekAtBuiltInNumbers() : saved_(gOnlyPeeking) {
    gOnlyPeeking = true;
}

PeekAtBuiltInNumbers::~PeekAtBuiltInNumbers() {
    // Putting back the saved value, not false, leaves an outer object still peeking when an inner
    // one ends.
    gOnlyPeeking = saved_;
}
