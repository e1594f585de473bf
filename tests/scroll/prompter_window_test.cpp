// The prompter window with the application's resources: opening it on a screen, its text box in
// capitals and back, its offscreen worlds and full screen, and the cue marker and margins in every output.
#include "scroll/pause.h"
#include "scroll/prompter_window.h"

#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/unicode_layout.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/cue_marker.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_drawing.h"
#include "session/session_globals.h"
#include "shell/loop_timer.h"
#include "shell/mode_switching.h"
#include "textengine/style_scrap.h"
#include "textengine/text_engine.h"

#include "prompter_fixture.h"
#include "session/live_show.h"
#include "session/prompter_calls.h"
#include "session/show_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Drives a real prompter window through the shared fixture and checks the globals, window bounds
// and pixels it leaves behind. A test opens the window, writes settings through gLivePreferences,
// puts a script in the text box and starts a scroll, then reads back the box, the offscreen worlds
// or the window's port. Order matters: a setting has to be in place before the call that reads it,
// so the cue icon is chosen before opening and the capitals and alignment before the box is filled
// or the scroll starts. Teardown stops the scroll before the fixture takes the rest down.
class PrompterWindow : public PrompterFixture {
  protected:
    void TearDown() override {
        // A failed ASSERT returns from the test body at once, so the scroll is stopped here as
        // well. After a test that stopped it itself this is a second call, with nothing scrolling.
        StopScroll();
        PrompterFixture::TearDown();
    }
};

// Two runs: the first five characters in one size, the rest in another.
Handle TwoRunScrap() {
    // A scrap is a two-byte run count followed by elements of a fixed size, hence 2 plus two
    // elements. The caller takes over the handle.
    Handle scrap = NewHandleClear(2 + 2 * kStyleScrapElementSize);
    const SInt16 count = 2;
    std::memcpy(*scrap, &count, 2);
    StyleScrapElement first, second;
    first.record.style.font = 20;
    first.record.style.size = 24;
    // Offset 5 is the comma of "Hello, world", so offset 7, which the capitals test reads, lies in
    // this 36-point run.
    second.start = 5;
    second.record.style.font = 20;
    second.record.style.size = 36;
    second.record.style.face = 1;
    WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2, first);
    WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2 + kStyleScrapElementSize, second);
    return scrap;
}

TEST_F(PrompterWindow, APlaceOnNoScreenOpensInsetOnTheMainScreen) {
    OpenAt(Rect{-3000, -3000, -2500, -2400});
    const Rect screen = GetDeviceBounds(GetMainDevice());
    Rect bounds{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &bounds);
    // Only the left, right and bottom insets are checked: 5, 5 and 4 pixels. The top is left open.
    EXPECT_EQ(bounds.left, screen.left + 5);
    EXPECT_EQ(bounds.right, screen.right - 5);
    EXPECT_EQ(bounds.bottom, screen.bottom - 4);
    EXPECT_TRUE(gPositionPrefsChanged);
    EXPECT_EQ(GetWRefCon(ScrollWindow()), 1);
}

TEST_F(PrompterWindow, ScrollingInCapitalsGivesBackTheOwnTextAndStyles) {
    OpenAt(Rect{100, 100, 500, 700});
    const char kText[] = "Hello, world \x8E!"; // an accented letter stays as it is
    // sizeof counts the closing zero of the literal, so one less is allocated and copied: 15 bytes
    // of text with no terminator.
    myTextResource = NewHandle(Size(sizeof kText - 1));
    std::memcpy(*myTextResource, kText, sizeof kText - 1);
    myStyle = TwoRunScrap();
    SetPref(gLivePreferences, kPrefScrollInCapitals, 1);
    PutScrollTextInBox(false);
    // The setting alone changes nothing in the box; it still holds the text as typed until the
    // scroll starts.
    ASSERT_EQ(BoxText(), kText);
    WERunInfo before;
    // Offset 7 is the "w" of "world", inside the second run, so losing the styles or moving their
    // boundary would show when the same offset is read after the scroll.
    WEGetRunInfo(7, &before, ScrollWEHandle);

    StartScroll(1);
    EXPECT_TRUE(gScrollingInAllCAPS);
    EXPECT_EQ(BoxText(), "HELLO, WORLD \x8E!");
    EXPECT_EQ(std::string(*myTextResource, sizeof kText - 1), kText) << "the script itself never changes";

    StopScroll();
    EXPECT_FALSE(gScrollingInAllCAPS);
    EXPECT_EQ(BoxText(), kText);
    WERunInfo after;
    WEGetRunInfo(7, &after, ScrollWEHandle);
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(after.style.style.size, 36);
    EXPECT_EQ(after.style.style.face, before.style.style.face);
}

