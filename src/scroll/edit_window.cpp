// The edit window: the script edited in its own window beside the prompter, optionally breaking its
// lines where the prompter does, with the offsets of its text mapped to the script's.
#include "scroll/edit_window.h"

#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_window_spots.h"
#include "scroll/window_settings.h"
#include "session/mode_settings.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "session/text_scroll_bars.h"
#include "textengine/text_engine.h"

namespace {

constexpr SInt16 kEditTextLeftInset = 2;
constexpr SInt16 kBarWidth = 15;
// The least the edit window is made when it gives way to the prompter's lines (height v, width h).
constexpr Point kLeastEditSize{200, 320};
// How long a control-click waits for the mouse to move before it counts as a click.
constexpr UInt32 kDragWaitTicks = 60;
enum : SInt16 {
    kUpArrowPart = 20,
    kDownArrowPart = 21,
    kPageUpPart = 22,
    kPageDownPart = 23,
    kThumbPart = 129
};

Rect DefaultEditPlace() {
    Rect r = GetDeviceBounds(GetMainDevice());
    r.left = SInt16(r.left + 10);
    r.right = SInt16(r.right - 115);
    r.top = SInt16(r.top + GetMenuBarHeight() + 32);
    r.bottom = SInt16(r.bottom - 94);
    return r;
}

TextFormatBlock EditFormat() {
    return GetPref(gThePreferences, kPrefEditFormat);
}

} // namespace

const TextWindowKind kEditKind{kEditWindowID, kEditWindowReference,
                               kPlaceEdit,    DefaultEditPlace,
                               EditFormat,    kEditTextLeftInset,
                               true,          true,
                               false,         true,
                               true,          false};

namespace {

bool BreaksLikePrompter() {
    return GetPref(gThePreferences, kPrefEditFollowsPrompterLines) != 0;
}

SInt16 BarPart(const TextWindow& tw, const Rect& bar, Point point) {
    if (point.v < bar.top + kBarWidth) return kUpArrowPart;
    if (point.v >= bar.bottom - kBarWidth) return kDownArrowPart;
    const Rect& thumb = tw.barControl.thumb;
    if (!EmptyRect(&thumb) && point.v < thumb.top) return kPageUpPart;
    if (!EmptyRect(&thumb) && point.v >= thumb.bottom) return kPageDownPart;
    return kThumbPart;
}

} // namespace

// A click in a text window's scroll bar: the thumb follows the mouse, the arrows and the track step while
// the button is held, faster the longer it is.
void TextWindowBarClick(TextWindow& tw, Point point, ScrollBarGlue glue) {
    const Rect bar = TextWindowScrollBarRect(tw);
    const SInt16 part = BarPart(tw, bar, point);
    if (part == kThumbPart) {
        ScrollLiveScroll(&tw.bar, &bar, point.v, glue);
        DrawTextWindowScrollBar(tw);
        return;
    }
    do
        MyLiveScrollProc(tw.kind->reference, part);
    while (StillDown());
}

// However it is opened (the preferences, the menus, the shortcut, a macro or start-up), a window opened anew
// shows the script at once: its text view is the script's second view from the start, so that typing there
// lands where its caret stands and Undo gives back the script, never the view's own few letters. Opened
// during a show, it shows the line the talent reads, at the cue, rather than the script's top.
void OpenTextEditWindow() {
    const bool opening = !gEditWindowState.opened.window;
    if (!OpenTextWindow(gEditWindowState.view)) return;
    if (opening) {
        KeepEditWindowBesidePrompter();
        PutEditTextInBox();
        KeepEditWindowBesideFullScreen();
        if (gShow.mode != kScrollOff && ScrollWEHandle)
            EditScrollToCharacter(SetRealEditPosition(GetScrollCuePositionCharacter(nullptr)));
    }
    CreateWindowName(1);
}

