// The window macro commands typed as command lines: opening, moving, sizing, closing and measuring a tool
// window, and what they leave alone (the prompter, closed windows, numbers that name no window).
#include "command_line_fixture.h"
#include "foundation/error_dialog.h"
#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_windows.h"
#include "media/cue_light_window_state.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "prompter_command_fixture.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "shell/window_frames.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/text_tool_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the window macro commands, mostly as typed lines through Run, and checks the number Run
// answers, the window itself and the place remembered for it in gPositionPreferences. Measuring
// commands go through Measure, which calls RunMacroCommand directly on a macro record of its own.
// The second fixture below does the same with a prompter on screen and adds the edit window, the
// macro editor, the cue light and the colour chart. Windows, preferences and places are globals
// shared by the tests, so TearDown closes what a test may have left open before the base fixture's
// own TearDown runs.
class WindowCommands : public CommandLineTest {
  protected:
    // A failed ASSERT leaves the test body at once, so the help window can still be open here; it
    // goes before the base fixture is torn down.
    void TearDown() override {
        if (gHelpWindowState.opened.window) CloseHelpWindow(0);
        CommandLineTest::TearDown();
    }
    // Reads the content region, without the frame, so the numbers compare directly with those
    // typed in MoveWindow and SizeWindow. The help window must be open.
    static Rect HelpBounds() {
        Rect r{};
        GetWindowBounds(gHelpWindowState.opened.window, kWindowContentRgn, &r);
        return r;
    }
    // Runs a measuring command on a record of its own and answers variables 21 (value) and 20 (flag).
    static std::pair<SInt32, SInt32> Measure(SInt16 command, SInt32 kind) {
        MacroSlots p;
        p.p[0].given = true;
        p.p[0].number = kind;
        MacroStruct macro;
        // Index 2 is variable 20 and index 3 is variable 21. Both start at -7, a number no
        // measurement gives, so a command that writes nothing can be told from one that answers 0.
        macro.values18to21[2] = macro.values18to21[3] = -7;
        RunMacroCommand(command, p, &macro);
        return {macro.values18to21[3], macro.values18to21[2]};
    }
};

TEST_F(WindowCommands, AToolWindowOpensMovesSizesAndClosesByMacro) {
    EXPECT_EQ(Run("OpenWindow help"), 0);
    ASSERT_NE(gHelpWindowState.opened.window, nullptr);
    // Kept from before the move and the resize, because both later checks compare with the size
    // the window opened at.
    const Rect opened = HelpBounds();

    // Left comes first in the command line, then top, while a Rect is written top first. Run
    // answers the number of the command, 197 for a move and 198 for a size.
    EXPECT_EQ(Run("MoveWindow 140 160 help"), 197);
    Rect r = HelpBounds();
    EXPECT_EQ(r.left, 140);
    EXPECT_EQ(r.top, 160);
    EXPECT_EQ(RectWidth(r), RectWidth(opened)) << "a move keeps the size";
    EXPECT_EQ(RectHeight(r), RectHeight(opened));
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlaceHelp), r) << "the place moves with the window";

    EXPECT_EQ(Run("SizeWindow 300 200 help"), 198);
    r = HelpBounds();
    EXPECT_EQ(RectWidth(r), 300);
    EXPECT_EQ(RectHeight(r), 200);
    EXPECT_EQ(r.left, 140) << "sizing keeps the top-left corner";
    EXPECT_EQ(r.top, 160);
    // Command 205 measures a width and 7 is the help window's kind. Although the window is now 300
    // wide, the answer is still the width it opened with, and flag 0 says that it is open.
    EXPECT_EQ(Measure(205, 7), std::make_pair(SInt32(RectWidth(opened)), SInt32(0)))
        << "the width measured is the remembered one, which a size does not change";

    // A size of 0 by 0 means close, not shrink, so the window pointer must be null afterwards.
    EXPECT_EQ(Run("SizeWindow 0 0 help"), 198);
    EXPECT_EQ(gHelpWindowState.opened.window, nullptr);
}

