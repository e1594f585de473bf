// The nonverbal-cue window: opening at its saved place (or across the main screen under the menu bar),
// its text instance in the nonverbal format, filling and adding text, its place over the prompter, and its
// mirrored copy through two offscreen worlds.
#include "scroll/nonverbal_window.h"

#include "foundation/offscreen_copy.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/world_making.h"
#include "platform/memory.h"
#include "platform/own_menu_bar.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/window_settings.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr SInt16 kDefaultHeight = 100, kDefaultWidth = 480;

TextFormatBlock Format() {
    return GetPref(gThePreferences, kPrefNonverbalFormat);
}

class InPort {
  public:
    explicit InPort(GrafPtr port) {
        GetPort(&saved_);
        if (port) SetPort(port);
    }
    ~InPort() { SetPort(saved_); }
    InPort(const InPort&) = delete;
    InPort& operator=(const InPort&) = delete;

  private:
    GrafPtr saved_ = nullptr;
};

// Drawing goes nowhere while text goes in, so that only the final text is drawn.
class ClippedAway {
  public:
    ClippedAway() : saved_(NewRgn()) {
        if (saved_) GetClip(saved_);
        const Rect none{};
        ClipRect(&none);
    }
    ~ClippedAway() {
        if (!saved_) return;
        SetClip(saved_);
        DisposeRgn(saved_);
    }
    ClippedAway(const ClippedAway&) = delete;
    ClippedAway& operator=(const ClippedAway&) = delete;

  private:
    RgnHandle saved_;
};

void ApplyFormatToAll() {
    const TextFormatBlock format = Format();
    WETextStyle style;
    style.font = format.font;
    style.face = format.face;
    style.size = format.size;
    style.color = format.textColor;
    const SInt16 inhibit = WEFeatureFlag(weFInhibitRecal, 1, NonverbalWEHandle);
    WESetSelection(0, WEGetTextLength(NonverbalWEHandle), 0, NonverbalWEHandle);
    WESetStyle(weDoAll, &style, NonverbalWEHandle);
    WEFeatureFlag(weFInhibitRecal, inhibit, NonverbalWEHandle);
}

void ApplyAlignment() {
    WESetAlignment(SInt8(Format().justification), NonverbalWEHandle);
}

void ContentRect(Rect* content) {
    *content = Rect{};
    if (gNonverbalWindowState.opened.window)
        GetPortBounds(GetWindowPort(gNonverbalWindowState.opened.window), content);
}

// The window's place, of the same size, at the top of the operator's screen below the menus' own window
// when that stands there, across the middle.
Rect OnOperatorScreen(WindowPtr window, const Rect& place, GDHandle screen) {
    const Rect usable = GetAvailableBounds(screen);
    SInt16 top = SInt16(usable.top + GetWindowFrameMargins(window).top);
    Rect menus{}, common{};
    if (GetMenuBarOwnWindowFrame(&menus) && SectRect(&menus, &usable, &common))
        top = SInt16(std::max<int>(top, menus.bottom + GetWindowFrameMargins(window).top));
    const SInt16 width = std::min<SInt16>(RectWidth(place), RectWidth(usable));
    const SInt16 left = SInt16(usable.left + (RectWidth(usable) - width) / 2);
    return Rect{top, left, SInt16(top + RectHeight(place)), SInt16(left + width)};
}

// The line being read during a show, on the screen: the band two lines high about the cue's row; empty while
// the text is edited.
void CueLineOnScreen(const Rect& prompter, int* from, int* to) {
    *from = *to = 0;
    if (!gShow.mode || !ScrollWindow()) return;
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    const bool flipped = GetPref(gThePreferences, kPrefFlip) != 0;
    const int cue = content.top + (flipped ? gScrollTextRect.bottom - GetCueScrollRectPosition()
                                           : gScrollTextRect.top + GetCueScrollRectPosition());
    const int line = std::max<int>(gScrollPixelSpace, 1);
    *from = std::max<int>(prompter.top, cue - line);
    *to = std::min<int>(prompter.bottom, cue + line);
}

