// What follows a new size of the prompter window: the worlds, the mirrored rectangles and the text box;
// and the size stored with a document brought back onto a screen.
#include "scroll/prompter_window.h"

#include "foundation/rect_fitting.h"
#include "foundation/window_placement.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/edit_window.h"
#include "scroll/info_strip.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/window_settings.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

namespace {

// What a show keeps across a new layout of its text: the character at the reading position (unless the text
// stands at its start), and in the finish-time pacing the ticks left to the end at the pace it was set to
// (not the average of the steps taken, which is stale before the text has moved).
struct ShowPlace {
    SInt32 readCharacter = -1;
    double ticksLeft = 0;
};

double TravelLeft() {
    return GetPref(gThePreferences, kPrefScrollDirection) >= 1 ? gScrollCurrentPos + gScrollExtraHeight
                                                               : -gScrollCurrentPos;
}

ShowPlace NoteShowPlace() {
    ShowPlace place;
    if (!ScrollWEHandle) return place;
    // Noted where the layout brings it back to: the cue when positions are measured from it, else the top.
    // The character under a marker shown for positions measured from the top would come back at the top,
    // and the text would jump on by the marker's distance at every new layout.
    if (gScrollCurrentPos < 0) place.readCharacter = GetScrollReadPositionCharacter();
    // Before the text has moved, the pace worked out for the new layout from the whole finish time is right.
    if (gShow.mode != kScrollOff && GetPref(gThePreferences, kPrefPacingMode) == kPaceFinishTime &&
        gTicksTextMoved > 0 && gScrollDistance > 0)
        place.ticksLeft = TravelLeft() / gScrollDistance;
    return place;
}

// The line that stood at the reading position comes back to it, and the finish-time pace is set so that what
// is left of the text, however long it is now, takes the time that was left.
void KeepShowPlace(const ShowPlace& place) {
    if (!ScrollWEHandle) return;
    // The way to the character is measured from the one read now: a place the old layout reached past
    // the end of the new one (narrow lines made the text taller) is brought to that end first, or the
    // measure starts from the last character and the text lands further on than it was.
    if (place.readCharacter >= 0 && gScrollCurrentPos < -gScrollExtraHeight)
        ScrollScrollThisMuch(-(gScrollCurrentPos + gScrollExtraHeight), 0);
    if (place.readCharacter >= 0) ScrollScrollToCharacter(place.readCharacter, 0);
    if (place.ticksLeft <= 0) return;
    gFinishPaceScale = 1.0;
    CalculateScrollDistance();
    const double whole = gScrollDistance, wanted = TravelLeft() / place.ticksLeft;
    if (whole > 0 && wanted > 0) {
        gFinishPaceScale = wanted / whole;
        CalculateScrollDistance();
    }
}

} // namespace

void PrompterSide::ShortNewScrollWindowSize(SInt16, SInt16) {
    if (!ScrollWindow()) return;
    const ShowPlace place = NoteShowPlace();
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(ScrollWindow()));
    Rect laidOut{};
    GetPortBounds(GetWindowPort(ScrollWindow()), &laidOut);
    gPrompterLaidOutSize = Point{RectHeight(laidOut), RectWidth(laidOut)};
    PlaceScrollVerticalScrollRect();
    if (gShow.mode && RequiresOffscreens()) {
        if (gOffscreenScrollWindow)
            CheckOffscreenSizes(&gScrollTextRect, &gPictureRect);
        else
            CreateOffscreenWindows();
        FlipScreenRects(1);
    }
    if (myScrollWindowAlias) SetPort(myScrollWindowAlias);
    gCueSpotChanged = true;
    if (!GetPref(gThePreferences, kPrefScrollInCapitals) && !gScrollingInAllCAPS) {
        MoveScrollTextBox();
    } else {
        CreateScrollTextBox();
        PutScrollTextInBox(true);
    }
    MeasureScriptText();
    KeepShowPlace(place);
    SetPort(saved);
    if (gEditWindowState.opened.window && GetPref(gThePreferences, kPrefEditFollowsPrompterLines))
        SetEditWindowTextRect();
    // A move of one pixel there and back makes the text engine draw the whole text again.
    const SInt32 first = gScrollCurrentPos == 0 ? 1 : -1;
    ScrollScrollThisMuch(first, 0);
    ScrollScrollThisMuch(-first, 0);
}

