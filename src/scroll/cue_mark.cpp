// Drawing the cue marker: the icon (or the arrow) drawn upright in a small world, turned and mirrored as
// the output is, and copied to its spot in the cue column, over the background while scrolling.
#include "foundation/rect_fitting.h"
#include "scroll/cue_marker.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_rotation.h"
#include "foundation/world_making.h"
#include "prefs/prefs_fields.h"
#include "scroll/background_picture.h"
#include "scroll/cue_worlds.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"

namespace {

// Hands back the slot's world, made anew when the size or depth differs. The slot keeps ownership,
// so callers must not dispose of it, and a reused world still holds the last drawing.
GWorldPtr GetCueWorld(CueWorldSlot slot, const Rect& bounds) {
    CueWorld& w = gCueWorlds[slot];
    const SInt16 depth = WorldDepth();
    const bool same = w.world && w.depth == depth && RectWidth(w.bounds) == RectWidth(bounds) &&
                      RectHeight(w.bounds) == RectHeight(bounds);
    if (same) return w.world;
    if (w.world) DisposeGWorld(w.world);
    // The slot is emptied before the new world is tried, so a failure cannot leave the disposed
    // pointer behind for the next call.
    w = CueWorld{};
    const Rect atOrigin{0, 0, RectHeight(bounds), RectWidth(bounds)};
    if (EmptyRect(&atOrigin) || NewGWorld(&w.world, depth, &atOrigin, nullptr, nullptr, 0) != noErr) {
        w.world = nullptr;
        return nullptr;
    }
    w.bounds = atOrigin;
    w.depth = depth;
    return w.world;
}

void CopyTurned(GWorldPtr source, GWorldPtr destination, const Rect& from, const Rect& to, bool mirror,
                bool flip, SInt16 turn) {
    CopyOffscreentoOffscreen(source, destination, &from, &to, mirror, flip, turn, 0, nullptr, kSourceCopy,
                             nullptr, nullptr, kDestinationCopy, nullptr, nullptr, false, 0);
}

// Three lines that make an arrow pointing right, in r's coordinates.
void DrawCueArrow(const Rect& r) {
    // The tip's offsets are fixed from the top, to suit the 13-row arrow: the lines meet the right
    // edge at 5, 6 and 7.
    MoveTo(r.left, SInt16(r.top + 1));
    LineTo(r.right, SInt16(r.top + 6));
    LineTo(r.left, SInt16(r.bottom - 1));
    MoveTo(r.left, r.top);
    LineTo(r.right, SInt16(r.top + 5));
    MoveTo(r.right, SInt16(r.top + 7));
    LineTo(r.left, r.bottom);
}

} // namespace

void PrompterSide::UpdateCueMark() {
    // Makes GetCueSpotRect work the spot out instead of handing back the stored one. This comes
    // before the test for a hidden marker because the position functions need the spot too.
    gCueSpotChanged = true;
    GetCueSpotRect(&gCueSpot);
    const PrefsRecord& p = gThePreferences;
    if (!GetPref(p, kPrefCueMarkerShown)) return;
    const Rect spot = gCueSpot;
    GrafPtr start;
    GetPort(&start);
    const RGBColor textColor = GetPref(p, kPrefPrompterFormat).textColor;
    const RGBColor backColor = GetPref(p, kPrefPrompterFormat).backColor;
    RGBForeColor(&textColor);
    RGBBackColor(&backColor);
    const bool scrolling = gShow.mode != kScrollOff;
    const bool overBackground = scrolling && GetPref(p, kPrefBackgroundKind) != 0;
    if (!overBackground) EraseRect(&gCueRect);
    if (EmptyRect(&spot)) return;

    const SInt16 rotation = GetPref(p, kPrefRotation);
    const SInt16 turn = scrolling && (rotation == 1 || rotation == -1) ? rotation : 0;
    const bool mirror = scrolling && GetPref(p, kPrefMirror) != 0;
    const bool flip = scrolling && GetPref(p, kPrefFlip) != 0;
    // Turned output swaps the spot's sides: the 16 by 13 arrow has a spot 13 wide and 16 high, and
    // is drawn here at 16 by 13 again.
    const Rect upright = AtOrigin(RotateRect(nullptr, spot, turn, 1));
    const Rect spotAtOrigin = AtOrigin(spot);
    GWorldPtr marker = GetCueWorld(kUpright, upright);
    GWorldPtr output = GetCueWorld(kAsOutput, spotAtOrigin);
    GWorldPtr under = overBackground ? GetCueWorld(kUnderSpot, spotAtOrigin) : nullptr;
    // Leaving here is possible only because the port has not been switched yet.
    if (!marker || !output || (overBackground && !under)) return;

    SetPort(marker);
    RGBBackColor(&backColor);
    if (overBackground) {
        // The marker is drawn over what the screen shows at the spot, so the background remains
        // wherever the icon or arrow paints nothing.
        GrabScreen(start, under, &spot, &spotAtOrigin);
        // Turned output exchanges the mirror and the flip on the way back: this undoes the copy below.
        CopyTurned(under, marker, spotAtOrigin, upright, turn ? flip : mirror, turn ? mirror : flip,
                   SInt16(-turn));
    } else {
        EraseRect(&upright);
    }
    if (gTheCue) {
        PlotCIcon(&upright, gTheCue);
    } else {
        RGBForeColor(&textColor);
        PenNormal();
        DrawCueArrow(upright);
    }
    // Marker and background are turned together, which puts the grabbed background back the way it
    // was on screen.
    CopyTurned(marker, output, upright, spotAtOrigin, mirror, flip, turn);

    SetPort(start);
    CopyBitsUnchanged(output, start, &spotAtOrigin, &spot);
    RGBForeColor(&textColor);
    RGBBackColor(&backColor);
}

void DrawCueMark() {
    if (!ScrollWindow()) return;
    GrafPtr saved;
    GetPort(&saved);
    // UpdateCueMark draws into whatever port is current, so the window's port must be set first.
    SetPort(GetWindowPort(ScrollWindow()));
    UpdateCueMark();
    SetPort(saved);
}
