// The output needs offscreen worlds exactly when it is mirrored, flipped, turned, shaped, layered on a
// background, coloured or backed other than plainly, or carries overlays.
#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "scroll/window_settings.h"
#include "session/prompter_background.h"

#include <gtest/gtest.h>

namespace {

// Sets preferences and picture globals directly, then asks RequiresOffscreens for its answer; no
// window is opened. The table changes one field at a time from a plain state, and the second test
// moves a picture on and off the text.
TEST(WindowSettings, TransformedOrLayeredOutputRequiresOffscreens) {
    struct Case {
        const char* what;
        PrefShort field;
        SInt16 value;
        bool offscreens;
    };
    const Case cases[] = {
        {"plain", kPrefMirror, 0, false},
        {"mirrored", kPrefMirror, 1, true},
        {"flipped", kPrefFlip, 1, true},
        {"turned left", kPrefRotation, -1, true},
        {"turned right", kPrefRotation, 1, true},
        {"a background", kPrefBackgroundKind, 2, true},
        {"overlays", kPrefOverlaysOn, 1, true},
        {"a highlight only", kPrefHighlightKind, kHighlightWord, false},
        {"text in a shape", kPrefTextFlowsInShape, 1, true},
        {"plain text colour", kPrefTextColorStyle, 1, false},
        {"a text colour style", kPrefTextColorStyle, 3, true},
        {"a backed text rect", kPrefTextRectBackStyle, 2, true},
    };
    for (const Case& c : cases) {
        for (PrefShort field : {kPrefMirror, kPrefFlip, kPrefRotation, kPrefBackgroundKind, kPrefOverlaysOn,
                                kPrefTextFlowsInShape, kPrefTextRectBackStyle})
            SetPref(gLivePreferences, field, 0);
        // Plain is 1 for this field, not 0, so it is reset apart from the loop. The row's own
        // value comes last, or the reset would wipe it out.
        SetPref(gLivePreferences, kPrefTextColorStyle, 1);
        SetPref(gLivePreferences, c.field, c.value);
        EXPECT_EQ(RequiresOffscreens(), c.offscreens) << c.what;
    }
}

TEST(WindowSettings, APictureRequiresOffscreensOnlyWhereItMeetsTheText) {
    gScrollTextRect = Rect{0, 0, 400, 600};
    Handle picture = NewHandle(16);
    // The handle holds no real picture; its presence and gPictureRect are what the answer has to
    // rest on.
    gThePicture = reinterpret_cast<PicHandle>(picture);
    gPictureRect = Rect{100, 100, 200, 200};
    EXPECT_TRUE(RequiresOffscreens());
    // The picture's top left corner is the text's bottom right one. Bottom and right edges lie
    // outside a Rect, so the two share no pixel.
    gPictureRect = Rect{400, 600, 500, 700};
    EXPECT_FALSE(RequiresOffscreens()) << "beside the text";
    // Cleared first, so the global never points at a disposed handle.
    gThePicture = nullptr;
    DisposeHandle(picture);
}

} // namespace