namespace {

Rect FrameOf(WindowPtr window) {
    Rect frame{};
    GetWindowBounds(window, kWindowStructureRgn, &frame);
    return frame;
}

// The content rectangle of a window whose frame would be `frame`.
Rect ContentFor(WindowPtr window, const Rect& frame) {
    const Rect m = GetWindowFrameMargins(window);
    return Rect{SInt16(frame.top + m.top), SInt16(frame.left + m.left), SInt16(frame.bottom - m.bottom),
                SInt16(frame.right - m.right)};
}

// The edit window closed: the prompter narrowed for it, and standing there still, takes its place back.
// Full screen for the moment (leaving edit mode around the close starts a show), it comes back out of full
// screen at that place.
void GiveBackPrompterWidth() {
    const Rect before = gPlaceBeforeSharing, sharing = gPlaceSharing;
    gPlaceBeforeSharing = gPlaceSharing = Rect{};
    if (!ScrollWindow() || EmptyRect(&before)) return;
    if (gShow.fullScreen) {
        if (RectWidth(gShow.placeBeforeFullScreen) != RectWidth(sharing)) return;
        SetShowPlaceBeforeFullScreen(before);
        SetWindowPlace(gPositionPreferences, kPlacePrompter, before);
        MarkPlacesChanged();
        return;
    }
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    if (RectWidth(content) != RectWidth(sharing)) return;
    gUpdateWindowBounds = 90;
    const Rect placed = PlaceWindowInsideScreens(ScrollWindow(), before);
    SetWindowPlace(gPositionPreferences, kPlacePrompter, placed);
    // Out of full screen the prompter comes back here, not to the narrowed place it stood at before.
    SetShowPlaceBeforeFullScreen(placed);
    MarkPlacesChanged();
    NewScrollWindowSize(RectWidth(placed), RectHeight(placed));
}

} // namespace

// Out of a show, on a single screen, with the prompter in its window, an edit window opened over the
// prompter's lines goes beside them: where the screen has room at its size or a little smaller, else the two
// share the screen side by side, the prompter narrowed to make room. Both keep their new places, so the next
// start opens them so.
void KeepEditWindowBesidePrompter() {
    if (!gEditWindowState.opened.window || !ScrollWindow() || gShow.fullScreen || gShow.mode != kScrollOff ||
        !IsWindowVisible(ScrollWindow()))
        return;
    const Rect prompter = FrameOf(ScrollWindow()), edit = FrameOf(gEditWindowState.opened.window);
    Rect common{};
    if (!SectRect(&prompter, &edit, &common)) return;
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    // With another screen free for the operator, the window stays where the operator puts it there.
    GDHandle device = GetMaxDevice(&content);
    if (!device || OperatorScreen(GetDeviceBounds(device))) return;
    const Rect area = GetAvailableBounds(device);
    const SideBySide shared = ShareAreaWithPrompter(prompter, edit, area, kLeastEditSize);
    if (!EqualRect(&shared.prompter, &prompter)) {
        gUpdateWindowBounds = 90;
        const Rect placed =
            PlaceWindowInsideScreens(ScrollWindow(), ContentFor(ScrollWindow(), shared.prompter));
        SetWindowPlace(gPositionPreferences, kPlacePrompter, placed);
        SetShowPlaceBeforeFullScreen(placed);
        NewScrollWindowSize(RectWidth(placed), RectHeight(placed));
        gPlaceBeforeSharing = content;
        gPlaceSharing = placed;
    }
    if (!EqualRect(&shared.view, &edit)) {
        const Rect placed = PlaceWindowInsideScreens(gEditWindowState.opened.window,
                                                     ContentFor(gEditWindowState.opened.window, shared.view));
        SetWindowPlace(gPositionPreferences, kPlaceEdit, placed);
        gEditWindowState.opened.device = GetMaxDevice(&placed);
        NewEditWindowSize(RectWidth(placed), RectHeight(placed));
    }
    MarkPlacesChanged();
}

// The prompter covering the talent's screen keeps it whole: an edit window standing on that screen moves to
// the operator's, at the same place there (fitted to it), beside the prompter rather than over its lines.
// With no screen left free it stays where it is.
void KeepEditWindowBesideFullScreen() {
    if (!gEditWindowState.opened.window || !gShow.fullScreen) return;
    Rect frame{}, overlap{};
    GetWindowBounds(gEditWindowState.opened.window, kWindowStructureRgn, &frame);
    if (!SectRect(&frame, &gShow.fullScreenCovers, &overlap)) return;
    GDHandle screen = OperatorScreen(gShow.fullScreenCovers);
    if (!screen) return;
    Rect content{};
    GetWindowBounds(gEditWindowState.opened.window, kWindowContentRgn, &content);
    const Rect to = GetAvailableBounds(screen);
    OffsetRect(&content, SInt16(to.left - gShow.fullScreenCovers.left),
               SInt16(to.top - gShow.fullScreenCovers.top));
    const Rect placed = PlaceWindowInsideScreens(gEditWindowState.opened.window, content);
    gEditWindowState.opened.device = GetMaxDevice(&placed);
}

void CloseEditWindow(SInt16 flag) {
    if (!gEditWindowState.opened.window) return;
    if (gTextHasChanged) GetNewText(0);
    CloseTextWindow(gEditWindowState.view, flag != 0);
    // However it closes (its close box, the key, the menu, the Preferences, a macro's save point), the
    // prompter narrowed to stand beside it takes back the width it gave up.
    if (!gQuitting) GiveBackPrompterWidth();
}

