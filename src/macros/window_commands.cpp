// The macro commands that open, bring forward, move, size, close and measure the program's windows, place
// the prompter's text and picture rectangles, steer the nonverbal window and raise the program.
#include "macros/window_commands.h"
#include "foundation/small_math.h"
#include "foundation/window_placement.h"
#include "foundation/window_places.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/functions_window_state.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_texts.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"
#include "texttools/spelling_window.h"

#include <algorithm>
#include <cstring>

namespace {

// The macro window numbers that name no single window: the screens of the windows 0 to 7 (for the
// measures) and the spelling check, which opens the find window in its spelling form.
enum : SInt32 {
    kKindFirstScreen = 8,
    kKindLastScreen = 15,
    kKindSpelling = 32,
};
// The highest number the macro language's list gives a window (a window added since has a number past it).
constexpr SInt32 kKindLast = [] {
    SInt32 last = 0;
    for (const MacroWindowName& name : kMacroWindowNames)
        last = std::max<SInt32>(last, name.number);
    return last;
}();
static_assert(kFirstAddedWindowMacroNumber > kKindLast, "added windows' numbers lie past the list's");

// The variables that measuring commands report into: 21 the value, 20 the flag (1: window not open).
constexpr SInt32 kValueVariable = 21;
constexpr SInt32 kFlagVariable = 20;

// The row of the window a macro window number names; null for none.
const WindowEntry* WindowOfKind(SInt32 kind) {
    return RegisteredWindowOfMacroNumber(kind);
}

WindowPtr WindowOf(const WindowEntry& w) {
    return w.window ? *w.window : nullptr;
}

// The window a command names in slot k; the prompter when the slot is empty.
const WindowEntry* NamedWindow(const MacroSlots& p, SInt16 k) {
    return p.Given(k) ? WindowOfKind(p.Number(k)) : RegisteredWindow(kPrompterWindowReference);
}

// The prompter keeps a rectangle of its own while it scrolls at a set screen size.
WindowPlace PlaceOf(const WindowEntry& w) {
    if (w.reference == kPrompterWindowReference && gShow.mode &&
        GetPref(gThePreferences, kPrefSetScreenSize) != 0)
        return kPlacePrompterScrolling;
    return WindowPlace(w.place);
}

// The window's remembered rectangle, or where it stands now when it has none (or an empty one).
Rect SavedRect(const WindowEntry& w) {
    Rect r{};
    if (w.place != 0) r = GetWindowPlace(gPositionPreferences, PlaceOf(w));
    if (EmptyRect(&r) && WindowOf(w)) GetWindowRect(WindowOf(w), &r);
    return r;
}

void Raise(WindowPtr window) {
    BringToFront(window);
    SelectWindow(window);
}

// OpenWindow: the window of a macro window number, as its row says.
void OpenWindowOfKind(SInt32 kind) {
    if (kind == kKindSpelling) {
        MacroOpensSpellingCheck();
        return;
    }
    const WindowEntry* w = WindowOfKind(kind);
    if (!w) return;
    if (w->macroOpen) return w->macroOpen();
    if (!w->macroOpens || !w->open) return;
    if (WindowPtr window = WindowOf(*w); window && IsWindowVisible(window))
        BringToFront(window);
    else
        w->open();
}

// OpenWindow: the window opened is placed as the Windows menu places it.
void OpenWindow(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const PlacingShownWindows placing;
    OpenWindowOfKind(p.Number(0));
}

// Moves and sizes an open window to a global content rectangle and lays it out there.
void PutWindowAt(WindowPtr window, const Rect& r) {
    SizeWindow(window, RectWidth(r), RectHeight(r), true);
    MoveWindow(window, r.left, r.top, false);
    DoBoundsChanged(window);
}

// MoveWindow.
void MoveWindowTo(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1)) return;
    const WindowEntry* w = NamedWindow(p, 2);
    if (!w || !WindowOf(*w)) return;
    const SInt16 left = SInt16(std::clamp<SInt32>(p.Number(0), -32000, 32000));
    const SInt16 top = SInt16(std::clamp<SInt32>(p.Number(1), -32000, 32000));
    if (w->reference == kCueLightWindowReference) return MoveWindow(WindowOf(*w), left, top, false);
    Rect r = SavedRect(*w);
    OffsetRect(&r, SInt16(left - r.left), SInt16(top - r.top));
    if (w->place != 0) {
        SetWindowPlace(gPositionPreferences, PlaceOf(*w), r);
        MarkPlacesChanged();
    }
    PutWindowAt(WindowOf(*w), r);
    if (w->reference == kHideWindowReference) SendBehind(WindowOf(*w), nullptr);
}

