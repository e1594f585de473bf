// The full redraw of the prompter: it composes the same frame the scroll tick draws in every output, and
// it erases what nothing covers.
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/scroll_step_drawing.h"
#include "shell/mode_switching.h"

#include "prompter_fixture.h"
#include "session/prompter_calls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Opens a window with a long script and reads its pixels back, so that two ways of drawing can be
// compared by what they leave on screen.
class PrompterRedraw : public PrompterFixture {
  protected:
    void TearDown() override {
        // A failed ASSERT leaves a test before its own StopScroll, so scrolling is stopped here
        // before the base takes things down.
        StopScroll();
        PrompterFixture::TearDown();
    }
    void OpenWithScript() {
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        OpenAt(Rect{100, 100, 460, 740});
        // Each line is 32 characters with its return, so the loop stops at 94 lines, 3008
        // characters.
        std::string script;
        while (script.size() < 3000)
            script += "Good evening, here is the news.\r";
        SetScript(script);
    }
    // The window's pixels inside r, row by row.
    static std::vector<UInt32> Pixels(const Rect& r) {
        // The rectangle must lie inside the window, as nothing here checks its bounds; its right
        // and bottom edges are left out. The result is a copy that later drawing does not change.
        CGrafPtr port = GetWindowPort(ScrollWindow());
        const UInt32* base = GetPixBaseAddr(port);
        const SInt32 stride = GetPixRowBytes(port) / 4;
        std::vector<UInt32> out;
        for (SInt16 v = r.top; v < r.bottom; ++v)
            out.insert(out.end(), base + v * stride + r.left, base + v * stride + r.right);
        return out;
    }
    // Takes h before v, whereas Rect lists top before left.
    static UInt32 PixelAt(SInt16 h, SInt16 v) { return Pixels(Rect{v, h, SInt16(v + 1), SInt16(h + 1)})[0]; }
};

TEST_F(PrompterRedraw, TheFullRedrawComposesWhatTheTickDraws) {
    struct Case {
        const char* name;
        SInt16 mirror, flip, rotation;
    };
    const Case cases[] = {
        {"mirrored", 1, 0, 0}, {"flipped", 0, 1, 0}, {"turned", 0, 0, 1}, {"turned back", 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three are set for each case, so no turn carries over into the next one.
        SetPref(gLivePreferences, kPrefMirror, c.mirror);
        SetPref(gLivePreferences, kPrefFlip, c.flip);
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        OpenWithScript();
        StartScroll(1);
        // Running, not waiting paused: the paused note would stand over the text and its margins.
        PauseOff(1);
        ASSERT_NE(gOffscreenExtraWindow, nullptr);
        // The full redraw goes first and its pixels are kept; the step then draws over the same
        // window and must leave the same picture.
        UpdateScrollWindow();
        const std::vector<UInt32> redrawn = Pixels(gScrollTextRect);
        DrawScrollStep(0);
        EXPECT_EQ(Pixels(gScrollTextRect), redrawn);
        StopScroll();
        CloseScrollWindow();
    }
}

TEST_F(PrompterRedraw, WhatNothingCoversIsErasedToTheBackColour) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    // The 16-bit blue 0x8000 becomes 0x80 in an 8-bit channel, hence the pixel 0xFF000080 expected
    // below.
    format.backColor = RGBColor{0, 0, 0x8000};
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    SetPref(gLivePreferences, kPrefCueMarkerShown, 0);
    OpenWithScript();
    // The colour and the painting go to the current port, so it has to be the prompter's. With the
    // whole content red first, any spot the redraw misses stays red.
    SetPort(GetWindowPort(ScrollWindow()));
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    const Rect content = GetScrollWindowContent();
    PaintRect(&content);
    UpdateScrollWindow();
    const UInt32 back = 0xFF000080;
    EXPECT_EQ(PixelAt(SInt16(content.right - 2), SInt16(content.bottom / 2)), back)
        << "the scroll bar column";
    EXPECT_EQ(PixelAt(SInt16(gScrollTextRect.left - 1), SInt16(gScrollTextRect.top + 5)), back)
        << "the cue column when no cue shows";
    // Red is ruled out pixel by pixel, so one pixel that is not the back colour is enough to show
    // that text was drawn.
    bool text = false;
    for (UInt32 pixel : Pixels(gScrollTextRect)) {
        EXPECT_NE(pixel, 0xFFFF0000u);
        text = text || pixel != back;
    }
    EXPECT_TRUE(text) << "the script is drawn";
}

} // namespace
