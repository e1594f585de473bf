// The update dispatcher: a window is redrawn only where it was uncovered, the caller's port is current
// again afterwards, windows already closed are left alone, and every tool window comes back whole after a
// move has cleared it.
#include "session/shell_calls.h"

#include "effects/effect_windows.h"
#include "effects/overlay_editor_state.h"
#include "program_fixture.h"
#include "texttools/search_dictionary.h"
#include "texttools/text_tool_windows.h"

#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class WindowUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPrefs = gThePreferences;
        gHideWindowState.opened.window =
            NewCWindow(nullptr, &kPlace, nullptr, false, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(gHideWindowState.opened.window, nullptr);
        InstallWindowHandlers(gHideWindowState.opened.window);
        ShowWindow(gHideWindowState.opened.window);
        ProcessPendingEvents();
    }
    void TearDown() override {
        if (gHideWindowState.opened.window) DisposeWindow(gHideWindowState.opened.window);
        gHideWindowState.opened.window = nullptr;
        gLivePreferences = savedPrefs;
    }
    static constexpr Rect kPlace{100, 100, 200, 260};
    static UInt32 At(SInt16 h, SInt16 v) {
        return GetPortPixel(GetWindowPort(gHideWindowState.opened.window), h, v);
    }
    static void Fill(const RGBColor& color) {
        GrafPtr saved;
        GetPort(&saved);
        SetPort(GetWindowPort(gHideWindowState.opened.window));
        RGBForeColor(&color);
        const Rect all{0, 0, 100, 160};
        PaintRect(&all);
        SetPort(saved);
    }
    PrefsRecord savedPrefs;
};

TEST_F(WindowUpdate, OnlyTheUncoveredPartIsRedrawnInTheColourOfNow) {
    Fill(kRedRGB);
    SetPref(gLivePreferences, kPrefHideBackgroundColor, kBlueRGB);
    const Rect uncovered{10, 20, 30, 60};
    InvalWindowRect(gHideWindowState.opened.window, &uncovered);
    ProcessPendingEvents();
    EXPECT_EQ(At(20, 10), kBluePixel);
    EXPECT_EQ(At(59, 29), kBluePixel);
    EXPECT_EQ(At(60, 29), kRedPixel) << "outside the uncovered part nothing is drawn";
    EXPECT_EQ(At(5, 5), kRedPixel);

    // The colour changed in the preferences is the one the next update uses.
    SetPref(gLivePreferences, kPrefHideBackgroundColor, kGreenRGB);
    InvalWindowRect(gHideWindowState.opened.window, &uncovered);
    ProcessPendingEvents();
    EXPECT_EQ(At(30, 20), kGreenPixel);
}

TEST_F(WindowUpdate, TheCallersPortIsCurrentAgainAndClosedWindowsAreIgnored) {
    TestWorld world(10, 10);
    GrafPtr before;
    GetPort(&before);
    Fill(kRedRGB);
    SetPref(gLivePreferences, kPrefHideBackgroundColor, kBlueRGB);
    DoUpdate(gHideWindowState.opened.window); // outside an update event the whole window is drawn
    EXPECT_EQ(At(5, 5), kBluePixel);
    EXPECT_EQ(At(150, 90), kBluePixel);
    GrafPtr after;
    GetPort(&after);
    EXPECT_EQ(after, before);

    WindowPtr stranger = NewCWindow(nullptr, &kPlace, nullptr, false, 0, kFirstWindowOfClass, false, 0);
    Fill(kRedRGB);
    DoUpdate(stranger);
    DoUpdate(nullptr);
    GetPort(&after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(At(5, 5), kRedPixel);
    DisposeWindow(stranger);
}

// A tool window moved by its title bar is cleared and laid out anew; the update that follows draws all of
// its items again, for the editors built from item lists as for the rest.
class ToolWindowMoved : public ProgramTest {
  protected:
    // The share of the port's pixels that are not white.
    static double Ink(WindowPtr window) {
        Rect all;
        GetPortBounds(GetWindowPort(window), &all);
        const std::vector<UInt32> pixels = RectPixels(GetWindowPort(window), all, 2);
        const auto inked =
            std::count_if(pixels.begin(), pixels.end(), [](UInt32 p) { return p != kWhitePixel; });
        return pixels.empty() ? 0.0 : double(inked) / double(pixels.size());
    }
};

TEST_F(ToolWindowMoved, IsDrawnWholeAgain) {
    Start();
    const struct {
        const char* name;
        void (*open)();
        void (*close)(SInt16);
        WindowPtr* window;
    } windows[] = {
        {"mandala editor", OpenSpirographWindow, CloseSpirographWindow, &gMandalaEditorState.opened.window},
        {"overlay editor", OpenOverlayWindow, CloseOverlayWindow, &gOverlayEditorState.opened.window},
        {"search dictionary", OpenSearchDictWindow, CloseSearchDictWindow,
         &gSearchDictWindowState.opened.window},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        w.open();
        ASSERT_NE(*w.window, nullptr);
        ProcessPendingEvents();
        const double opened = Ink(*w.window);
        EXPECT_GT(opened, 0.02) << "its items are drawn when it opens";
        Rect content;
        GetWindowBounds(*w.window, kWindowContentRgn, &content);
        MoveWindow(*w.window, SInt16(content.left - 100), SInt16(content.top + 100), false);
        ProcessPendingEvents();
        EXPECT_NEAR(Ink(*w.window), opened, opened / 10) << "drawn as before the move";
        w.close(0);
    }
}

} // namespace