bool PutEditTextInBox() {
    return FillTextWindow(gEditWindowState.view, BreaksLikePrompter()) && (UpdateEditWindow(), true);
}

void UpdateEditWindow() {
    UpdateTextWindow(gEditWindowState.view);
}

void NewEditWindowSize(SInt16, SInt16) {
    NewTextWindowSize(gEditWindowState.view);
}

void SetEditWindowTextRect() {
    SetTextWindowTextRect(gEditWindowState.view);
}

void PrompterSide::SetEditSpacing() {
    SetTextWindowSpacing(gEditWindowState.view);
}

void PrompterSide::EditRecalText() {
    TextWindowRecalText(gEditWindowState.view);
}

void PrompterSide::SetEditWindowScrolls() {
    SetTextWindowScrolls(gEditWindowState.view);
}

void PrompterSide::GetCurrentEditPos() {
    GetTextWindowPos(gEditWindowState.view, true);
    DrawTextWindowScrollBar(gEditWindowState.view);
}

void EditScrollThisMuch(SInt32 pixels) {
    TextWindowScrollThisMuch(gEditWindowState.view, pixels, true);
    if (GetPref(gThePreferences, kPrefPrompterFollowsEdit)) SyncScrollToEdit();
}

void EditScrollToCharacter(SInt32 offset) {
    TextWindowScrollToCharacter(gEditWindowState.view, offset, 0, true);
}

void VEditScrollGlue(SInt16 newValue, SInt16 oldValue) {
    if (newValue == oldValue || !EditWEHandle) return;
    const SInt32 change = SInt32((SInt32(newValue) - oldValue) * gEditWindowState.view.divisor);
    TextWindowScrollThisMuch(gEditWindowState.view, -change, false);
    if (GetPref(gThePreferences, kPrefPrompterFollowsEdit)) SyncScrollToEdit();
}

SInt32 GetEditZeroPositionCharacter() {
    return TextWindowZeroPositionCharacter(gEditWindowState.view);
}

SInt32 GetEditMiddleofScreenCharacter(SInt16 v) {
    return TextWindowMiddleCharacter(gEditWindowState.view, v);
}

void SaveEditPositionandReset() {
    SaveTextWindowPositionAndReset(gEditWindowState.view);
}

void RestoreEditPosition() {
    RestoreTextWindowPosition(gEditWindowState.view);
}

// The edit window's offsets are mapped to the script's before the prompter is moved: the prompter does
// not hold the added returns.
void SyncScrollToEdit() {
    if (!EditWEHandle || !ScrollWEHandle) return;
    ScrollScrollToCharacter(GetRealEditPosition(GetEditZeroPositionCharacter()), 1);
}

void PrompterSide::SetEditWindowBackColor(const RGBColor& color) {
    if (!gEditWindowState.opened.window) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gEditWindowState.opened.window));
    RGBBackColor(&color);
    Rect bounds;
    GetPortBounds(GetWindowPort(gEditWindowState.opened.window), &bounds);
    EraseRect(&bounds);
    SetPort(saved);
    UpdateEditWindow();
}

bool DragEditRect(SInt16 startV, bool waitFirst) {
    if (!EditWEHandle || !gEditWindowState.opened.window) return false;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gEditWindowState.opened.window));
    SInt16 lastV = startV;
    Point mouse{};
    if (waitFirst) {
        // A press held still for a second, or let go, is a click and not a drag.
        GetMouse(&mouse);
        const Point start = mouse;
        const UInt32 until = TickCount() + kDragWaitTicks;
        for (;;) {
            if (!StillDown()) {
                geeMouseIsDown = false;
                SetPort(saved);
                return false;
            }
            GetMouse(&mouse);
            if (mouse.v != start.v || mouse.h != start.h) break;
            if (TickCount() >= until) {
                SetPort(saved);
                return false;
            }
        }
        EditScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    // The text follows the mouse: dragged down, it moves towards its start.
    while (StillDown()) {
        GetMouse(&mouse);
        if (mouse.v == lastV) continue;
        EditScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    SetPort(saved);
    return true;
}

void EditWindowClick(Point point, UInt16 modifiers, bool secondary) {
    if (!gEditWindowState.opened.window) return;
    Rect bounds;
    GetPortBounds(GetWindowPort(gEditWindowState.opened.window), &bounds);
    if (point.h >= bounds.right - kBarWidth) {
        if (point.v < bounds.bottom - kBarWidth)
            TextWindowBarClick(gEditWindowState.view, point, VEditScrollGlue);
        return;
    }
    if (!EditWEHandle || !PtInRect(point, &gEditWindowState.view.textRect)) return;
    const bool contextClick = secondary || (modifiers & controlKey) != 0;
    if (contextClick && GetPref(gThePreferences, kPrefAllowHandTool) != 0) {
        if (DragEditRect(point.v, true)) return;
        if (gEditOn)
            DoTextPopup(point, SInt16(modifiers), TickCount(), gEditWindowState.opened.window,
                        geeMouseIsDown);
        else
            DragEditRect(point.v, false);
        return;
    }
    if (contextClick && gEditOn)
        return DoTextPopup(point, SInt16(modifiers), TickCount(), gEditWindowState.opened.window,
                           geeMouseIsDown);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gEditWindowState.opened.window));
    if (!gEditOn) {
        SetAutoScroll(EditWEHandle, 1);
        WEActivate(EditWEHandle);
    }
    // The text engine tracks the press: a caret, a word or a line by the click count, extended by the drag,
    // or the selection dragged elsewhere.
    WEClick(point, modifiers, TickCount(), EditWEHandle);
    SetPort(saved);
    EditRecalText();
    SetEditWindowScrolls();
    GetCurrentEditPos();
    if (GetPref(gThePreferences, kPrefPrompterFollowsEdit)) SyncScrollToEdit();
    geeMouseIsDown = false;
    if (!gEditOn) {
        SetAutoScroll(EditWEHandle, 0);
        WEDeactivate(EditWEHandle);
    }
}

