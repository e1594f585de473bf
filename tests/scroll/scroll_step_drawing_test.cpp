// The frame the scroll tick draws: however few pixels a tick copies, after any run of moves in any output
// the window shows exactly what a full redraw of the prompter shows.
#include "effects/overlays.h"
#include "foundation/word_line_arrays.h"
#include "media/scroll_export.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/highlight.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_step_drawing.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"

#include "prefs/background_kinds.h"
#include "prompter_fixture.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Both tests here take the same route: set the preferences, open the window, set and measure the
// script, start scrolling, then compare the pixels left by scroll ticks with those of a full
// redraw. The preferences go in before the window opens, and each case closes its window, so no
// case draws in a window opened for another one's output.
class ScrollStepDrawing : public ScrollingPrompterFixture {
  protected:
    void SetUp() override {
        SetUpScrolling(RGBColor{0xFFFF, 0xFFFF, 0}, RGBColor{0, 0, 0x6000}, 18, RGBColor{0xFFFF, 0, 0});
    }
    // Lines of different lengths, so that a row or column put in the wrong place shows.
    static std::string Script() {
        std::string script;
        for (int line = 0; line < 120; ++line)
            script += "Line " + std::to_string(line) + std::string(size_t(line * 7 % 23), 'w') + " ends.\r";
        return script;
    }
};