TEST_F(WindowCommands, ClosedWindowsAndUnknownNumbersAreLeftAlone) {
    EXPECT_EQ(Measure(205, 7), std::make_pair(SInt32(0), SInt32(1))) << "a closed window: width 0, flag 1";
    EXPECT_EQ(Measure(206, 21), std::make_pair(SInt32(0), SInt32(1)));
    // Both variables still hold the -7 that Measure put there: for 37 the command writes neither a
    // value nor a flag, unlike a closed window, which gets 0 and 1.
    EXPECT_EQ(Measure(206, 37), std::make_pair(SInt32(-7), SInt32(-7)))
        << "between the built-in windows (up to 34) and the added ones (from 40) no number names a window";
    const Rect place = GetWindowPlace(gPositionPreferences, kPlaceHelp);
    // The command still answers its own number, 197, with the window closed, so that number does
    // not tell whether anything moved. The place is compared before and after for that reason.
    EXPECT_EQ(Run("MoveWindow 10 10 help"), 197);
    EXPECT_EQ(Run("SizeWindow 0 0 help"), 198);
    EXPECT_EQ(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlaceHelp), place) << "a closed window's place stays";
    // The prompter is never closed by a size of nothing, open or not.
    EXPECT_EQ(Run("SizeWindow 0 0"), 198);
    EXPECT_EQ(Run("SizeWindow 0 0 prompter"), 198);
}

TEST_F(WindowCommands, TheScreenOfAWindowKindIsMeasured) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    // Adding 8 to a window kind asks for the screen in place of the window: 8 + 7 stands for the
    // help window's screen. No window is opened in this test, and the main screen's size is the
    // answer expected.
    EXPECT_EQ(Measure(205, 8 + 7).first, RectWidth(screen));
    EXPECT_EQ(Measure(206, 8 + 0).first, RectHeight(screen));
}

TEST_F(WindowCommands, TextPlacesPutTheRectangleInTheAvailableArea) {
    struct Case {
        const char* line;
        Rect after; // top, left, bottom, right
    };
    // A 100 x 50 text rectangle in an area from 0, 0 to 400, 300.
    const Case cases[] = {
        {"TextPlace topleft", {0, 0, 50, 100}},          {"TextPlace topright", {0, 300, 50, 400}},
        {"TextPlace bottomleft", {250, 0, 300, 100}},    {"TextPlace bottomright", {250, 300, 300, 400}},
        {"TextPlace middleheight", {125, 20, 175, 120}}, {"TextPlace middlewidth", {10, 150, 60, 250}},
        {"TextPlace centre", {125, 150, 175, 250}},      {"TextPlace reset", {0, 0, 0, 0}},
        {"TextPlace 5 6 70 80", {6, 5, 86, 75}},
    };
    for (const Case& c : cases) {
        // Both rectangles are set again for each line, because a command overwrites the text
        // rectangle and the middle places depend on where it stood before.
        gAvailableRect = Rect{0, 0, 300, 400};
        SetPref(gLivePreferences, kPrefTextBoxRect, Rect{10, 20, 60, 120});
        EXPECT_EQ(Run(c.line), 155) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), c.after) << c.line;
    }
}

} // namespace

namespace {

class PrompterWindowCommands : public PrompterCommandTest {
  protected:
    // Undoes what a test may leave behind when an ASSERT ends it early. The application is shown
    // again too, since a test stopped between HideProgram and BringToFront would leave it hidden
    // for the tests that follow.
    void TearDown() override {
        if (gEditWindowState.opened.window) CloseEditWindow(0);
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        if (gColorChartWindowState.opened.window) CloseColorChartWindow(0);
        if (gNonverbalWindowState.opened.window) CloseNonverbalWindow();
        CloseCueLightWindow();
        if (IsApplicationHidden()) ShowApplication();
        PrompterCommandTest::TearDown();
    }
};

TEST_F(PrompterWindowCommands, ThePrompterMovesButIsNeverClosed) {
    // With no window named, the size of nothing must not close the prompter.
    EXPECT_EQ(Run("SizeWindow 0 0"), 198);
    EXPECT_NE(ScrollWindow(), nullptr);
    Run("MoveWindow 150 120 prompter");
    Rect r{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 120);
    // This test sets no width of its own, so 600 shows that neither the size of nothing nor the
    // move changed it.
    EXPECT_EQ(RectWidth(r), 600);
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlacePrompter), r);
}