// SizeWindow: 0 x 0 closes the window (never the prompter).
void SizeWindowTo(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1)) return;
    const WindowEntry* w = NamedWindow(p, 2);
    if (!w || !WindowOf(*w)) return;
    const SInt32 width = p.Number(0), height = p.Number(1);
    if (width == 0 && height == 0) {
        if (w->reference == kPrompterWindowReference) return;
        if (w->macroClose) return w->macroClose();
        if (w->close) w->close();
        return;
    }
    const Rect saved = SavedRect(*w);
    const Rect r{saved.top, saved.left, SInt16(std::clamp<SInt32>(saved.top + height, saved.top + 1, 32000)),
                 SInt16(std::clamp<SInt32>(saved.left + width, saved.left + 1, 32000))};
    PutWindowAt(WindowOf(*w), r);
    if (w->place != 0) SetWindowPlace(gPositionPreferences, PlaceOf(*w), saved);
    if (w->reference == kHideWindowReference) SendBehind(WindowOf(*w), nullptr);
}

// The prompter's text style: its own run at the selection while styled text is on, else the preference.
WETextStyle PrompterStyle() {
    WETextStyle style;
    if (GetPref(gThePreferences, kPrefStyledText) && ScrollWEHandle) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        WERunInfo run;
        WEGetRunInfo(start, &run, ScrollWEHandle);
        return run.style.style;
    }
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    style.font = format.font;
    style.face = format.face;
    style.size = format.size;
    return style;
}

// Measures a text (width) or the line height in the prompter's style, in whatever port is current.
SInt32 MeasureInPrompterStyle(const char* text, bool height) {
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (ScrollWindow()) SetPort(GetWindowPort(ScrollWindow()));
    GrafPtr port = nullptr;
    GetPort(&port);
    SInt32 result = 0;
    if (port) {
        const SInt16 font = GetPortTextFont(port), face = GetPortTextFace(port), size = GetPortTextSize(port);
        const WETextStyle style = PrompterStyle();
        TextFont(style.font);
        TextFace(style.face);
        TextSize(style.size);
        if (height) {
            FontInfo info{};
            GetFontInfo(&info);
            result = info.ascent + info.descent + info.leading;
        } else {
            result = TextWidth(text, 0, SInt16(std::min<size_t>(std::strlen(text), 32767)));
        }
        TextFont(font);
        TextFace(face);
        TextSize(size);
    }
    if (saved) SetPort(saved);
    return result;
}

// MeasureWidth and MeasureHeight.
void Measure(const MacroSlots& p, MacroStruct* macro, bool height) {
    const auto report = [&](SInt32 variable, SInt32 value) {
        SetParamNumberValue(kParamNumberVariable, variable, value, macro);
    };
    if (p.Given(0) && (p.Number(0) < 0 || (p.Number(0) > kKindLast && !WindowOfKind(p.Number(0))))) return;
    if (p.Given(0)) {
        const SInt32 kind = p.Number(0);
        if (kind >= kKindFirstScreen && kind <= kKindLastScreen) {
            const WindowEntry* w = WindowOfKind(kind - kKindFirstScreen);
            Rect screen = GetDeviceBounds(GetMainDevice());
            if (w && WindowOf(*w)) {
                Rect r;
                GetWindowRect(WindowOf(*w), &r);
                screen = GetDeviceBounds(GetMaxDevice(&r));
            }
            report(kValueVariable, height ? RectHeight(screen) : RectWidth(screen));
            report(kFlagVariable, 0);
        } else if (const WindowEntry* w = WindowOfKind(kind); w && WindowOf(*w)) {
            const Rect r = SavedRect(*w);
            report(kValueVariable, height ? RectHeight(r) : RectWidth(r));
            report(kFlagVariable, 0);
        } else {
            report(kValueVariable, 0);
            report(kFlagVariable, 1);
        }
    }
    if (p.Given(1)) {
        if (const WEReference we = MacroTextView(p.Number(1))) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, 0, we);
            if (height) {
                report(kValueVariable, WEOffsetToLine(start, we));
                report(kFlagVariable, WECountLines(we));
            } else {
                LongPoint point{};
                SInt16 lineHeight = 0;
                WEGetPoint(start, 0, &point, &lineHeight, we);
                report(kValueVariable, point.h);
            }
        }
    }
    if (p.Given(2)) report(kValueVariable, MeasureInPrompterStyle(p.Text(2), height));
}

