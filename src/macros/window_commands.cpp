// The macro commands that open, bring forward, move, size, close and measure the program's windows, place
// the prompter's text and picture rectangles, steer the nonverbal window and raise the program.
#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "foundation/small_math.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_texts.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "media/media_windows.h"
#include "media/record_window.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"
#include "texttools/find_replace.h"
#include "texttools/find_style.h"
#include "texttools/help_window.h"
#include "texttools/hypertext.h"
#include "texttools/search_dictionary.h"
#include "texttools/spelling_window.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>

namespace {

// The window numbers macro commands take.
enum : SInt32 {
    kKindPrompter = 0,
    kKindEdit = 1,
    kKindNonverbal = 2,
    kKindBookmarks = 3,
    kKindMacroEditor = 4,
    kKindScrollMonitor = 6,
    kKindHelp = 7,
    kKindFirstScreen = 8,
    kKindLastScreen = 15,
    kKindCueLight = 20,
    kKindFindReplace = 21,
    kKindHideBackground = 24,
    kKindSpelling = 32,
    kKindLast = 34,
};

// The variables that measuring commands report into: 21 the value, 20 the flag (1: window not open).
constexpr SInt32 kValueVariable = 21;
constexpr SInt32 kFlagVariable = 20;
constexpr SInt16 kNoPlace = -1;

void OpenFindStyle() {
    OpenFindStyleWindow(0);
}
void OpenHelp() {
    if (OpenHelpWindow()) gMacroOpenedHelpWindow = true;
}
void CloseEdit(SInt16) {
    CloseSeparateEditWindow();
}
void CloseNonverbal(SInt16) {
    CloseNonverbalWindow();
}
void CloseHideBackground(SInt16) {
    CloseHideBackgroundWindow();
}
// The macro editor closes as by its close box: with changes not saved it asks first, and Cancel keeps it.
void CloseMacroEditor(SInt16) {
    CloseRegisteredWindow(kMacroEditorWindowReference);
}

struct MacroWindow {
    SInt32 kind;
    WindowPtr* window;
    SInt16 place;   // its rectangle in gPositionPreferences, or kNoPlace
    void (*open)(); // null: OpenWindow does not open it (it brings it forward when open)
    void (*close)(SInt16);
};

const MacroWindow kWindows[] = {
    {kKindPrompter, &myScrollWindow, kPlacePrompter, nullptr, nullptr},
    {kKindEdit, &myEditWindow, kPlaceEdit, nullptr, CloseEdit},
    {kKindNonverbal, &myNonverbalWindow, kPlaceNonverbal, OpenNonverbalWindow, CloseNonverbal},
    {kKindBookmarks, &myBookmarkWindow, kPlaceBookmark, nullptr, CloseBookmarkWindow},
    {kKindMacroEditor, &myMacroEditorWindow, kPlaceMacroEditor, nullptr, CloseMacroEditor},
    {5, &myFunctionsWindow, kPlaceFunctions, nullptr, CloseFunctionsWindow},
    {kKindScrollMonitor, &myScrollMonitorWindow, kPlaceScrollMonitor, nullptr, CloseScrollMonitorWindow},
    {kKindHelp, &myHelpWindow, kPlaceHelp, OpenHelp, CloseHelpWindow},
    {16, &myKeyEquivWindow, kPlaceKeyEquivalents, OpenKeyEquivWindow, CloseKeyEquivWindow},
    {18, &myColorChartWindow, kPlaceColorChart, OpenColorChartWindow, CloseColorChartWindow},
    {19, &myCommandWindow, kPlaceCommand, nullptr, CloseCommandWindow},
    {kKindCueLight, &myCueLightWindow, kNoPlace, nullptr, nullptr},
    {kKindFindReplace, &myFindReplaceWindow, kPlaceFindReplace, OpenFindReplaceWindow,
     CloseFindReplaceWindow},
    {22, &myFindStyleWindow, kPlaceFindStyle, OpenFindStyle, CloseFindStyleWindow},
    {23, &myFormatPalWindow, kPlaceFormatPalette, nullptr, CloseFormatPalWindow},
    {kKindHideBackground, &myHideWindow, kNoPlace, OpenHideBackgroundWindow, CloseHideBackground},
    {25, &myHypertextWindow, kPlaceHypertext, OpenHypertextWindow, CloseHypertextWindow},
    {26, &myMacroMonitorWindow, kPlaceMacroMonitor, OpenMacroMonitorWindow, CloseMacroMonitorWindow},
    {27, &mySpirographWindow, kPlaceMandala, OpenSpirographWindow, CloseSpirographWindow},
    {28, &myMediaQueueWindow, kPlaceMediaQueue, OpenMediaQueueWindow, CloseMediaQueueWindow},
    {29, &myOverlayWindow, kPlaceOverlay, OpenOverlayWindow, CloseOverlayWindow},
    {30, &myRecordWindow, kPlaceRecord, OpenRecordWindow, CloseRecordWindow},
    {31, &mySearchDictWindow, kPlaceSearchDictionary, OpenSearchDictWindow, CloseSearchDictWindow},
    {33, &myTextMergeWindow, kPlaceTextMerge, OpenTextMergeWindow, CloseTextMergeWindow},
    {34, &myToolbarWindow, kPlaceToolbar, OpenToolbarWindow, CloseToolbarWindow},
};

const MacroWindow* WindowOfKind(SInt32 kind) {
    for (const MacroWindow& w : kWindows)
        if (w.kind == kind) return &w;
    return nullptr;
}

// The window a command names in slot k; the prompter when the slot is empty.
const MacroWindow* NamedWindow(const MacroSlots& p, SInt16 k) {
    return WindowOfKind(p.Given(k) ? p.Number(k) : kKindPrompter);
}

// The prompter keeps a rectangle of its own while it scrolls at a set screen size.
WindowPlace PlaceOf(const MacroWindow& w) {
    if (w.kind == kKindPrompter && gScrollOn && GetPref(gThePreferences, kPrefSetScreenSize) != 0)
        return kPlacePrompterScrolling;
    return WindowPlace(w.place);
}

// The window's remembered rectangle, or where it stands now when it has none (or an empty one).
Rect SavedRect(const MacroWindow& w) {
    Rect r{};
    if (w.place != kNoPlace) r = GetWindowPlace(gPositionPreferences, PlaceOf(w));
    if (EmptyRect(&r) && *w.window) GetWindowRect(*w.window, &r);
    return r;
}

void Raise(WindowPtr window) {
    BringToFront(window);
    SelectWindow(window);
}

// OpenWindow: the window of a macro window number.
void OpenWindowOfKind(SInt32 kind) {
    switch (kind) {
    case kKindPrompter:
        if (myScrollWindow) Raise(myScrollWindow);
        return;
    case kKindEdit:
        if (myEditWindow) return Raise(myEditWindow);
        SetPref(gThePreferences, kPrefSeparateEditWindow, 1);
        gPrefsChanged = true;
        OpenTextEditWindow();
        PutEditTextInBox();
        return;
    case kKindBookmarks:
        if (myBookmarkWindow) return Raise(myBookmarkWindow);
        SetPref(gThePreferences, kPrefBookmarkWindowOpen, 1);
        OpenBookmarkWindow();
        return;
    case kKindScrollMonitor:
        if (myScrollMonitorWindow) return Raise(myScrollMonitorWindow);
        SetPref(gThePreferences, kPrefUseScrollMonitor, 1);
        OpenScrollMonitorWindow();
        PutScrollMonitorTextInBox();
        return;
    case 5:
        if (myFunctionsWindow) return Raise(myFunctionsWindow);
        OpenFunctionsWindow(true);
        return;
    case kKindFindReplace:
        // Opened afresh, so that it shows the find texts as they are now.
        if (myFindReplaceWindow) CloseFindReplaceWindow(0);
        OpenFindReplaceWindow();
        return;
    case kKindMacroEditor:
        if (myMacroEditorWindow) return Raise(myMacroEditorWindow);
        OpenMacroEditWindow();
        return;
    case kKindSpelling:
        if (myFindReplaceWindow) CloseFindReplaceWindow(0);
        PerformSpellingCheck();
        return;
    default:
        break;
    }
    const MacroWindow* w = WindowOfKind(kind);
    if (!w || !w->open) return;
    if (*w->window && IsWindowVisible(*w->window))
        BringToFront(*w->window);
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
    const MacroWindow* w = NamedWindow(p, 2);
    if (!w || !*w->window) return;
    const SInt16 left = SInt16(std::clamp<SInt32>(p.Number(0), -32000, 32000));
    const SInt16 top = SInt16(std::clamp<SInt32>(p.Number(1), -32000, 32000));
    if (w->kind == kKindCueLight) return MoveWindow(*w->window, left, top, false);
    Rect r = SavedRect(*w);
    OffsetRect(&r, SInt16(left - r.left), SInt16(top - r.top));
    if (w->place != kNoPlace) {
        SetWindowPlace(gPositionPreferences, PlaceOf(*w), r);
        gPositionPrefsChanged = true;
    }
    PutWindowAt(*w->window, r);
    if (w->kind == kKindHideBackground) SendBehind(*w->window, nullptr);
}

// SizeWindow: 0 x 0 closes the window (never the prompter).
void SizeWindowTo(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1)) return;
    const MacroWindow* w = NamedWindow(p, 2);
    if (!w || !*w->window) return;
    const SInt32 width = p.Number(0), height = p.Number(1);
    if (width == 0 && height == 0) {
        if (w->kind == kKindPrompter) return;
        if (w->kind == kKindCueLight) return TurnCueLightOff();
        if (!w->close) return;
        w->close(0);
        if (w->kind == kKindScrollMonitor) SetPref(gThePreferences, kPrefUseScrollMonitor, 0);
        if (w->kind == kKindBookmarks) SetPref(gThePreferences, kPrefBookmarkWindowOpen, 0);
        return;
    }
    const Rect saved = SavedRect(*w);
    const Rect r{saved.top, saved.left, SInt16(std::clamp<SInt32>(saved.top + height, saved.top + 1, 32000)),
                 SInt16(std::clamp<SInt32>(saved.left + width, saved.left + 1, 32000))};
    PutWindowAt(*w->window, r);
    if (w->place != kNoPlace) SetWindowPlace(gPositionPreferences, PlaceOf(*w), saved);
    if (w->kind == kKindHideBackground) SendBehind(*w->window, nullptr);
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
    if (myScrollWindow) SetPort(GetWindowPort(myScrollWindow));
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
    if (p.Given(0) && (p.Number(0) < 0 || p.Number(0) > kKindLast)) return;
    if (p.Given(0)) {
        const SInt32 kind = p.Number(0);
        if (kind >= kKindFirstScreen && kind <= kKindLastScreen) {
            const MacroWindow* w = WindowOfKind(kind - kKindFirstScreen);
            Rect screen = GetDeviceBounds(GetMainDevice());
            if (w && *w->window) {
                Rect r;
                GetWindowRect(*w->window, &r);
                screen = GetDeviceBounds(GetMaxDevice(&r));
            }
            report(kValueVariable, height ? RectHeight(screen) : RectWidth(screen));
            report(kFlagVariable, 0);
        } else if (const MacroWindow* w = WindowOfKind(kind); w && *w->window) {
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
            if (myScrollWindow) GetPortBounds(GetWindowPort(myScrollWindow), &bounds);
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
    SetPref(gThePreferences, kPrefTextBoxRect, r);
    gScrollStartScrollingRect = r;
    ResizePrompter();
}

// PicturePlace: the background picture's rectangle, by a placement or given outright.
void PlacePicture(const MacroSlots& p) {
    if (!p.Given(4) && !p.Given(3)) return;
    if (gScrollOn) FlipScreenRects(0);
    Rect r = GetPref(gThePreferences, kPrefPictureRect);
    if (p.Given(4)) {
        SetPref(gThePreferences, kPrefPicturePosition, SInt16(p.Number(4)));
    } else {
        SetRect(&r, Side(p.Number(0)), Side(p.Number(1)), Side(SInt64(p.Number(0)) + p.Number(2)),
                Side(SInt64(p.Number(1)) + p.Number(3)));
        SetPref(gThePreferences, kPrefPictureRect, r);
        SetPref(gThePreferences, kPrefPicturePosition, SInt16(-1));
        gScrollStartPictureRect = r;
    }
    ResizePrompter();
}

// Nonverbal's action 4: the window is sized to P2 x P3 where it stands. At its display place that size is
// kept as the display place's size (the width the text is shown at); elsewhere as its own rectangle.
void PlaceNonverbal(const MacroSlots& p) {
    if (!myNonverbalWindow || !p.Given(1) || !p.Given(2)) return;
    const SInt32 width = std::clamp<SInt32>(p.Number(1), 1, 32000);
    const SInt32 height = std::clamp<SInt32>(p.Number(2), 1, 32000);
    Rect r{};
    GetWindowRect(myNonverbalWindow, &r);
    r.right = SInt16(std::min<SInt32>(r.left + width, 32000));
    r.bottom = SInt16(std::min<SInt32>(r.top + height, 32000));
    const bool atDisplayPlace = !gNonverbalHasntMoved;
    SetWindowPlace(gPositionPreferences, atDisplayPlace ? kPlaceNonverbalMoved : kPlaceNonverbal, r);
    gPositionPrefsChanged = true;
    if (atDisplayPlace)
        MoveNonverbalToDisplayPosition(true);
    else
        PutWindowAt(myNonverbalWindow, r);
}

// Nonverbal.
void Nonverbal(const MacroSlots& p) {
    if (!p.Given(0)) return;
    switch (p.Number(0)) {
    case 0:
        if (!myNonverbalWindow) OpenNonverbalWindow();
        return;
    case 1:
        if (myNonverbalWindow) CloseNonverbalWindow();
        return;
    case 2:
        if (!myNonverbalWindow) return;
        MoveNonverbalToDisplayPosition(true);
        SelectWindow(myNonverbalWindow);
        return;
    case 3:
        if (myNonverbalWindow && p.Given(3)) AddNonverbalText(p.Text(3), SInt32(std::strlen(p.Text(3))));
        return;
    case 4:
        PlaceNonverbal(p);
        return;
    case 5:
        if (myNonverbalWindow) HideWindow(myNonverbalWindow);
        return;
    default:
        return;
    }
}

} // namespace

WindowPtr MacroWindowOfKind(SInt32 kind) {
    const MacroWindow* w = WindowOfKind(kind);
    return w ? *w->window : nullptr;
}

bool DoWindowMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdOpenWindow:
        OpenWindow(p);
        return true;
    case kCmdMoveWindow:
        MoveWindowTo(p);
        return true;
    case kCmdSizeWindow:
        SizeWindowTo(p);
        return true;
    case kCmdMeasureWidth:
    case kCmdMeasureHeight:
        Measure(p, macro, command == kCmdMeasureHeight);
        return true;
    case kCmdTextPlace:
        PlaceText(p);
        return true;
    case kCmdPicturePlace:
        PlacePicture(p);
        return true;
    case kCmdNonverbal:
        Nonverbal(p);
        return true;
    case kCmdBringToFront:
        MakeMeTheFrontProcess();
        return true;
    case kCmdHideProgram:
        HideMe();
        return true;
    default:
        return true;
    }
}