TEST_F(PrompterWindow, FillingTheBoxStylesEveryLineAndLeavesTheEngineAsItFoundIt) {
    OpenAt(Rect{100, 100, 500, 700});
    std::string script;
    for (int i = 0; i < 200; i++)
        script += "Paragraph " + std::to_string(i) + " of the script.\r";
    // No style scrap is set up in this test, so the whole text is expected in the font and size of
    // the prompter format.
    myTextResource = NewHandle(Size(script.size()));
    std::memcpy(*myTextResource, script.data(), script.size());
    ASSERT_TRUE(PutScrollTextInBox(false));
    // The value -1 asks for the flag's state without changing it.
    EXPECT_EQ(WEFeatureFlag(weFInhibitRecal, -1, ScrollWEHandle), 0) << "recalculation was left off";
    // The 200 paragraphs each end in a return, and wrapping can only add lines to that.
    EXPECT_GE(WECountLines(ScrollWEHandle), 200);
    // Both start at -1 so that a selection that was not filled in cannot pass for the expected 0,
    // 0.
    SInt32 start = -1, end = -1;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    // The start, the middle and the last character before the final return. Checking the start
    // alone would miss styling that stopped part way.
    for (SInt32 at : {SInt32(0), SInt32(script.size() / 2), SInt32(script.size() - 2)}) {
        WERunInfo run;
        WEGetRunInfo(at, &run, ScrollWEHandle);
        EXPECT_EQ(run.style.style.size, format.size) << at;
        EXPECT_EQ(run.style.style.font, format.font) << at;
    }
}

// A long script put in the box, in any alignment, is laid out only as far as it is shown: setting the
// alignment before its lines were worked out laid its whole text out as one line (tens of megabytes kept).
TEST_F(PrompterWindow, ALongScriptInAnyAlignmentIsLaidOutOnlyAsFarAsItIsShown) {
    OpenAt(Rect{100, 100, 500, 700});
    std::string script;
    for (int i = 0; script.size() < 210'000; i++)
        script += "Paragraph " + std::to_string(i) + " of the script, read aloud.\r";
    for (SInt16 justification : {SInt16(1), SInt16(2), SInt16(-1), SInt16(0)}) {
        TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
        format.justification = justification;
        // The format goes in before SetScript so that the box is filled under this alignment.
        SetPref(gLivePreferences, kPrefPrompterFormat, format);
        // The counter keeps running from one fill to the next, so the reads of one fill are the
        // difference between two readings.
        const UInt64 before = UnicodeBreakingReads();
        SetScript(script);
        ASSERT_TRUE(WEHasProvisionalLines(ScrollWEHandle)) << justification;
        const UInt64 reads = UnicodeBreakingReads() - before;
        EXPECT_GT(reads, 0u) << "the lines shown are laid out";
        // For a script of just over 210,000 bytes the limit is about 21,000 reads; laying out the
        // whole text would go far past it.
        EXPECT_LT(reads, script.size() / 10) << justification;
    }
}

TEST_F(PrompterWindow, WithoutMemoryForCapitalsThePlainTextScrolls) {
    OpenAt(Rect{100, 100, 500, 700});
    myTextResource = NewHandle(5);
    std::memcpy(*myTextResource, "quiet", 5);
    SetPref(gLivePreferences, kPrefScrollInCapitals, 1);
    // No scroll is started here, so the mode is set by hand before the box is filled.
    gLiveShow.mode = 1;
    // Just the next allocation fails. Anything that allocates, if placed between this line and the
    // fill, would use up the failure and the test would no longer reach the case it is for.
    FailNextAllocations(1);
    EXPECT_TRUE(PutScrollTextInBox(false));
    // Clears a failure that was not used up, so that it cannot hit the checks below or the
    // teardown.
    FailNextAllocations(0);
    EXPECT_FALSE(gScrollingInAllCAPS);
    EXPECT_EQ(BoxText(), "quiet");
}

TEST_F(PrompterWindow, WorldsAreRemadeOnlyWhenTheSizeChanges) {
    OpenAt(Rect{100, 100, 500, 700});
    gMyBitWidth = 32;
    CreateOffscreenWindows();
    ASSERT_NE(gOffscreenScrollWindow, nullptr);
    ASSERT_NE(gOffscreenExtraWindow, nullptr);
    EXPECT_EQ(GetPixDepth(gOffscreenScrollWindow), 32);
    Rect bounds{};
    GetPortBounds(gOffscreenExtraWindow, &bounds);
    EXPECT_EQ(bounds, gScrollTextRect);
    GWorldPtr scrollWorld = gOffscreenScrollWindow;
    // The rectangles are the ones the worlds were made for, so the pointer saved above must still
    // be the current world.
    CheckOffscreenSizes(&gScrollTextRect, &gPictureRect);
    EXPECT_EQ(gOffscreenScrollWindow, scrollWorld) << "same size, same world";
    // The alias has to name the scroll world while there is one and the window's own port once it
    // is destroyed, or it would point at a world already disposed of.
    EXPECT_EQ(myScrollWindowAlias, gOffscreenScrollWindow);

    const Rect smaller{0, 0, 200, 300};
    // Only the first rectangle differs, 200 high and 300 wide, and the extra world must take its
    // size.
    CheckOffscreenSizes(&smaller, &gPictureRect);
    GetPortBounds(gOffscreenExtraWindow, &bounds);
    EXPECT_EQ(bounds, smaller);
    DestroyOffscreenWindows();
    EXPECT_EQ(gOffscreenScrollWindow, nullptr);
    EXPECT_EQ(myScrollWindowAlias, GetWindowPort(ScrollWindow()));
}

TEST_F(PrompterWindow, FullScreenCoversTheScreensAndGoesBackToTheStoredPlace) {
    const Rect place{100, 100, 500, 700};
    OpenAt(place);
    // With the scroll bar not kept, the window is made 16 pixels wider than the screen to push the
    // bar out of sight: a screen 1280 wide would give a content 1296 wide.
    SetPref(gLivePreferences, kPrefKeepScrollBar, 0);
    SetScrollWindowToFullScreen(true);
    const Rect screen = GetDeviceBounds(GetMainDevice());
    Rect bounds{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &bounds);
    EXPECT_TRUE(gShow.fullScreen);
    EXPECT_TRUE(IsWindowFrameless(ScrollWindow()));
    EXPECT_EQ(bounds.left, screen.left);
    EXPECT_EQ(bounds.top, screen.top);
    EXPECT_EQ(RectWidth(bounds), RectWidth(screen) + 16) << "the scroll bar lies past the screen's edge";
    EXPECT_EQ(RectHeight(bounds), RectHeight(screen));

    SetScrollWindowToNormal();
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &bounds);
    EXPECT_FALSE(gShow.fullScreen);
    EXPECT_FALSE(IsWindowFrameless(ScrollWindow()));
    // The expected bounds come from the stored place, not from the local rectangle the window was
    // opened at.
    EXPECT_EQ(bounds, GetWindowPlace(gPositionPreferences, kPlacePrompter));
}