// The top of the cues' content at their display place: over the prompter's top edge (its bottom edge when the
// output is flipped), or over the other edge where the first would cover the line being read and the other
// does not.
SInt16 DisplayTop(const Rect& prompter, const Rect& frame, SInt32 height, bool flipped) {
    const SInt16 atTop = SInt16(prompter.top + frame.top);
    const SInt16 atBottom = SInt16(prompter.bottom - frame.bottom - height);
    int from = 0, to = 0;
    CueLineOnScreen(prompter, &from, &to);
    const auto covers = [&](SInt16 top) {
        return to > from && top - frame.top < to && top + height + frame.bottom > from;
    };
    const SInt16 first = flipped ? atBottom : atTop, other = flipped ? atTop : atBottom;
    return covers(first) && !covers(other) ? other : first;
}

} // namespace

void PrompterSide::OpenNonverbalWindow() {
    if (gNonverbalWindowState.opened.window) return;
    WindowPtr window = GetNewCWindow(kNonverbalWindowID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kNonverbalWindowReference);
    Rect place = GetWindowPlace(gPositionPreferences, kPlaceNonverbal);
    if (EmptyRect(&place) || !IsRectWithinADeviceRect(&place)) {
        // Below the menu bar, in the middle, clear of the toolbar and the bookmark list at the left.
        const Rect screen = GetAvailableBounds(GetMainDevice());
        const SInt16 top = DefaultToolWindowTop(window);
        const SInt16 width = std::min<SInt16>(kDefaultWidth, RectWidth(screen));
        const SInt16 left = SInt16(screen.left + (RectWidth(screen) - width) / 2);
        place = Rect{top, left, SInt16(top + kDefaultHeight), SInt16(left + width)};
        MarkPlacesChanged();
    }
    // While the script scrolls full screen the window does not cover the talent's lines until it is moved to
    // its display place. With a monitor left free for the operator it opens there, in sight as the other
    // tool windows are: the cues are typed into it there, and the keys pressed in the prompter still pace
    // the show. With no monitor free it stays hidden and the cues are typed unseen.
    const Rect prompter = GetWindowPlace(gPositionPreferences, kPlacePrompter);
    const bool fullScreen = GetPref(gThePreferences, kPrefFullScreen) != 0;
    Rect common{};
    bool unseen = gShow.mode && fullScreen &&
                  (SectRect(&place, &prompter, &common) ||
                   (gShow.fullScreen && SectRect(&place, &gShow.fullScreenCovers, &common)));
    if (GDHandle free = unseen && gShow.fullScreen ? OperatorScreen(gShow.fullScreenCovers) : nullptr) {
        place = OnOperatorScreen(window, place, free);
        unseen = false;
    }
    place = PlaceWindowInsideScreens(window, place);
    gNonverbalWindowState.opened.window = window;
    gNonverbalWindowState.opened.device = GetMaxDevice(&place);
    gNonverbalWindowState.port = GetWindowPort(window);
    {
        InPort port(gNonverbalWindowState.port);
        const RGBColor back = Format().backColor;
        RGBBackColor(&back);
        CreateNonverbalTextBox();
        if (NonverbalWEHandle) {
            WESetSelection(0, 0, 0, NonverbalWEHandle);
            ApplyFormatToAll();
            WESetSelection(0, 0, 0, NonverbalWEHandle);
            ApplyAlignment();
        }
    }
    InstallWindowHandlers(window);
    // Over the prompter's window it shows, placed clear of the talent's lines as every tool window is, so
    // that the keys it takes are seen going there.
    if (!unseen) ShowWindow(window);
    gNonverbalWindowState.hasntMoved = true;
}

bool NonverbalWindowAtDisplayPlace() {
    return !gNonverbalWindowState.hasntMoved;
}

void CloseNonverbalWindow() {
    if (!gNonverbalWindowState.opened.window) return;
    if (NonverbalWEHandle) WEDispose(NonverbalWEHandle);
    NonverbalWEHandle = nullptr;
    DestroyOffscreenNonverbalWindows();
    DisposeWindow(gNonverbalWindowState.opened.window);
    gNonverbalWindowState.opened.window = nullptr;
    gNonverbalWindowState.port = nullptr;
    gNonverbalWindowState.opened.device = nullptr;
    if (ScrollWindow()) SetPort(GetWindowPort(ScrollWindow()));
}