TEST_F(ScrollStepDrawing, AfterAnyRunOfTicksTheWindowShowsWhatAFullRedrawShows) {
    struct Case {
        const char* name;
        SInt16 mirror, flip, rotation;
        SInt16 backStyle, colorStyle; // the text layer's styles over the plain background
        SInt16 highlight;
        // Rows that leave this out get false, so only the last two cases show the marks.
        bool marks = false; // the information strip and the cue marker shown
    };
    const Case cases[] = {
        {"mirrored", 1, 0, 0, 0, 1, kHighlightNone},
        {"flipped", 0, 1, 0, 0, 1, kHighlightNone},
        {"mirrored and flipped", 1, 1, 0, 0, 1, kHighlightNone},
        {"turned clockwise", 0, 0, 1, 0, 1, kHighlightNone},
        {"turned counter-clockwise", 0, 0, -1, 0, 1, kHighlightNone},
        {"turned clockwise and flipped", 0, 1, 1, 0, 1, kHighlightNone},
        {"turned counter-clockwise, mirrored and flipped", 1, 1, -1, 0, 1, kHighlightNone},
        {"mirrored with the word highlight", 1, 0, 0, 0, 1, kHighlightWord},
        {"turned with the word highlight", 1, 0, 1, 0, 1, kHighlightWord},
        {"turned back with the word highlight", 0, 1, -1, 0, 1, kHighlightWord},
        {"mirrored, text keyed over the background", 1, 0, 0, 2, 1, kHighlightNone},
        {"turned, text blended into the background", 0, 0, 1, 6, 6, kHighlightNone},
        {"flipped, with the information strip and the cue marker", 0, 1, 0, 0, 1, kHighlightNone, true},
        {"mirrored, with the information strip and the cue marker", 1, 0, 0, 0, 1, kHighlightWord, true},
    };
    // Forwards and back by odd amounts, a page and more at once, and moves of nothing.
    const SInt32 moves[][4] = {
        {-1, -2, -3, -2}, {-7, 0, -1, -11}, {5, 3, -1, -4}, {-400, -2, 0, -3}, {-61, 61, -2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPref(gLivePreferences, kPrefMirror, c.mirror);
        SetPref(gLivePreferences, kPrefFlip, c.flip);
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        SetPref(gLivePreferences, kPrefTextRectBackStyle, c.backStyle);
        SetPref(gLivePreferences, kPrefTextColorStyle, c.colorStyle);
        SetPref(gLivePreferences, kPrefHighlightKind, c.highlight);
        SetPref(gLivePreferences, kPrefShowInformation, c.marks ? 1 : 0);
        SetPref(gLivePreferences, kPrefCueMarkerShown, c.marks ? 1 : 0);
        // A Rect lists top, left, bottom, right, so this is 480 wide and 320 high. With unequal
        // sides, a turned case that mixed up width and height would show.
        OpenAt(Rect{100, 100, 420, 580});
        SetScript(Script());
        MeasureScriptText();
        StartScroll(1);
        // Running, not waiting paused: the paused note would stand over the text and its margins.
        PauseOff(1);
        ASSERT_NE(gOffscreenExtraWindow, nullptr);
        // The first run needs a complete frame to start from, since its ticks build on what the
        // window already shows.
        UpdateScrollWindow();
        int run = 0;
        // The frame is compared once per group, so what one tick leaves wrong is still there for
        // the next to move along. The groups add up to -8, -19, 3, -405 and -1. The moves back in
        // the third group start from -27 and reach -19 at most, so the start of the text does not
        // cut them short.
        for (const auto& group : moves) {
            // Every other run the frame is composed in the composite world, as while a scroll is written to
            // a file, and else straight onto the window: the port that holds the frame changes between runs.
            gScrollToFile = run % 2 == 1;
            for (SInt32 pixels : group) {
                // The highlight is placed before the move, so the tick has to deal with a coloured
                // word already in the frame as the text shifts.
                if (c.highlight == kHighlightWord) HighlightWordAtCue(2, 0);
                ScrollScrollThisMuch(pixels, 0);
            }
            // Cleared before the pixels are read and the window redrawn, so the reference frame is
            // drawn the same way after each run, whichever way the ticks were composed.
            gScrollToFile = false;
            // Read before the redraw, which replaces the ticked frame. That redraw also gives the
            // next run a fresh frame, so a mismatch in one run is not carried into the next.
            const std::vector<UInt32> ticked = WindowPixels();
            UpdateScrollWindow();
            EXPECT_EQ(ticked, WindowPixels()) << "after run " << run;
            ++run;
        }
        // If the text stood still, the comparisons would pass without testing anything. From a
        // start at 0 the groups end at -430.
        EXPECT_LT(gScrollCurrentPos, -400) << "the text moved";
        StopScroll();
        CloseScrollWindow();
    }
    // Two frames can match because both failed to draw in the same way; a recorded error message
    // still fails the test then.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A small world painted in stripes of colour, for a background picture or an overlay.
GWorldPtr StripedWorld(SInt16 width, SInt16 height, const std::vector<RGBColor>& colors) {
    // The caller owns the returned world and must dispose of it.
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, height, width};
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    CGrafPtr savedPort;
    GDHandle savedDevice;
    // Painting goes to the current port, so the caller's port and device are kept here and put
    // back before returning.
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    for (size_t i = 0; i < colors.size(); ++i) {
        // Each stripe's right edge comes from the same formula as the next one's left edge, so
        // rounding leaves no gap or overlap. Four colours in a width of 60 give edges at 0, 15,
        // 30, 45 and 60.
        const Rect stripe{0, SInt16(width * SInt16(i) / SInt16(colors.size())), height,
                          SInt16(width * SInt16(i + 1) / SInt16(colors.size()))};
        RGBForeColor(&colors[i]);
        PaintRect(&stripe);
    }
    SetGWorld(savedPort, savedDevice);
    return world;
}

TEST_F(ScrollStepDrawing, OverABackgroundEachTickShowsWhatAFullRedrawShows) {
    struct Case {
        const char* name;
        SInt16 backStyle; // None, Faded or Glass
        SInt16 mirror, flip, rotation;
        // Used as bits: the value 3 matches both layer 1 and layer 2 in the loop below.
        SInt32 overlayLayers; // 0: none, 1: under the text, 2: over it, 3: both
    };
    const Case cases[] = {
        {"no box", 0, 0, 0, 0, 0},
        {"no box, mirrored", 0, 1, 0, 0, 0},
        {"faded box, flipped", 2, 0, 1, 0, 0},
        {"faded box, mirrored and turned", 2, 1, 0, 1, 0},
        {"glass box, turned back and flipped", 6, 0, 1, -1, 0},
        {"glass box, mirrored", 6, 1, 0, 0, 0},
        {"no box, an overlay under the text", 0, 0, 0, 0, 1},
        {"faded box, mirrored, an overlay over the text", 2, 1, 0, 0, 2},
        {"glass box, overlays under and over the text", 6, 0, 0, 0, 3},
    };
    const RGBColor red{0xFFFF, 0, 0}, green{0, 0xC000, 0}, blue{0, 0, 0xFFFF}, grey{0x8000, 0x8000, 0x8000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPref(gLivePreferences, kPrefMirror, c.mirror);
        SetPref(gLivePreferences, kPrefFlip, c.flip);
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        SetPref(gLivePreferences, kPrefTextRectBackStyle, c.backStyle);
        SetPref(gLivePreferences, kPrefTextColorStyle, 1);
        SetPref(gLivePreferences, kPrefBackgroundFade, 40);
        SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
        SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
        SetPref(gLivePreferences, kPrefOverlaysOn, c.overlayLayers ? 1 : 0);
        // Emptied first, so that the case draws only the overlays it adds itself.
        gOverlayList.clear();
        for (SInt32 layer : {1, 2}) {
            if ((c.overlayLayers & layer) == 0) continue;
            OverlayRec over;
            over.layer = layer;
            over.x = 30 * layer;
            over.y = 20;
            // The second stripe is green under the text and blue over it, so the two overlays can
            // be told apart where both are shown.
            over.picture = StripedWorld(24, 16, {grey, layer == 1 ? green : blue});
            over.pictureRect = LongRect{0, 0, 16, 24};
            gOverlayList.push_back(over);
        }
        GWorldPtr picture = StripedWorld(60, 40, {red, green, blue, grey});
        const Rect pictureBounds{0, 0, 40, 60};
        gThePicture = NewPictureFromPort(picture, &pictureBounds);
        // The world is needed only while the picture is made from it.
        DisposeGWorld(picture);
        OpenAt(Rect{100, 100, 420, 580});
        SetScript(Script());
        MeasureScriptText();
        StartScroll(1);
        PauseOff(1);
        ASSERT_NE(gOffscreenExtraWindow, nullptr);
        UpdateScrollWindow();
        // Makes sure the case really runs with this world in place; it is disposed of and set to
        // null at the end of each case, so one left from the case before cannot satisfy the check.
        ASSERT_NE(gAnotherOffscreen, nullptr);
        int run = 0;
        // Compared after every single move here, at -3, -4, -44 and -37. The move back comes last,
        // when there is enough text above to take all 7 pixels.
        for (SInt32 pixels : {-3, -1, -40, 7}) {
            ScrollScrollThisMuch(pixels, 0);
            const std::vector<UInt32> ticked = WindowPixels();
            UpdateScrollWindow();
            EXPECT_EQ(ticked, WindowPixels()) << "after move " << run;
            ++run;
        }
        StopScroll();
        CloseScrollWindow();
        // The list holds plain pointers to the overlay worlds, so they are disposed of before
        // clearing it would lose them, and after the window that draws them has closed.
        for (OverlayRec& over : gOverlayList)
            if (over.picture) DisposeGWorld(over.picture);
        gOverlayList.clear();
        DisposeScrollPicture();
        if (gAnotherOffscreen) DisposeGWorld(gAnotherOffscreen), gAnotherOffscreen = nullptr;
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
