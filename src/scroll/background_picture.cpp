// Drawing the background behind the prompter text: straight into the window in edit mode, and while
// scrolling through gAnotherOffscreen, the background made upright to the mirrored or turned output.
#include "scroll/background_picture.h"
#include "effects/effects.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/world_making.h"
#include "media/live_capture.h"
#include "media/playing_media.h"
#include "platform/memory.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_fields.h"
#include "scroll/drawing_scratch.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/live_capture_state.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

namespace {

// Finds and places the background picture, then draws it by one of two routes. DrawScrollPicture
// is the entry: it loads gThePicture if needed, sets gPictureRect, and hands over to
// DrawUnscrolled in edit mode or DrawScrolled otherwise. The scrolled route may start an animated
// world in gMatrixPort, and composes into gAnotherOffscreen unless that world can be shown
// directly. Still pictures go through the pixels kept in gDecodedPicture. Many calls change the
// current port, so the caller's port is set again after them.
UInt32 DigestPicture(PicHandle picture) {
    UInt32 hash = 2166136261u;
    const Size size = GetHandleSize(picture);
    const UInt8* data = reinterpret_cast<const UInt8*>(*picture);
    for (Size i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// The picture's pixels at the size (a rectangle at 0,0); null when no world can be made.
GWorldPtr GetDecodedPicture(PicHandle picture, const Rect& size) {
    const Size bytes = GetHandleSize(picture);
    // The cheap comparisons come first, because the digest reads the picture's whole data. It is
    // reached only when handle, length and size already agree.
    const bool same = gDecodedPicture.world && gDecodedPicture.source == picture &&
                      gDecodedPicture.bytes == bytes && WorldBounds(gDecodedPicture.world) == size &&
                      gDecodedPicture.digest == DigestPicture(picture);
    if (same) return gDecodedPicture.world;
    DisposeWorld(&gDecodedPicture.world);
    gDecodedPicture.world = NewWorld(size);
    if (!gDecodedPicture.world) return nullptr;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gDecodedPicture.world, nullptr);
    NormalColors();
    EraseRect(&size);
    DrawPicture(picture, &size);
    SetGWorld(savedPort, savedDevice);
    // The digest is computed here because the test above may have stopped before reaching it. The
    // world is carried over into the new record.
    gDecodedPicture = {gDecodedPicture.world, picture, bytes, DigestPicture(picture)};
    return gDecodedPicture.world;
}

// When this is false for live video, the callers go on to the still picture.
bool LiveVideoShows(SInt16 kind) {
    return kind == kPictureKindLiveVideo && gLiveVideoPort && !gQuitting;
}

// Starts the animated background in gMatrixPort, made with the upright size. A background that does not
// start gives the world back, so that its kind shows its still picture instead of an empty world.
void StartAnimatedBackground(SInt16 kind, const Rect& upright) {
    gMatrixPort = NewWorld(upright);
    if (!gMatrixPort) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gMatrixPort, nullptr);
    CheckOffscreenSizes(&gScrollTextRect, &gPictureRect);
    bool running = false;
    switch (kind) {
    case kPictureKindFalling:
        // State left from an earlier world is only fitted to the new bounds; without it the
        // animation is set up from the beginning.
        gMatrixReady ? FixTrixBounds() : InitializeMatrix();
        running = gMatrixReady;
        break;
    case kPictureKindMovie:
        // Opens the preferences' movie when none is open yet.
        FixMovieBounds();
        running = gTheMovie != nullptr;
        break;
    case kPictureKindStars:
        gStarsReady ? FixStarBounds() : InitializeStars();
        running = gStarsReady;
        break;
    case kPictureKindMandala:
        // The new world starts cleared: the mandalas are drawn into it whole.
        ForgetMandalaPicture();
        gSpirographReady ? FixSpirographBounds() : InitializeSpirograph();
        running = gSpirographReady;
        break;
    default:
        break;
    }
    // The port is restored before the world may be disposed of, so a disposed world is not left
    // current. The owner is recorded only for a world that is kept.
    SetGWorld(savedPort, savedDevice);
    if (!running) DisposeWorld(&gMatrixPort);
    if (gMatrixPort) gMatrixOwner = {gMatrixPort, kind};
}

// gAnotherOffscreen at the picture's size, remade only when that size changed.
bool PrepareUprightWorld(const Rect& size) {
    if (gAnotherOffscreen && WorldBounds(gAnotherOffscreen) == size) return true;
    DisposeWorld(&gAnotherOffscreen);
    gAnotherOffscreen = NewWorld(size);
    return gAnotherOffscreen != nullptr;
}

// Sources are tried in order: the animated world, live video, then the decoded still. The still is
// decoded at the upright size, before turning, because the copy does the turning.
void FillUprightWorld(SInt16 kind, const Rect& picture, const Rect& upright) {
    const SInt16 rotation = GetPref(gThePreferences, kPrefRotation);
    if (ThisScrollAgainstNeedsMatrixPort(kind) && gMatrixPort) {
        CopyTurnedAsOutput(gMatrixPort, gAnotherOffscreen, RotateRect(nullptr, picture, rotation, 1), picture,
                           true);
    } else if (LiveVideoShows(kind)) {
        CopyTurnedAsOutput(gLiveVideoPort, gAnotherOffscreen, gLiveVideoBounds, picture, true);
    } else if (GWorldPtr decoded = GetDecodedPicture(gThePicture, upright)) {
        CopyTurnedAsOutput(decoded, gAnotherOffscreen, upright, picture, true);
    }
}

// The region comes from one global, so a second save before the first is restored would lose the
// first clip.
RgnHandle SavedClip() {
    return MadeOnce(gBackgroundSavedClip);
}

// Edit mode draws the background straight into the current port, within the area the text may take.
void DrawUnscrolled(SInt16 kind, CGrafPtr port) {
    RgnHandle clip = SavedClip();
    GetClip(clip);
    ClipRect(&gAvailableRect);
    if (LiveVideoShows(kind) && ScrollWindow()) {
        CopyOffscreenToWindow(gLiveVideoPort, ScrollWindow(), &gLiveVideoBounds, &gPictureRect);
        // The copy leaves the window's port current, and SetClip below must act on the port whose
        // clip was saved.
        SetGWorld(port, nullptr);
    } else if (GWorldPtr decoded = GetDecodedPicture(gThePicture, AtOrigin(gPictureRect))) {
        RGBColor back;
        GetBackColor(&back);
        const Rect from = WorldBounds(decoded);
        CopyBitsUnchanged(decoded, port, &from, &gPictureRect);
        RGBBackColor(&back);
    }
    SetClip(clip);
}

void DrawScrolled(SInt16 kind, CGrafPtr port, SInt16 dh, SInt16 dv) {
    CGrafPtr window = ScrollWindow() ? GetWindowPort(ScrollWindow()) : nullptr;
    // Ports of windows other than the prompter's are refused; a port that belongs to no window,
    // such as an offscreen world, is accepted.
    if (port != window && GetWindowFromPort(port)) return;
    const Rect picture = AtOrigin(gPictureRect);
    const Rect upright = RotateRect(nullptr, picture, SInt16(-GetPref(gThePreferences, kPrefRotation)), 1);
    if (EmptyRect(&picture)) return;
    // A world made for another kind must go first, or the test below would find gMatrixPort set
    // and not start the new kind.
    if (gMatrixPort && gMatrixOwner.world == gMatrixPort && gMatrixOwner.kind != kind) {
        DestroyTheMatrix();
        SetGWorld(port, nullptr);
    }
    if (ThisScrollAgainstNeedsMatrixPort(kind) && !gMatrixPort) StartAnimatedBackground(kind, upright);
    if (kind == kPictureKindLiveVideo && !gQuitting) {
        if (!gLiveCaptureRunning)
            StartLiveCapture(0, 0);
        else
            ResumeLiveCapture();
    }
    if (!PrepareUprightWorld(picture)) return;
    // Null means the output differs from the animated world, or there is none, so the frame has to
    // be composed.
    GWorldPtr shown = BackgroundShownAsDrawn();
    if (!shown) {
        FillUprightWorld(kind, picture, upright);
        shown = gAnotherOffscreen;
    }
    SetGWorld(port, nullptr);
    RGBColor back;
    GetBackColor(&back);
    // A port exactly the picture's size takes it at its origin. With gPictureRect from left 100,
    // top 50 to right 900, bottom 650, an 800 by 600 port draws at 0,0 and a larger one at 100,50,
    // before dh and dv are added.
    Rect to = WorldBounds(port) == picture ? picture : gPictureRect;
    OffsetRect(&to, dh, dv);
    CopyBitsUnchanged(shown, port, &picture, &to);
    if (port == window) {
        const Rect content = GetScrollWindowContent();
        ClipRect(&content);
    }
    RGBBackColor(&back);
}

} // namespace

