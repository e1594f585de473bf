// The colour chart in the running program: the Windows menu opens and closes it, a click on a swatch
// colours the prompter's selection, and a click between swatches changes nothing.
#include "program_fixture.h"

#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/text_tool_windows.h"

#include <gtest/gtest.h>

namespace {

constexpr char kScript[] = "Good evening and welcome to the news at nine.";

RGBColor ColourAt(SInt32 offset) {
    WERunInfo run;
    WEGetRunInfo(offset, &run, ScrollWEHandle);
    return run.style.style.color;
}

class ColorChartClicks : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        PrefsRecord prefs = gDefaultPreferences;
        SetPref(prefs, kPrefStyledText, 1);
        StorePreferences(prefs);
        Start();
        home.WriteFile("News.txt", kScript);
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/News.txt"}), noErr);
        ASSERT_NE(ScrollWEHandle, nullptr);
        gLiveDocument.changed = false;
    }
    void TearDown() override {
        CloseColorChartWindow(0);
        gLiveDocument.changed = false;
        ProgramTest::TearDown();
        // The script opened here leaves the list of recent files as it found it.
        SetRecentCount(gRecentPreferences, 0);
    }
    // The chart open at 1000 by 500 and drawn; the swatch of list record k.
    Rect OpenChart(SInt32 k) {
        DoCommand(MakeMenuCommand(kWindowsMenuID, kColorChartWindowItem));
        EXPECT_NE(gColorChartWindowState.opened.window, nullptr);
        if (!gColorChartWindowState.opened.window) return Rect{};
        SizeWindow(gColorChartWindowState.opened.window, 1000, 500, false);
        DrawColorChartWindow(nullptr, true);
        return reinterpret_cast<const ColorChartEntry*>(*gColorChartWindowState.list)[k].swatch;
    }
};

TEST_F(ColorChartClicks, TheWindowsMenuOpensTheChartAndClosesItInFront) {
    OpenChart(0);
    ASSERT_NE(gColorChartWindowState.opened.window, nullptr);
    SelectWindow(gColorChartWindowState.opened.window);
    DoCommand(MakeMenuCommand(kWindowsMenuID, kColorChartWindowItem));
    EXPECT_EQ(gColorChartWindowState.opened.window, nullptr);
}

TEST_F(ColorChartClicks, AClickOnASwatchColoursTheSelection) {
    const Rect red = OpenChart(2); // table order: record 2 is colour 3, red
    WESetSelection(5, 12, 0, ScrollWEHandle);
    const RGBColor before = ColourAt(0);
    MouseInColorChartWindow(0, 1, Point{SInt16(red.top + 4), SInt16(red.left + 4)});
    EXPECT_EQ(ColourAt(5), (RGBColor{0xFFFF, 0, 0}));
    EXPECT_EQ(ColourAt(11), (RGBColor{0xFFFF, 0, 0}));
    EXPECT_EQ(ColourAt(0), before) << "only the selection";
    EXPECT_EQ(ColourAt(13), before) << "only the selection";

    // Between the swatches and after the last one, a plain click does nothing; with Alt it switches the
    // readout to hue, saturation and lightness.
    WESetSelection(0, 4, 0, ScrollWEHandle);
    MouseInColorChartWindow(0, 1, Point{499, 990});
    EXPECT_EQ(ColourAt(0), before);
    EXPECT_EQ(gColorChartWindowState.showHSL, 0);
    MouseInColorChartWindow(optionKey, 1, Point{499, 990});
    EXPECT_EQ(gColorChartWindowState.showHSL, 1);
}

} // namespace
