// Making, re-sizing and disposing of the prompter's offscreen worlds, and copying a composed world to
// the prompter window. Worlds are remade only when the layout asks for another size, never per tick.
#include "scroll/offscreen_worlds.h"

#include "effects/effects.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/world_making.h"
#include "prefs/prefs_fields.h"
#include "scroll/background_picture.h"
#include "scroll/drawing_scratch.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

namespace {

RGBColor PrompterBackColor() {
    return GetPref(gThePreferences, kPrefPrompterFormat).backColor;
}

// The back colour and the erase act on the current port, so the world is made current first and
// the caller's port put back afterwards. The world keeps the back colour it was given here.
void EraseWorld(GWorldPtr world, const Rect& area) {
    GrafPtr saved;
    GetPort(&saved);
    SetPort(world);
    const RGBColor back = PrompterBackColor();
    RGBBackColor(&back);
    EraseRect(&area);
    SetPort(saved);
}

// The scroll world covers the text rectangle as the rotated output draws it.
Rect ScrollWorldBounds(const Rect& textRect) {
    Rect frame = GetScrollWindowContent();
    // The scroll bar's strip comes off before the turn; taken off the rotated rectangle, it could
    // come off the wrong side.
    frame.right -= kScrollBarStrip;
    // The angle is negated, so a rotation preference of 90 is passed as -90.
    return RotateRect(&frame, textRect, SInt16(-GetPref(gThePreferences, kPrefRotation)), gShow.mode);
}

// The text world scrolls by whole rows on every tick: its rows slide rather than its pixels moving (a
// world that cannot slide scrolls the usual way).
void AttachPrompterText(GrafPtr port) {
    if (port == gOffscreenScrollWindow) SetWorldSlides(gOffscreenScrollWindow);
    // The alias records the port the text was last attached to, even while there is no text engine
    // handle yet; CheckOffscreenSizes compares against it.
    myScrollWindowAlias = port;
    if (ScrollWEHandle) SetScrollPort(port, ScrollWEHandle);
}

// Replaces the world when it no longer has the wanted bounds; a world that cannot be made leaves the old
// one in place.
bool ReplaceWorldIfResized(GWorldPtr* world, const Rect& wanted) {
    // A missing world also answers false: this only replaces worlds, and making the first one is
    // left to the callers.
    if (!*world || WorldBounds(*world) == wanted) return false;
    // The new world is made before the old one goes, so for a moment both take memory, but a
    // failure leaves the caller's pointer valid.
    GWorldPtr made = NewWorld(wanted);
    if (!made) return false;
    DisposeGWorld(*world);
    *world = made;
    EraseWorld(made, wanted);
    return true;
}

} // namespace

void PreparePlainBackgroundWorld() {
    // The picture rectangle is set only when the world is made; a later call erases the world at
    // the size it already has.
    if (!gAnotherOffscreen) {
        gPictureRect = gScrollTextRect;
        gAnotherOffscreen = NewWorld(AtOrigin(gPictureRect));
    }
    if (gAnotherOffscreen) EraseWorld(gAnotherOffscreen, WorldBounds(gAnotherOffscreen));
}

void CreateOffscreenWindows() {
    if (!ScrollWindow()) return;
    // The scroll world alone stands for the whole set here: once it exists, a call only checks
    // sizes.
    if (gOffscreenScrollWindow) {
        CheckOffscreenSizes(&gScrollTextRect, &gPictureRect);
        return;
    }
    const Rect scrollBounds = ScrollWorldBounds(gScrollTextRect);
    gOffscreenScrollWindow = NewWorld(scrollBounds);
    if (!gOffscreenScrollWindow) return;
    // This world keeps the text rectangle's own coordinates, which lets a part of it be copied to
    // the same rectangle in the window.
    gOffscreenExtraWindow = NewWorld(gScrollTextRect);
    if (!gOffscreenExtraWindow) {
        // The scroll world must not stay without its partner: the test above would then take the
        // set as made, and the size check never makes a missing world.
        DisposeGWorld(gOffscreenScrollWindow);
        gOffscreenScrollWindow = nullptr;
        return;
    }
    EraseWorld(gOffscreenScrollWindow, scrollBounds);
    AttachPrompterText(gOffscreenScrollWindow);
    if (!gUpdateRgn) gUpdateRgn = NewRgn();
    SetPort(GetWindowPort(ScrollWindow()));
    if (GetPref(gThePreferences, kPrefBackgroundKind) == 0) PreparePlainBackgroundWorld();
}

void MakeBlankWindow(const Rect* rect) {
    if (!rect) return;
    // The old world goes before the new one is made, so if that fails there is no blank world at
    // all.
    if (gOffscreenBlankWindow) DisposeGWorld(gOffscreenBlankWindow);
    const Rect bounds = AtOrigin(*rect);
    gOffscreenBlankWindow = NewWorld(bounds);
    if (!gOffscreenBlankWindow) return;
    EraseWorld(gOffscreenBlankWindow, bounds);
    if (GetPref(gThePreferences, kPrefBackgroundKind) != 0) {
        GrafPtr saved;
        GetPort(&saved);
        // DrawScrollPicture is given no world, so the blank world is made the current port around
        // the call.
        SetPort(gOffscreenBlankWindow);
        DrawScrollPicture(0, 0);
        SetPort(saved);
    }
}