void PrompterSide::NewScrollWindowSize(SInt16 width, SInt16 height) {
    if (gShow.mode) FlipScreenRects(0);
    ShortNewScrollWindowSize(width, height);
}

namespace {

void RebuildAtCurrentSize() {
    const Rect content = GetScrollWindowContent();
    NewScrollWindowSize(RectWidth(content), RectHeight(content));
}

} // namespace

void PrompterSide::SetScrollWindowBackColor() {
    if (!ScrollWindow()) return;
    const Rect content = GetScrollWindowContent();
    InvalWindowRect(ScrollWindow(), &content);
    RebuildAtCurrentSize();
    UpdateScrollWindow();
}

void PrompterSide::SetPrompterMediaPicture(const Rect& natural) {
    const Rect size = EmptyRect(&natural) ? Rect{} : Rect{0, 0, RectHeight(natural), RectWidth(natural)};
    if (EqualRect(&size, &gMediaPictureSize)) return;
    gMediaPictureSize = size;
    if (!ScrollWindow()) return;
    const Rect content = GetScrollWindowContent();
    InvalWindowRect(ScrollWindow(), &content);
    RebuildAtCurrentSize();
}

void PrompterSide::ResetScreenIfScrolling() {
    if (!gShow.mode || !ScrollWindow()) return;
    FlipScreenRects(0);
    RebuildAtCurrentSize();
}

SInt16 RestoreScrollWindowSize(SInt16 width, SInt16 height, bool fit) {
    if (!ScrollWindow() || width <= 0 || height <= 0) return 0;
    gUpdateWindowBounds = 90;
    SizeWindow(ScrollWindow(), width, height, false);
    Rect structure{};
    GetWindowBounds(ScrollWindow(), kWindowStructureRgn, &structure);
    const GDHandle device = GetMaxDevice(&structure);
    const bool onMain = device == GetMainDevice();
    const SInt16 lowestTop = SInt16(GetMenuBarHeight() + 20);
    Rect r{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &r);
    if (onMain && structure.top < lowestTop) OffsetRect(&r, 0, SInt16(lowestTop - structure.top));
    const Rect d = GetDeviceBounds(device);
    if (r.right > d.right) OffsetRect(&r, SInt16(d.right - r.right), 0);
    if (r.left < d.left) OffsetRect(&r, SInt16(d.left - r.left), 0);
    if (r.bottom > d.bottom) OffsetRect(&r, 0, SInt16(d.bottom - r.bottom));
    if (r.top < d.top) OffsetRect(&r, 0, SInt16(d.top - r.top));
    if (onMain && r.top < lowestTop) OffsetRect(&r, 0, SInt16(lowestTop - r.top));
    const bool fullScreen = GetPref(gThePreferences, kPrefFullScreen) != 0;
    const bool screenSized = width == RectWidth(d) && height == RectHeight(d);
    SInt16 kept = 1;
    if (!(fullScreen && screenSized) && fit && (r.right > d.right || r.bottom > d.bottom)) {
        Rect frame = d;
        if (onMain && !fullScreen) frame.bottom = SInt16(frame.bottom - lowestTop);
        r = Rect{0, 0, height, width};
        FitRectToRect(&r, &frame, 0, kFitTopLeft);
        kept = 0;
    }
    SizeWindow(ScrollWindow(), RectWidth(r), RectHeight(r), true);
    MoveWindow(ScrollWindow(), r.left, r.top, false);
    SetWindowPlace(gPositionPreferences, kPlacePrompter, r);
    MarkPlacesChanged();
    NewScrollWindowSize(RectWidth(r), RectHeight(r));
    return kept;
}