SInt16 Side(SInt32 v) {
    return SInt16(std::clamp<SInt32>(v, -32000, 32000));
}

// TextPlace: the prompter's text rectangle, placed in the available area or given outright.
void PlaceText(const MacroSlots& p) {
    Rect r = GetPref(gThePreferences, kPrefTextBoxRect);
    const Rect area = gAvailableRect;
    const SInt16 w = RectWidth(r), h = RectHeight(r);
    if (p.Given(4)) {
        switch (p.Number(4)) {
        case 0:
            OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
            break;
        case 1:
            OffsetRect(&r, SInt16(area.right - r.right), SInt16(-r.top));
            break;
        case 2:
            OffsetRect(&r, SInt16(-r.left), SInt16(area.bottom - r.bottom));
            break;
        case 3:
            OffsetRect(&r, SInt16(area.right - r.right), SInt16(area.bottom - r.bottom));
            break;
        case 4:
            OffsetRect(&r, 0, SInt16(area.top + (RectHeight(area) - h) / 2 - r.top));
            break;
        case 5:
            OffsetRect(&r, SInt16(area.left + (RectWidth(area) - w) / 2 - r.left), 0);
            break;
        case 6:
            OffsetRect(&r, SInt16(area.left + (RectWidth(area) - w) / 2 - r.left),
                       SInt16(area.top + (RectHeight(area) - h) / 2 - r.top));
            break;
        case 7: {
            Rect bounds = area;
            if (ScrollWindow()) GetPortBounds(GetWindowPort(ScrollWindow()), &bounds);
            const SInt32 freeW = std::max<SInt32>(0, RectWidth(bounds) - w);
            const SInt32 freeH = std::max<SInt32>(0, RectHeight(bounds) - h);
            OffsetRect(&r, SInt16(bounds.left + rnd(freeW + 1) - r.left),
                       SInt16(bounds.top + rnd(freeH + 1) - r.top));
            break;
        }
        case 8:
            SetRect(&r, 0, 0, 0, 0);
            break;
        default:
            return;
        }
    } else if (p.Given(3)) {
        SetRect(&r, Side(p.Number(0)), Side(p.Number(1)), Side(SInt64(p.Number(0)) + p.Number(2)),
                Side(SInt64(p.Number(1)) + p.Number(3)));
    } else {
        return;
    }
    ChangePref(PrefChange::kByMacro, kPrefTextBoxRect, r);
    gScrollStartScrollingRect = r;
    ResizePrompter();
}

// PicturePlace: the background picture's rectangle, by a placement or given outright.
void PlacePicture(const MacroSlots& p) {
    if (!p.Given(4) && !p.Given(3)) return;
    if (gShow.mode) FlipScreenRects(0);
    Rect r = GetPref(gThePreferences, kPrefPictureRect);
    if (p.Given(4)) {
        ChangePref(PrefChange::kByMacro, kPrefPicturePosition, SInt16(p.Number(4)));
    } else {
        SetRect(&r, Side(p.Number(0)), Side(p.Number(1)), Side(SInt64(p.Number(0)) + p.Number(2)),
                Side(SInt64(p.Number(1)) + p.Number(3)));
        ChangePref(PrefChange::kByMacro, kPrefPictureRect, r);
        ChangePref(PrefChange::kByMacro, kPrefPicturePosition, SInt16(-1));
        gScrollStartPictureRect = r;
    }
    ResizePrompter();
}

// Nonverbal's action 4: the window is sized to P2 x P3 where it stands. At its display place that size is
// kept as the display place's size (the width the text is shown at); elsewhere as its own rectangle.
void PlaceNonverbal(const MacroSlots& p) {
    if (!gNonverbalWindowState.opened.window || !p.Given(1) || !p.Given(2)) return;
    const SInt32 width = std::clamp<SInt32>(p.Number(1), 1, 32000);
    const SInt32 height = std::clamp<SInt32>(p.Number(2), 1, 32000);
    Rect r{};
    GetWindowRect(gNonverbalWindowState.opened.window, &r);
    r.right = SInt16(std::min<SInt32>(r.left + width, 32000));
    r.bottom = SInt16(std::min<SInt32>(r.top + height, 32000));
    const bool atDisplayPlace = !gNonverbalWindowState.hasntMoved;
    SetWindowPlace(gPositionPreferences, atDisplayPlace ? kPlaceNonverbalMoved : kPlaceNonverbal, r);
    MarkPlacesChanged();
    if (atDisplayPlace)
        MoveNonverbalToDisplayPosition(true);
    else
        PutWindowAt(gNonverbalWindowState.opened.window, r);
}