// Each window name opens the window it names, or leaves it when OpenWindow does not open that window; a
// size of nothing closes it again.
TEST_F(PrompterWindowCommands, EachWindowNameOpensAndClosesItsOwnWindow) {
    // The flag opens is false for the two windows that OpenWindow is expected to leave closed,
    // commandwindow and formatpalette.
    const struct {
        const char* name;
        WindowReference window;
        bool opens;
    } cases[] = {
        {"bookmarks", kBookmarkWindowReference, true},
        {"functions", kFunctionsWindowReference, true},
        {"keyequivalents", kKeyEquivWindowReference, true},
        {"colourchart", kColorChartWindowReference, true},
        {"commandwindow", kCommandWindowReference, false},
        {"findreplace", kFindReplaceWindowReference, true},
        {"findstyle", kFindStyleWindowReference, true},
        {"formatpalette", kFormatPalWindowReference, false},
        {"macromonitor", kMacroMonitorWindowReference, true},
        {"mandalaeditor", kSpirographWindowReference, true},
        {"mediaqueue", kMediaQueueWindowReference, true},
        {"overlayeditor", kOverlayWindowReference, true},
        {"recordwindow", kRecordWindowReference, true},
        {"searchdictionary", kSearchDictWindowReference, true},
        {"textmerge", kTextMergeWindowReference, true},
        {"toolbar", kToolbarWindowReference, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(std::string("OpenWindow ") + c.name);
        // Looks the window up in the registry by its reference, so a name that opened some other
        // window would fail here. The ASSERT ends the whole test, as closing makes sense only for
        // a window in the expected state.
        ASSERT_EQ(RegisteredWindowPtr(c.window) != nullptr, c.opens);
        if (!c.opens) continue;
        Run(std::string("SizeWindow 0 0 ") + c.name);
        EXPECT_EQ(RegisteredWindowPtr(c.window), nullptr);
    }
}

TEST_F(PrompterWindowCommands, TheEditWindowOpensAndClosesWithItsSetting) {
    // Starts from 0 so that the 1 read below can only come from opening the window.
    SetPref(gLivePreferences, kPrefSeparateEditWindow, 0);
    Run("OpenWindow edit");
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSeparateEditWindow), 1);
    Run("SizeWindow 0 0 edit");
    EXPECT_EQ(gEditWindowState.opened.window, nullptr);
    // Closing by size must clear the setting as well as the window, and the prompter has to
    // outlive it.
    EXPECT_EQ(GetPref(gThePreferences, kPrefSeparateEditWindow), 0);
    EXPECT_NE(ScrollWindow(), nullptr);
}

TEST_F(PrompterWindowCommands, TextIsMeasuredInThePrompterFont) {
    // Runs a measuring line and reads its result from variable 21 of mySimpleMacro. Without a
    // macro record it answers -1, which fails the comparisons below instead of crashing.
    const auto measured = [](const char* line) {
        Run(line);
        return mySimpleMacro ? mySimpleMacro->values18to21[3] : -1;
    };
    // Takes a copy of the whole format and changes its size alone, so that the later difference in
    // height comes from the size.
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.size = 20;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    const SInt32 once = measured("MeasureWidth \"Hello\"");
    EXPECT_GT(once, 0);
    EXPECT_GT(measured("MeasureWidth \"Hello Hello\""), once);
    const SInt32 line20 = measured("MeasureHeight \"x\"");
    EXPECT_GE(line20, 20);
    format.size = 40;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    EXPECT_GT(measured("MeasureHeight \"x\""), line20);
}