void CheckOffscreenSizes(const Rect* textRect, const Rect* pictureRect) {
    if (!textRect) return;
    GrafPtr saved;
    GetPort(&saved);
    if (ReplaceWorldIfResized(&gOffscreenScrollWindow, ScrollWorldBounds(*textRect))) {
        // The alias still holds the old world's pointer here, because AttachPrompterText has not
        // run yet. If the caller was drawing in that world, the port to restore becomes its
        // replacement, not the one just disposed of.
        if (saved != GetWindowPort(ScrollWindow()) && saved == myScrollWindowAlias)
            saved = gOffscreenScrollWindow;
        AttachPrompterText(gOffscreenScrollWindow);
    }
    ReplaceWorldIfResized(&gOffscreenExtraWindow, *textRect);
    const bool pictureKind = GetPref(gThePreferences, kPrefBackgroundKind) != 0;
    // The background takes the picture's size only when a picture kind is set and a rectangle was
    // given; otherwise it takes the text's size.
    const Rect background = AtOrigin(pictureKind && pictureRect ? *pictureRect : *textRect);
    ReplaceWorldIfResized(&gAnotherOffscreen, background);
    SetPort(saved);
}

void PrompterSide::DestroyOffscreenWindows() {
    GrafPtr current;
    GetPort(&current);
    // A world about to be disposed of must not stay the current port, so the prompter window takes
    // over first.
    const bool portGoes = current && (current == gAnotherOffscreen || current == gOffscreenBlankWindow ||
                                      current == gOffscreenScrollWindow || current == gOffscreenExtraWindow);
    if (portGoes && ScrollWindow()) SetPort(GetWindowPort(ScrollWindow()));
    for (GWorldPtr* world : {&gAnotherOffscreen, &gOffscreenBlankWindow, &gOffscreenScrollWindow})
        DisposeWorld(world);
    myScrollWindowAlias = ScrollWindow() ? GetWindowPort(ScrollWindow()) : nullptr;
    DisposeWorld(&gOffscreenExtraWindow);
    if (gUpdateRgn) DisposeRgn(gUpdateRgn);
    gUpdateRgn = nullptr;
    // The text engine is moved to the window's port, as the world it drew into is gone.
    if (ScrollWEHandle && myScrollWindowAlias) SetScrollPort(myScrollWindowAlias, ScrollWEHandle);
}

void PrompterSide::DestroyTheMatrix() {
    finishmatrix();
    finishstars();
    finishSpirograph();
    DisposeWorld(&gMatrixPort);
    ForgetMatrixOwner();
}

namespace {

// Copies a world onto the prompter in plain colours so that the pixels arrive unchanged, then gives the
// prompter its back colour again.
void CopyWorldOntoPort(GWorldPtr world, CGrafPtr port, const Rect& source, const Rect& dest) {
    CopyBitsUnchanged(world, port, &source, &dest);
    // RGBBackColor acts on the current port, so callers must have made `port` current before
    // calling.
    const RGBColor back = PrompterBackColor();
    RGBBackColor(&back);
}

} // namespace

void CopyOffscreenToScrollWindow() {
    if (!gOffscreenExtraWindow || !ScrollWindow()) return;
    // The world's bounds are the text rectangle it was made for, so this copies the whole frame to
    // its place.
    CopyOffscreenRectToScrollWindow(WorldBounds(gOffscreenExtraWindow));
}

Rect ScrollWindowFrameClip() {
    Rect clip = GetScrollWindowContent();
    clip.right -= kScrollBarStrip;
    if (GetPref(gThePreferences, kPrefShowInformation)) {
        // The information strip lies at the top when the output is flipped. With a strip of 20,
        // content from 0 to 600 would be clipped to 20 to 600 flipped, and to 0 to 580 otherwise.
        if (GetPref(gThePreferences, kPrefFlip))
            clip.top += kInfoStrip;
        else
            clip.bottom -= kInfoStrip;
    }
    return clip;
}

ScrollWindowFrameClipping::ScrollWindowFrameClipping() {
    // Runs every tick: the region that keeps the clip is made once.
    savedClip_ = MadeOnce(gFrameClipSaved);
    if (!savedClip_) return;
    GetClip(savedClip_);
    const Rect clip = ScrollWindowFrameClip();
    ClipRect(&clip);
}

ScrollWindowFrameClipping::~ScrollWindowFrameClipping() {
    // SetClip acts on the current port, so the port must be the same one as at construction.
    // Without a region nothing was clipped, and nothing is restored.
    if (savedClip_) SetClip(savedClip_);
}

void PrompterSide::CopyOffscreenRectToScrollWindow(const Rect& part) {
    if (!gOffscreenExtraWindow || !ScrollWindow()) return;
    // The port is set before the clipping object is made, since that clips whichever port is
    // current. It stays set to the prompter window on return.
    SetPort(GetWindowPort(ScrollWindow()));
    // A named object, so that the clip lasts until the copy below is done.
    const ScrollWindowFrameClipping clipping;
    CopyWorldOntoPort(gOffscreenExtraWindow, GetWindowPort(ScrollWindow()), part, part);
}

// Unlike CopyOffscreenRectToScrollWindow, this takes separate source and destination rectangles,
// adds no frame clip and gives the caller its port back.
void CopyPictureToScrollWindow(GWorldPtr world, WindowPtr window, const Rect* source, const Rect* dest) {
    if (!world || !window || !source || !dest) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    CopyWorldOntoPort(world, GetWindowPort(window), *source, *dest);
    SetPort(saved);
}