// Loads the picture only when gThePicture is null, so a changed kind shows its own still only
// after DisposeScrollPicture.
void PrompterSide::DrawScrollPicture(SInt16 dh, SInt16 dv) {
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    const PrefsRecord& p = gThePreferences;
    const SInt16 kind = GetPref(p, kPrefBackgroundKind);
    if (!gThePicture) gThePicture = GetBackgroundPictureForKind(kind);
    SetGWorld(port, device);
    if (!gThePicture) gThePicture = GetBuiltInPicture(kFallbackPictureItem);
    if (!gThePicture) return;

    const bool scrolling = gShow.mode != kScrollOff;
    // Read before the flip call, which may change it. The placement is worked out between the two
    // FlipScreenRects calls, so a return added between them would skip the second.
    const bool wasFlipped = isflipped;
    if (scrolling) FlipScreenRects(0);
    Rect saved = GetPref(p, kPrefPictureRect);
    // A rectangle filled in as the whole area follows the area's size now.
    if (GetPref(p, kPrefPicturePosition) == kPictureAtRect && IsFilledWholeArea(saved)) saved = Rect{};
    const SInt16 position =
        GetPictureRect(GetPref(p, kPrefPictureFillsArea) != 0, GetPref(p, kPrefPictureKeepsProportions) != 0,
                       GetPref(p, kPrefPicturePosition), kind, &saved, &gAvailableRect, &gPictureRect,
                       gThePicture, gTheMovie, gVideoChannel);
    // Storing the position keeps a random place fixed; otherwise each redraw would pick another.
    ChangePref(PrefChange::kForTheShow, kPrefPicturePosition, position);
    SetGWorld(port, device);
    if (!scrolling) {
        DrawUnscrolled(kind, port);
        return;
    }
    if (wasFlipped) FlipScreenRects(1);
    DrawScrolled(kind, port, dh, dv);
    SetGWorld(port, device);
}

GWorldPtr BackgroundShownAsDrawn() {
    const PrefsRecord& p = gThePreferences;
    if (!gMatrixPort || !ThisScrollAgainstNeedsMatrixPort(GetPref(p, kPrefBackgroundKind))) return nullptr;
    if (GetPref(p, kPrefMirror) || GetPref(p, kPrefFlip) || GetPref(p, kPrefRotation) ||
        GetPref(p, kPrefOverlaysOn))
        return nullptr;
    // A world left from a different picture size is refused here, and is then copied through
    // gAnotherOffscreen.
    return WorldBounds(gMatrixPort) == AtOrigin(gPictureRect) ? gMatrixPort : nullptr;
}

void ForgetMatrixOwner() {
    gMatrixOwner = {};
}

// The decoded world is disposed of before its record is cleared, since the record holds the
// pointer to it.
void PrompterSide::DisposeScrollPicture() {
    if (gThePicture) DisposeHandle(gThePicture);
    gThePicture = nullptr;
    DisposeWorld(&gDecodedPicture.world);
    gDecodedPicture = {};
}