TEST_F(PrompterWindowCommands, TheMacroEditorOpensTheCueLightGoesOutAndTheProgramHides) {
    Run("OpenWindow macroeditor");
    ASSERT_NE(gMacroEditorState.opened.window, nullptr);

    // Both the preference and the record window's own copy are set to 1 first, so the zeros
    // checked below prove that closing the light cleared the two of them.
    SetPref(gLivePreferences, kPrefRecordShowCueLight, 1);
    gRecordWindowState.showCueLight = 1;
    OpenCueLightWindow();
    ASSERT_NE(gCueLightWindowState.opened.window, nullptr);
    Run("SizeWindow 0 0 cuelight");
    EXPECT_EQ(gCueLightWindowState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefRecordShowCueLight), 0) << "it stays out";
    EXPECT_EQ(gRecordWindowState.showCueLight, 0);

    EXPECT_EQ(Run("HideProgram"), 208);
    EXPECT_TRUE(IsApplicationHidden());
    Run("BringToFront");
    EXPECT_FALSE(IsApplicationHidden());
}

TEST_F(PrompterWindowCommands, ANonverbalSizeIsKeptWhereTheWindowStands) {
    OpenNonverbalWindow();
    ASSERT_NE(gNonverbalWindowState.opened.window, nullptr);
    ASSERT_TRUE(gNonverbalWindowState.hasntMoved);
    MacroSlots p;
    // Marks the three slots as given, then fills them in; the second and third are the width and
    // height expected below. The command is run by its number, without a typed line or a macro
    // record.
    for (SInt16 i : {0, 1, 2})
        p.p[i].given = true;
    p.p[0].number = 4;
    p.p[1].number = 300;
    p.p[2].number = 120;
    RunMacroCommand(173, p, nullptr);
    Rect r{};
    GetWindowRect(gNonverbalWindowState.opened.window, &r);
    EXPECT_EQ(RectWidth(r), 300);
    EXPECT_EQ(RectHeight(r), 120);
    // The remembered place must equal the whole rectangle, position included, although the window
    // had not been moved.
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlaceNonverbal), r);
}

TEST_F(PrompterWindowCommands, APickedPixelBecomesTheChartsRampColour) {
    Run("OpenWindow colourchart");
    ASSERT_NE(gColorChartWindowState.opened.window, nullptr);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // Painting needs the prompter's port to be current. The port in use before is put back ahead
    // of the command, so PickColour does not run with the prompter's port left set by the test.
    SetPort(GetWindowPort(ScrollWindow()));
    const RGBColor red{65535, 0, 0};
    RGBForeColor(&red);
    // Top 10, left 20, one pixel high and wide: exactly the point that PickColour 20 10 names, as
    // the command takes the horizontal number first.
    Rect dot{10, 20, 11, 21};
    PaintRect(&dot);
    SetPort(saved);
    Run("PickColour 20 10 prompter");
    EXPECT_EQ(gColorChartWindowState.hslColor.hue, RGB2HSL(red).hue);
    EXPECT_EQ(gColorChartWindowState.hslColor.saturation, RGB2HSL(red).saturation);
    EXPECT_EQ(gColorChartWindowState.showing, kChartLightnessRamp)
        << "a chart of named colours turns to the ramp";
}

// A point beyond the window is read off the screen; where the screen cannot be read (here: a point off
// every screen) that is said once and the chart keeps its colour.
TEST_F(PrompterWindowCommands, APixelBeyondTheWindowIsReadOffTheScreen) {
    Run("OpenWindow colourchart");
    ASSERT_NE(gColorChartWindowState.opened.window, nullptr);
    const HSLColor before = gColorChartWindowState.hslColor;
    // Drops earlier messages so that the count of one below belongs to this command alone.
    ClearRecordedErrorMessages();
    Run("PickColour -20000 -20000 prompter");
    // An ASSERT, because the next line indexes the first message and must not run on an empty
    // list.
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "The screen's colours cannot be read here.");
    EXPECT_EQ(gColorChartWindowState.hslColor.hue, before.hue);
    EXPECT_EQ(gColorChartWindowState.hslColor.lightness, before.lightness);
}

} // namespace