bool CreateNonverbalTextBox() {
    if (!gNonverbalWindowState.opened.window) return true;
    if (NonverbalWEHandle) WEDispose(NonverbalWEHandle);
    NonverbalWEHandle = nullptr;
    ContentRect(&gNonverbalWindowState.boxRect);
    // The worlds are made again at the new size before the port the text draws in is chosen.
    if (gOffscreenNonverbalWindow) CreateOffscreenNonverbalWindows();
    InPort port(gNonverbalWindowState.port);
    const TextFormatBlock format = Format();
    TextFont(format.font);
    TextFace(format.face);
    TextSize(format.size);
    RGBForeColor(&format.textColor);
    LongRect box;
    WERectToLongRect(&gNonverbalWindowState.boxRect, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) == noErr && we) {
        NonverbalWEHandle = we;
        WECalText(we);
        WEFeatureFlag(weFAutoScroll, 0, we);
    }
    return true;
}

bool PutNonverbalTextInBox() {
    if (!NonverbalWEHandle) return false;
    InPort port(gNonverbalWindowState.port);
    {
        ClippedAway clip;
        // The whole of the old text goes, however long it was.
        WESetSelection(0, WEGetTextLength(NonverbalWEHandle), 0, NonverbalWEHandle);
        WEDelete(NonverbalWEHandle);
        if (myNonverbalText && GetHandleSize(myNonverbalText) > 0) {
            const SInt8 state = HGetState(myNonverbalText);
            HLock(myNonverbalText);
            WEInsert(*myNonverbalText, GetHandleSize(myNonverbalText), nullptr, nullptr, NonverbalWEHandle,
                     0);
            HSetState(myNonverbalText, state);
        }
        SetNonverbalSpacing();
        ApplyFormatToAll();
        WESetSelection(0, 0, 0, NonverbalWEHandle);
        ApplyAlignment();
        WECalText(NonverbalWEHandle);
    }
    UpdateNonverbalWindow();
    return true;
}

void PrompterSide::GetNonverbalText() {
    if (myNonverbalText) DisposeHandle(myNonverbalText);
    myNonverbalText = nullptr;
    if (gNonverbalWordLineArray) DisposeHandle(gNonverbalWordLineArray);
    gNonverbalWordLineArray = nullptr;
    gTotalNonverbalWords = 0;
    if (!NonverbalWEHandle) return;
    Handle text = WEGetText(NonverbalWEHandle);
    if (!text) return;
    Handle copy = text;
    if (HandToHand(&copy) != noErr) return;
    HLock(copy);
    myNonverbalText = copy;
}

void PrompterSide::SetNonverbalSpacing() {
    InPort port(gNonverbalWindowState.port);
    const TextFormatBlock format = Format();
    TextFont(format.font);
    TextFace(format.face);
    TextSize(format.size);
    FontInfo info{};
    GetFontInfo(&info);
    gNonverbalWindowState.singleSpace = SInt16(info.ascent + info.descent + info.leading);
    gNonverbalWindowState.pixelSpace = SInt16(gNonverbalWindowState.singleSpace * format.lineSpacing / 100);
    if (NonverbalWEHandle) WESetSpacing(format.lineSpacing, NonverbalWEHandle);
}

bool PrompterSide::AddNonverbalText(const void* text, SInt32 length) {
    if (!NonverbalWEHandle || !text) return false;
    const auto* bytes = static_cast<const UInt8*>(text);
    if (length == -1) {
        length = bytes[0];
        ++bytes;
    }
    if (length < 0) return false;
    OSErr err = noErr;
    {
        InPort port(gNonverbalWindowState.port);
        ClippedAway clip;
        err = WEInsert(bytes, length, nullptr, nullptr, NonverbalWEHandle, 0);
        if (err == noErr) {
            SetNonverbalSpacing();
            ApplyFormatToAll();
            WECalText(NonverbalWEHandle);
        }
    }
    if (err != noErr) return false;
    UpdateNonverbalWindow();
    GetNonverbalText();
    return true;
}