TEST_F(PrompterWindow, MirroredRectanglesNeverReachTheStoredSettings) {
    OpenAt(Rect{100, 100, 500, 700});
    const Rect box{20, 10, 120, 110};
    SetPref(gLivePreferences, kPrefTextBoxRect, box);
    SetPref(gLivePreferences, kPrefMirror, 1);
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    StartScroll(1);
    ASSERT_NE(gOffscreenScrollWindow, nullptr) << "mirrored output is drawn through the worlds";
    // While the mirrored scroll runs, the settings in use hold the turned rectangle, so reading
    // them now gives something other than the operator's box.
    EXPECT_NE(GetPref(gThePreferences, kPrefTextBoxRect), box);
    // Changes are registered twice while the rectangle stands mirrored. Neither call may make the
    // turned form permanent: after the stop the box must read 20, 10, 120, 110 again.
    RegisterPrefChanges();
    RegisterPrefChanges();
    StopScroll();
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), box);
    EXPECT_FALSE(isflipped);
    EXPECT_EQ(gOffscreenScrollWindow, nullptr);
    EXPECT_EQ(myScrollWindowAlias, GetWindowPort(ScrollWindow()));
}

} // namespace

namespace {

TEST_F(PrompterWindow, AReopenedPrompterTakesTheCueIconItsPreferencesName) {
    SetPref(gLivePreferences, kPrefCueMarkerShown, 1);
    SetPref(gLivePreferences, kPrefCueMarkerIconID, 128);
    OpenAt(Rect{100, 100, 500, 700});
    // Icon 128 is 24 wide and icon 129 is 16, so an icon kept over from the first opening would
    // show as 24 in the last check.
    EXPECT_EQ(gCueWidth, 24);
    CloseScrollWindow();
    SetPref(gLivePreferences, kPrefCueMarkerIconID, 129);
    OpenAt(Rect{100, 100, 500, 700});
    EXPECT_EQ(gCueWidth, 16);
}

// Scrolling in every output, the marker stands inside its column at the icon's size (turned with the
// output), and nothing is drawn outside the marker and the text rectangle, which keeps its margins from the
// window's edges and the column.
TEST_F(PrompterWindow, InEveryOutputTheMarkerStandsInItsColumnAndTheTextKeepsItsMargins) {
    struct Case {
        const char* name;
        SInt16 mirror, flip, rotation;
    } cases[] = {
        {"upright", 0, 0, 0},
        {"mirrored", 1, 0, 0},
        {"flipped", 0, 1, 0},
        {"turned", 0, 0, 1},
        {"turned back", 0, 0, -1},
        {"mirrored and turned", 1, 0, 1},
        {"mirrored and flipped", 1, 1, 0},
        {"flipped and turned back", 0, 1, -1},
    };
    // Four different values, so that a margin carried to the wrong side shows: 30 at the right,
    // where 50 is asked, would fail.
    const Rect margins{6, 30, 8, 50}; // top, left, bottom, right
    std::string script;
    for (int line = 0; line < 30; ++line)
        script += "Wide MMM words wrap far along every line of the prompter text here " +
                  std::to_string(line) + "\r";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain output comes first and the case's own mirror, flip and rotation are laid over
        // it, so that one case does not lean on the one before.
        UsePlainOutput();
        PrefsRecord& p = gLivePreferences;
        SetPref(p, kPrefMirror, c.mirror);
        SetPref(p, kPrefFlip, c.flip);
        SetPref(p, kPrefRotation, c.rotation);
        SetPref(p, kPrefCueMarkerShown, 1);
        SetPref(p, kPrefFullScreen, 0);
        SetPref(p, kPrefShowInformation, 0);
        SetPref(p, kPrefTextMargins, margins);
        TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
        // Black on full white lets the pixel count below take anything that is not pure white as
        // ink.
        format.textColor = RGBColor{0, 0, 0};
        format.backColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
        format.size = 18;
        SetPref(p, kPrefPrompterFormat, format);
        OpenAt(Rect{100, 100, 500, 700});
        SetScript(script);
        StartScroll(1);
        // Running, not waiting paused: the paused note would stand over the text and its margins.
        PauseOff(1);
        UpdateScrollWindow();

        Rect frame = GetScrollWindowContent();
        // The scroll bar's strip is cut off the frame, so neither the margins nor the ink count
        // include the bar.
        frame.right -= kScrollBarStrip;
        const Rect text = gScrollTextRect, spot = gCueSpot, column = gCueRect;
        // The built-in arrow's size stands in when no cue icon is loaded.
        SInt16 w = kCueArrowWidth, h = kCueArrowHeight;
        if (gTheCue) {
            Rect icon{};
            GetCIconBounds(gTheCue, &icon);
            w = RectWidth(icon);
            h = RectHeight(icon);
        }
        const bool turned = c.rotation != 0;
        // A quarter turn either way swaps the sides: an icon 24 wide and 16 high would take a spot
        // 16 wide and 24 high. Mirroring and flipping keep them.
        EXPECT_EQ(RectWidth(spot), turned ? h : w);
        EXPECT_EQ(RectHeight(spot), turned ? w : h);
        Rect inColumn{}, onScreen{};
        // An intersection equal to the spot itself means that the spot lies wholly inside; merely
        // touching the column would give a smaller rectangle.
        EXPECT_TRUE(SectRect(&spot, &column, &inColumn) && inColumn == spot) << "the marker is in its column";
        EXPECT_TRUE(SectRect(&spot, &frame, &onScreen) && onScreen == spot) << "the marker is on the screen";
        // The margins are measured on the window as it stands, with the same four sides in every
        // output; they do not turn or mirror with the text.
        EXPECT_GE(text.top, frame.top + margins.top);
        EXPECT_GE(text.left, frame.left + margins.left);
        EXPECT_LE(text.bottom, frame.bottom - margins.bottom);
        EXPECT_LE(text.right, frame.right - margins.right);

        CGrafPtr port = GetWindowPort(ScrollWindow());
        int inSpot = 0, inText = 0, elsewhere = 0;
        for (SInt16 v = frame.top; v < frame.bottom; ++v)
            for (SInt16 hh = frame.left; hh < frame.right; ++hh) {
                if (GetPortPixel(port, hh, v) == 0xFFFFFFFFu) continue;
                const Point pt{v, hh};
                // The spot is tested first, so a pixel in both rectangles counts for the marker
                // and not for the text.
                if (PtInRect(pt, &spot))
                    ++inSpot;
                else if (PtInRect(pt, &text))
                    ++inText;
                else
                    ++elsewhere;
            }
        EXPECT_GT(inSpot, 0) << "the marker is drawn";
        EXPECT_GT(inText, 0) << "the text is drawn";
        EXPECT_EQ(elsewhere, 0) << "ink in the margins or the column outside the marker";
        StopScroll();
        // The window is closed after each case because the next one opens its own with its own
        // settings.
        CloseScrollWindow();
    }
}

} // namespace