// Nonverbal.
void Nonverbal(const MacroSlots& p) {
    if (!p.Given(0)) return;
    switch (p.Number(0)) {
    case 0:
        if (!gNonverbalWindowState.opened.window) OpenNonverbalWindow();
        return;
    case 1:
        if (gNonverbalWindowState.opened.window) CloseNonverbalWindow();
        return;
    case 2:
        if (!gNonverbalWindowState.opened.window) return;
        MoveNonverbalToDisplayPosition(true);
        SelectWindow(gNonverbalWindowState.opened.window);
        return;
    case 3:
        if (gNonverbalWindowState.opened.window && p.Given(3))
            AddNonverbalText(p.Text(3), SInt32(std::strlen(p.Text(3))));
        return;
    case 4:
        PlaceNonverbal(p);
        return;
    case 5:
        if (gNonverbalWindowState.opened.window) HideWindow(gNonverbalWindowState.opened.window);
        return;
    default:
        return;
    }
}

} // namespace

void MacroRaisesPrompter() {
    if (ScrollWindow()) Raise(ScrollWindow());
}

void MacroOpensEditWindow() {
    if (gEditWindowState.opened.window) return Raise(gEditWindowState.opened.window);
    ChangePref(kPrefSeparateEditWindow, 1);
    // Opening fills it.
    OpenTextEditWindow();
}

void MacroOpensBookmarks() {
    if (gBookmarkListWindowState.opened.window) return Raise(gBookmarkListWindowState.opened.window);
    ChangePref(PrefChange::kByMacro, kPrefBookmarkWindowOpen, 1);
    OpenBookmarkWindow();
}

void MacroOpensScrollMonitor() {
    if (gScrollMonitorState.opened.window) return Raise(gScrollMonitorState.opened.window);
    ChangePref(PrefChange::kByMacro, kPrefUseScrollMonitor, 1);
    OpenScrollMonitorWindow();
    PutScrollMonitorTextInBox();
}

void MacroOpensFunctions() {
    if (gFunctionsWindowState.opened.window) return Raise(gFunctionsWindowState.opened.window);
    OpenFunctionsWindow(true);
}

void MacroOpensMacroEditor() {
    if (gMacroEditorState.opened.window) return Raise(gMacroEditorState.opened.window);
    OpenMacroEditWindow();
}

void MacroClosesBookmarks() {
    CloseBookmarkWindow(0);
    ChangePref(PrefChange::kByMacro, kPrefBookmarkWindowOpen, 0);
}

void MacroClosesScrollMonitor() {
    CloseScrollMonitorWindow(0);
    ChangePref(PrefChange::kByMacro, kPrefUseScrollMonitor, 0);
}

void MacroClosesToolbar() {
    CloseToolbarWindow(0);
}

// The macro editor closes as by its close box: with changes not saved it asks first, and Cancel keeps it.
void MacroClosesMacroEditor() {
    CloseRegisteredWindow(kMacroEditorWindowReference);
}

WindowPtr MacroWindowOfKind(SInt32 kind) {
    const WindowEntry* w = WindowOfKind(kind);
    return w ? WindowOf(*w) : nullptr;
}

bool OpenWindowCommand(const MacroCall& call) {
    OpenWindow(call.p);
    return true;
}

bool MoveWindowCommand(const MacroCall& call) {
    MoveWindowTo(call.p);
    return true;
}

bool SizeWindowCommand(const MacroCall& call) {
    SizeWindowTo(call.p);
    return true;
}

bool MeasureWidthOrMeasureHeightCommand(const MacroCall& call) {
    Measure(call.p, call.macro, call.command == kCmdMeasureHeight);
    return true;
}

bool TextPlaceCommand(const MacroCall& call) {
    PlaceText(call.p);
    return true;
}

bool PicturePlaceCommand(const MacroCall& call) {
    PlacePicture(call.p);
    return true;
}

bool NonverbalCommand(const MacroCall& call) {
    Nonverbal(call.p);
    return true;
}

bool BringToFrontCommand(const MacroCall& call) {
    MakeMeTheFrontProcess();
    return true;
}

bool HideProgramCommand(const MacroCall& call) {
    HideMe();
    return true;
}