void TypeIntoNonverbalText(SInt16 key, UInt16 modifiers) {
    if (!NonverbalWEHandle) return;
    {
        InPort port(gNonverbalWindowState.port);
        WEKey(key, modifiers, NonverbalWEHandle);
    }
    // Drawn and shown at once: nothing else redraws this window while the prompter stands still.
    UpdateNonverbalWindow();
}

double GetCurrentNonverbalPos() {
    if (!NonverbalWEHandle) return 0;
    LongRect dest{};
    WEGetDestRect(&dest, NonverbalWEHandle);
    gNonverbalWindowState.currentPos = double(dest.top - gNonverbalWindowState.boxRect.top);
    return gNonverbalWindowState.currentPos;
}

void PrompterSide::NonverbalScrollToCharacter(SInt32 offset) {
    if (offset < 0 || !gNonverbalWindowState.opened.window || !NonverbalWEHandle) return;
    const double position = GetCurrentNonverbalPos();
    InPort port(gNonverbalWindowState.port);
    WEScroll(0, -SInt32(position), NonverbalWEHandle);
    const SInt32 line = WEOffsetToLine(offset, NonverbalWEHandle);
    const SInt32 bottom = WEGetHeight(0, line + 1, NonverbalWEHandle);
    WEScroll(0, gNonverbalWindowState.pixelSpace - bottom, NonverbalWEHandle);
    GetCurrentNonverbalPos();
}

void PrompterSide::UpdateNonverbalWindow() {
    if (!gNonverbalWindowState.opened.window || !NonverbalWEHandle) return;
    {
        InPort port(gNonverbalWindowState.port);
        WEUpdate(nullptr, NonverbalWEHandle);
    }
    if (gOffscreenNonverbalWindow && gOffscreenExtraNonverbalWindow) {
        CopyOffscreentoOffscreen(
            gOffscreenNonverbalWindow, gOffscreenExtraNonverbalWindow, &gNonverbalWindowState.boxRect,
            &gNonverbalWindowState.boxRect, GetPref(gThePreferences, kPrefMirror) != 0,
            GetPref(gThePreferences, kPrefFlip) != 0, GetPref(gThePreferences, kPrefRotation), 0, nullptr, 0,
            nullptr, nullptr, 0, nullptr, nullptr, false, 0);
        InPort port(GetWindowPort(gNonverbalWindowState.opened.window));
        const Rect whole = WorldBounds(gOffscreenExtraNonverbalWindow);
        CopyBitsUnchanged(gOffscreenExtraNonverbalWindow, GetWindowPort(gNonverbalWindowState.opened.window),
                          &whole, &gNonverbalWindowState.boxRect);
        const RGBColor back = Format().backColor;
        RGBBackColor(&back);
    }
    QDFlushPortBuffer(GetWindowPort(gNonverbalWindowState.opened.window), nullptr);
}

void NewNonverbalWindowSize(SInt16) {
    if (!gNonverbalWindowState.opened.window) return;
    InPort port(GetWindowPort(gNonverbalWindowState.opened.window));
    const RGBColor back = Format().backColor;
    RGBBackColor(&back);
    CreateNonverbalTextBox();
    PutNonverbalTextInBox();
}

