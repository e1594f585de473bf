// The prompter's layout rectangles as mirrored or flipped output shows them: mirrored while scrolling,
// their own values kept aside and put back when scrolling ends.
#include "scroll/offscreen_worlds.h"

#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

namespace {

bool InfoStripShown() {
    return GetPref(gThePreferences, kPrefShowInformation) != 0;
}

// A rectangle of the output mirrored as the output shows it. The rectangles are in the window's own
// coordinates while width and height are the upright prompter's, turned from the window's: on output
// turned a quarter either way, the upright prompter's left-right mirror runs top to bottom in the window
// and its top-bottom flip runs left to right, across the window's own size. Doing it twice gives the
// rectangle back.
Rect TurnedMirror(const Rect& r, SInt16 rotation, SInt16 width, SInt16 height, bool mirror, bool flip) {
    if (!rotation) return MirrorRectInSize(r, width, height, mirror, flip);
    // The information strip lies along the window's bottom, taken from the upright prompter's width.
    const SInt16 strip = InfoStripShown() ? kInfoStrip : 0;
    return MirrorRectInSize(r, SInt16(height - strip), SInt16(width + strip), flip, mirror);
}

} // namespace

Rect MirrorRectInSize(const Rect& r, SInt16 width, SInt16 height, bool mirror, bool flip) {
    Rect out = r;
    if (mirror) {
        out.left = SInt16(width - r.right);
        out.right = SInt16(width - r.left);
    }
    if (flip) {
        out.top = SInt16(height - r.bottom);
        out.bottom = SInt16(height - r.top);
    }
    return out;
}

void PrompterSide::FlipScreenRects(SInt16 on) {
    if (!on) {
        if (!isflipped) return;
        ChangePref(PrefChange::kForTheShow, kPrefTextBoxRect, gOwnTextBoxRect);
        ChangePref(PrefChange::kForTheShow, kPrefPictureRect, gOwnPictureBoxRect);
        gPictureRect = gOwnPictureRect;
        gInfoRect = gOwnInfoRect;
        ChangePref(PrefChange::kForTheShow, kPrefCueRect, gOwnCueRect);
        isflipped = false;
        return;
    }
    // Saving again while mirrored would keep the mirrored values as the rectangles' own, and they would
    // reach the stored preferences when scrolling ends.
    if (isflipped) return;
    Rect scrolling{};
    ::GetWindowRectIfScrolling(&scrolling);
    const SInt16 width = RectWidth(scrolling);
    const SInt16 height = SInt16(RectHeight(scrolling) + (InfoStripShown() ? kInfoStrip : 0));
    gOwnTextBoxRect = GetPref(gThePreferences, kPrefTextBoxRect);
    gOwnPictureBoxRect = GetPref(gThePreferences, kPrefPictureRect);
    gOwnPictureRect = gPictureRect;
    gOwnInfoRect = gInfoRect;
    gOwnCueRect = GetPref(gThePreferences, kPrefCueRect);
    const bool mirror = GetPref(gThePreferences, kPrefMirror) != 0;
    const bool flip = GetPref(gThePreferences, kPrefFlip) != 0;
    if (mirror || flip) {
        const SInt16 rotation = GetPref(gThePreferences, kPrefRotation);
        Rect turned[4] = {gOwnTextBoxRect, gOwnPictureBoxRect, gOwnPictureRect, gOwnInfoRect};
        for (Rect& r : turned)
            r = TurnedMirror(r, rotation, width, height, mirror, flip);
        ChangePref(PrefChange::kForTheShow, kPrefTextBoxRect, turned[0]);
        ChangePref(PrefChange::kForTheShow, kPrefPictureRect, turned[1]);
        gPictureRect = turned[2];
        gInfoRect = turned[3];
        ChangePref(PrefChange::kForTheShow, kPrefCueRect,
                   MirrorRectInSize(gOwnCueRect, width, height, mirror, flip));
    }
    isflipped = true;
}

void FlipThisRect(Rect* rect) {
    if (!rect) return;
    const SInt16 width = RectWidth(gScrollTextRect);
    const SInt16 height = SInt16(RectHeight(gScrollTextRect) + (InfoStripShown() ? kInfoStrip : 0));
    *rect = MirrorRectInSize(*rect, width, height, GetPref(gThePreferences, kPrefMirror) != 0,
                             GetPref(gThePreferences, kPrefFlip) != 0);
}

void SetShownLayoutRect(SInt16 which, const Rect& shown) {
    const PrefRect field = which == kShownTextBox   ? kPrefTextBoxRect
                           : which == kShownPicture ? kPrefPictureRect
                                                    : kPrefCueRect;
    ChangePref(PrefChange::kForTheShow, field, shown);
    if (which == kShownPicture) gPictureRect = shown;
    Rect own = shown;
    if (isflipped) {
        Rect scrolling{};
        GetWindowRectIfScrolling(&scrolling);
        const SInt16 width = RectWidth(scrolling);
        const SInt16 height = SInt16(RectHeight(scrolling) + (InfoStripShown() ? kInfoStrip : 0));
        const bool mirror = GetPref(gThePreferences, kPrefMirror) != 0;
        const bool flip = GetPref(gThePreferences, kPrefFlip) != 0;
        const SInt16 rotation = GetPref(gThePreferences, kPrefRotation);
        own = which == kShownCue ? MirrorRectInSize(shown, width, height, mirror, flip)
                                 : TurnedMirror(shown, rotation, width, height, mirror, flip);
        if (which == kShownTextBox) gOwnTextBoxRect = own;
        if (which == kShownPicture) gOwnPictureBoxRect = gOwnPictureRect = own;
        if (which == kShownCue) gOwnCueRect = own;
    }
    // The scroll's start copies are put back when the settings change while scrolling: they follow too.
    if (!gShow.mode) return;
    if (which == kShownTextBox) gScrollStartScrollingRect = own;
    if (which == kShownPicture) gScrollStartPictureRect = own;
    if (which == kShownCue) gScrollStartRectCue = own;
}