SInt32 PrompterSide::GetRealEditPosition(SInt32 offset) {
    return ViewToScriptOffset(gEditWindowState.view.fakes, offset);
}

SInt32 PrompterSide::SetRealEditPosition(SInt32 offset) {
    return ScriptToViewOffset(gEditWindowState.view.fakes, offset);
}

// Callers adjust before or after the script itself is brought up to date, so its length is no bound here;
// KeepFakeReturnsInStep checks the list against both texts once the edit is done.
void AdjustFakeReturns(SInt32 offset, SInt32 delta) {
    ShiftFakeReturns(gEditWindowState.view.fakes, offset, delta, 0x7FFFFFFF);
}

void ToggleEditWindowShortcut() {
    if (GetPref(gThePreferences, kPrefSeparateEditWindow) == 0 || !gEditWindowState.opened.window) {
        ChangePref(kPrefSeparateEditWindow, 1);
        OpenTextEditWindow();
        if (gEditOn && EditWEHandle) SetAutoScroll(EditWEHandle, 1);
        GiveKeysTo(kEditWindowReference);
        return;
    }
    // The key acts on the window as the operator sees it: one left behind the prompter or another window
    // comes to the front with the keys, and only the window in front closes.
    if (!IsWindowVisible(gEditWindowState.opened.window) ||
        FrontNonFloatingWindow() != gEditWindowState.opened.window) {
        const bool shown = IsWindowVisible(gEditWindowState.opened.window);
        ShowWindow(gEditWindowState.opened.window);
        SelectWindow(gEditWindowState.opened.window);
        // During a show, one brought forward from behind the prompter is placed as one just opened: clear
        // of the talent's lines. (One shown just now is placed by the step that shows it.)
        if (shown && gShow.mode != kScrollOff && gWindowPlacer) {
            const WindowReference reference = kEditWindowReference;
            gWindowPlacer(&reference, 1);
        }
        GiveKeysTo(kEditWindowReference);
        return;
    }
    if (gShow.mode != kScrollOff) return CloseSeparateEditWindow();
    // Editing goes on in the prompter: edit mode is left and entered again around the close, and a
    // full-screen prompter comes back to its window first.
    const bool editing = gEditOn != 0;
    if (editing) StopEdit();
    ChangePref(kPrefSeparateEditWindow, 0);
    CloseEditWindow(0);
    // Out of full screen, the full-screen setting kept: the next show fills the screen again.
    if (gShow.fullScreen) SetScrollWindowToNormal();
    if (ScrollWindow()) {
        ShowWindow(ScrollWindow());
        SelectHideOtherWindow(ScrollWindow());
    }
    if (editing) StartEdit();
    if (gEditOn && ScrollWEHandle) SetAutoScroll(ScrollWEHandle, 1);
}

void CloseSeparateEditWindow() {
    // On air the window only goes: the show goes on in the prompter as it was, full screen or not, its text
    // still editable when it was.
    if (gShow.mode != kScrollOff) {
        ChangePref(kPrefSeparateEditWindow, 0);
        CloseEditWindow(0);
        if (ScrollWindow()) SelectHideOtherWindow(ScrollWindow());
        return;
    }
    const bool editing = gEditOn != 0;
    if (editing) StopEdit();
    ChangePref(kPrefSeparateEditWindow, 0);
    CloseEditWindow(0);
    SetScrollWindowToNormal();
    if (ScrollWindow()) SelectHideOtherWindow(ScrollWindow());
    if (editing) StartEdit();
}