void MoveNonverbalToDisplayPosition(bool show) {
    if (!gNonverbalWindowState.opened.window) return;
    if (RequiresOffscreens()) CreateOffscreenNonverbalWindows();
    GetNonverbalText();
    SInt32 height = 0;
    if (NonverbalWEHandle) {
        const SInt32 lines = WEOffsetToLine(WEGetTextLength(NonverbalWEHandle), NonverbalWEHandle) + 1;
        height = WEGetTextLength(NonverbalWEHandle) > 0 ? WEGetHeight(0, lines, NonverbalWEHandle) : 0;
    }
    // The prompter's text as it stands now, below its menu bar; the place kept for its window serves only
    // while it has none.
    Rect prompter = GetWindowPlace(gPositionPreferences, kPlacePrompter);
    if (ScrollWindow()) GetWindowBounds(ScrollWindow(), kWindowContentRgn, &prompter);
    // Full screen, the prompter stands over the screen it covers, not at the place kept for its window
    // (which may be on the operator's monitor): the cues go up where the talent reads.
    if (Rect common{}; gShow.fullScreen && ScrollWindow() && !EmptyRect(&gShow.fullScreenCovers)) {
        if (SectRect(&prompter, &gShow.fullScreenCovers, &common)) prompter = common;
    }
    // The whole window, its title bar too, stands over the prompter's text: the prompter's menu bar above it
    // stays clear for the operator.
    const Rect frame = GetWindowFrameMargins(gNonverbalWindowState.opened.window);
    const bool flipped = gOffscreenScrollWindow && GetPref(gThePreferences, kPrefFlip);
    const SInt16 top = DisplayTop(prompter, frame, height, flipped);
    const Rect moved = GetWindowPlace(gPositionPreferences, kPlaceNonverbalMoved);
    const SInt16 width = RectHeight(moved) != 0
                             ? RectWidth(moved)
                             : SInt16(std::max(RectWidth(prompter) - frame.left - frame.right, 1));
    // A window cannot be made zero high: with no text it is one pixel high and stays out of sight.
    SizeWindow(gNonverbalWindowState.opened.window, width, SInt16(std::max<SInt32>(height, 1)), false);
    MoveWindow(gNonverbalWindowState.opened.window, SInt16(prompter.left + frame.left), top, false);
    Rect global{};
    GetWindowBounds(gNonverbalWindowState.opened.window, kWindowContentRgn, &global);
    gNonverbalWindowState.opened.device = GetMaxDevice(&global);
    {
        InPort port(GetWindowPort(gNonverbalWindowState.opened.window));
        Rect content{};
        ContentRect(&content);
        ClipRect(&content);
        EraseRect(&content);
        InvalWindowRect(gNonverbalWindowState.opened.window, &content);
    }
    NewNonverbalWindowSize(0);
    if (height == 0)
        HideWindow(gNonverbalWindowState.opened.window);
    else if (show)
        ShowWindow(gNonverbalWindowState.opened.window);
    gWaitingForUpdate = true;
    gNonverbalWindowState.hasntMoved = false;
}

void PrompterSide::SetNonverbalWindowColor(const RGBColor* colour) {
    if (!gNonverbalWindowState.opened.window || !colour) return;
    InPort port(GetWindowPort(gNonverbalWindowState.opened.window));
    RGBBackColor(colour);
    Rect content{};
    ContentRect(&content);
    InvalWindowRect(gNonverbalWindowState.opened.window, &content);
    UpdateNonverbalWindow();
}

void CreateOffscreenNonverbalWindows() {
    DestroyOffscreenNonverbalWindows();
    if (!gNonverbalWindowState.opened.window) return;
    Rect box{};
    ContentRect(&box);
    gOffscreenNonverbalWindow = NewWorld(box);
    if (!gOffscreenNonverbalWindow) return;
    gOffscreenExtraNonverbalWindow = NewWorld(box);
    if (!gOffscreenExtraNonverbalWindow) {
        DisposeWorld(&gOffscreenNonverbalWindow);
        return;
    }
    gNonverbalWindowState.port = gOffscreenNonverbalWindow;
    InPort port(gNonverbalWindowState.port);
    const RGBColor back = Format().backColor;
    RGBBackColor(&back);
    EraseRect(&box);
}

void DestroyOffscreenNonverbalWindows() {
    DisposeWorld(&gOffscreenNonverbalWindow);
    DisposeWorld(&gOffscreenExtraNonverbalWindow);
    gNonverbalWindowState.port =
        gNonverbalWindowState.opened.window ? GetWindowPort(gNonverbalWindowState.opened.window) : nullptr;
}

void CheckNonverbalOffscreenSizes() {
    if (gOffscreenNonverbalWindow) CreateOffscreenNonverbalWindows();
}
