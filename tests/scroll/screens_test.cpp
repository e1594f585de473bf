// Display modes switched and restored, and the prompter brought back when its screen goes, on two fake
// screens; which screens a rectangle lies on as screens go.
#include "foundation/screen_rects.h"
#include "scroll/screen_changes.h"

#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/own_menu_bar.h"
#include "platform/pstring.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "scroll/display_modes.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"

#include "prefs/live_preferences.h"
#include "prompter_fixture.h"
#include "session/show_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// ---- Two fake screens side by side, the second taken away mid-way ----

namespace {

const Rect kLeft{0, 0, 800, 1280};
const Rect kRight{0, 1280, 800, 2560};
const DisplayMode kNative{1280, 800, 32, 60, kModeSafe};
const DisplayMode kSmall{1024, 768, 32, 60, kModeSafe};
const DisplayMode kSmallFast{1024, 768, 32, 75, kModeSafe | kModeStretched};
const DisplayMode kTiny{800, 600, 16, 60, kModeSafe};

class TwoScreens : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UseFakeScreens({kLeft, kRight}, {kNative, kSmall, kSmallFast, kTiny});
        ForgetScreenMode();
        left = GetDeviceList();
        right = GetNextDevice(left);
        ASSERT_NE(right, nullptr);
    }
    void TearDown() override {
        // A prompter left full screen keeps the menus in a window of their own, which the next test's
        // prompter would not find at its top.
        if (gShow.fullScreen) SetScrollWindowToNormal();
        PrompterFixture::TearDown();
        ForgetScreenMode();
        EndFakeScreens();
    }
    static DisplayMode Current(GDHandle device) {
        DisplayMode mode{};
        GetCurrentDisplayMode(device, &mode);
        return mode;
    }
    GDHandle left = nullptr, right = nullptr;
};

TEST_F(TwoScreens, RectanglesFindTheirScreensBeforeAndAfterTheSecondGoes) {
    struct Case {
        const char* what;
        Rect r;
        bool within;
        int device; // 0 left, 1 right
        Rect total;
        bool mainAmong;
    };
    const Rect both{0, 0, 800, 2560};
    const Case withTwo[] = {
        {"on the left", {100, 100, 200, 300}, true, 0, kLeft, true},
        {"on the right", {100, 1400, 200, 1600}, true, 1, kRight, false},
        {"across, centre on the right", {100, 1200, 200, 1400}, true, 1, both, true},
        {"below both", {900, 0, 1000, 100}, false, 0, kLeft, true},
    };
    const Case withOne[] = {
        {"on the right", {100, 1400, 200, 1600}, false, 0, kLeft, true},
        {"across", {100, 1200, 200, 1400}, true, 0, kLeft, true},
    };
    auto check = [&](const Case& c) {
        Rect overlap{};
        EXPECT_EQ(IsRectWithinADeviceRect(&c.r, &overlap), c.within) << c.what;
        EXPECT_EQ(GetRectDevice(&c.r), c.device ? right : left) << c.what;
        Rect total{};
        EXPECT_EQ(GetTotalDeviceRectForRect(&c.r, &total, nullptr, nullptr), c.mainAmong) << c.what;
        EXPECT_TRUE(EqualRect(&total, &c.total)) << c.what;
    };
    for (const Case& c : withTwo)
        check(c);
    RemoveFakeScreen(1);
    EXPECT_EQ(GetNextDevice(left), nullptr);
    for (const Case& c : withOne)
        check(c);
}

TEST_F(TwoScreens, ModesSwitchOnlyWhenAskedAndTheFirstModeIsRestored) {
    struct Step {
        const char* what;
        int device;
        SInt16 action;
        DisplayMode asked;
        DisplayMode leftAfter, rightAfter;
        bool set;
    };
    const Step steps[] = {
        {"the present mode asked for", 0, kModeSwitchOnce, kNative, kNative, kNative, false},
        {"restore with nothing set", 0, kModeRestore, {}, kNative, kNative, false},
        {"a listed mode", 0, kModeSwitchOnce, kSmall, kSmall, kNative, true},
        {"switch once while set", 0, kModeSwitchOnce, kTiny, kSmall, kNative, true},
        {"switch again", 0, kModeSwitchAgain, kTiny, kTiny, kNative, true},
        {"restore: the mode before the first switch", 0, kModeRestore, {}, kNative, kNative, false},
        {"no exact match: the closest of that size",
         0,
         kModeSwitchOnce,
         {1024, 768, 32, 70, kModeSafe},
         kSmallFast,
         kNative,
         true},
        {"the prompter moved to the right screen", 1, kModeSwitchAgain, kTiny, kNative, kTiny, true},
        {"restore reaches the screen switched", 1, kModeRestore, {}, kNative, kNative, false},
    };
    for (const Step& s : steps) {
        SInt32 values[5] = {s.asked.width, s.asked.height, s.asked.bitsPerPixel, s.asked.refreshRate,
                            s.asked.options};
        ChangeScreenResolution(s.device ? right : left, values, s.action);
        EXPECT_EQ(Current(left), s.leftAfter) << s.what;
        EXPECT_EQ(Current(right), s.rightAfter) << s.what;
        EXPECT_EQ(ScreenModeIsSet(), s.set) << s.what;
    }
    SInt32 query[5] = {};
    ChangeScreenResolution(left, query, kModeQuery);
    EXPECT_EQ((DisplayMode{query[0], query[1], query[2], query[3], query[4]}), kNative);
}

TEST_F(TwoScreens, AScreenUnpluggedWithItsModeSetIsNotSwitchedBack) {
    SInt32 values[5] = {kTiny.width, kTiny.height, kTiny.bitsPerPixel, kTiny.refreshRate, kTiny.options};
    ChangeScreenResolution(right, values, kModeSwitchOnce);
    ASSERT_TRUE(ScreenModeIsSet());
    RemoveFakeScreen(1);
    PrompterScreensChanged();
    EXPECT_FALSE(ScreenModeIsSet());
    const int before = CountDisplayModeSwitches();
    ChangeScreenResolution(right, nullptr, kModeRestore);
    EXPECT_EQ(CountDisplayModeSwitches(), before);
}

// The talent's screen unplugged mid-show and plugged in again: meanwhile the prompter covers the screen left,
// whole, with the menus shown at its top (the operator has nowhere else to reach them) and the tool windows
// left in sight; back, it covers its own screen again and the menus stand apart on the other, as before.
TEST_F(TwoScreens, AFullScreenPrompterComesBackWhenItsScreenGoesAndGoesBackWhenItReturns) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefKeepScrollBar, 1);
    OpenAt(Rect{100, 1400, 600, 2200});
    ASSERT_EQ(ScrollScreen(), right);
    SetScrollWindowToFullScreen(true);
    Rect global{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global);
    EXPECT_TRUE(EqualRect(&global, &kRight)) << "full screen on the second screen only";
    ASSERT_TRUE(IsMenuBarInOwnWindow());

    RemoveFakeScreen(1); // reports the change, as unplugging does
    // The screen left, whole below the menu bar at its top.
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global);
    EXPECT_EQ(global.left, kLeft.left);
    EXPECT_EQ(global.right, kLeft.right);
    EXPECT_EQ(global.bottom, kLeft.bottom);
    EXPECT_GE(global.top, kLeft.top);
    EXPECT_LT(global.top, kLeft.top + 60);
    EXPECT_EQ(ScrollScreen(), left);
    EXPECT_TRUE(gShow.fullScreen);
    EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
    EXPECT_TRUE(IsMenuBarVisible()) << "the menus within reach";

    RestoreFakeScreen(1);
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global);
    EXPECT_TRUE(EqualRect(&global, &kRight)) << global.left << "," << global.top;
    EXPECT_EQ(ScrollScreen(), right);
    EXPECT_TRUE(gShow.fullScreen);
    EXPECT_TRUE(IsMenuBarInOwnWindow()) << "the menus back on the other screen";
}

// A show on two screens: the prompter, mostly on the second, covers that one alone, frame and scroll bar
// excluded, while the menus stand in a window of their own on the first; back from full screen they are at
// the prompter's top again. With the scroll bar kept the window has no hidden strip.
TEST_F(TwoScreens, AFullScreenPrompterCoversItsScreenAloneAndLeavesTheMenusOnTheOther) {
    UsePlainOutput();
    const Rect place{100, 1200, 600, 2000};
    for (SInt16 keepBar : {0, 1}) {
        SCOPED_TRACE(keepBar ? "the scroll bar kept" : "the scroll bar out of sight");
        SetPref(gLivePreferences, kPrefKeepScrollBar, keepBar);
        OpenAt(place);
        ASSERT_EQ(GetMenuBarWindow(), ScrollWindow());
        SetScrollWindowToFullScreen(true);
        Rect shown{}, content{};
        GetWindowBounds(ScrollWindow(), kWindowStructureRgn, &shown);
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        // The window shows its content less the hidden strip: whatever frame the platform reports around it
        // is as thick at the right as at the left.
        EXPECT_EQ(content.left - shown.left, shown.right - (content.right - (keepBar ? 0 : 16)));
        EXPECT_EQ(content.left, kRight.left);
        EXPECT_EQ(RectWidth(content), RectWidth(kRight) + (keepBar ? 0 : 16))
            << "the bar's strip past the edge";
        EXPECT_EQ(RectHeight(content), RectHeight(kRight));
        EXPECT_EQ(ScrollScreen(), right);
        EXPECT_TRUE(IsMenuBarInOwnWindow());
        EXPECT_EQ(GetMenuBarWindow(), nullptr);

        SetScrollWindowToNormal();
        EXPECT_FALSE(IsMenuBarInOwnWindow());
        EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        EXPECT_EQ(RectWidth(content), RectWidth(place));
        CloseScrollWindow();
    }
}

// With one screen the menus have nowhere else to go: they stay with the prompter, shown at its top, so that
// the operator still reaches them; a screen that comes back elsewhere than the one the prompter covered
// leaves it where it is.
TEST_F(TwoScreens, WithTheOtherScreenGoneTheMenusComeBackToTheFullScreenPrompter) {
    UsePlainOutput();
    OpenAt(Rect{100, 1400, 600, 2200});
    SetScrollWindowToFullScreen(true);
    ASSERT_TRUE(IsMenuBarInOwnWindow());
    RemoveFakeScreen(1); // the prompter moves onto the first screen, which it now covers
    EXPECT_FALSE(IsMenuBarInOwnWindow());
    EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
    EXPECT_TRUE(IsMenuBarVisible());
    SetScrollWindowToNormal();
    EXPECT_TRUE(IsMenuBarVisible());
    RestoreFakeScreen(1);
    EXPECT_FALSE(gShow.fullScreen) << "out of full screen, a screen coming back calls the prompter nowhere";
    EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
}

// The talent's monitor goes mid-show and the X server lays a monitor of its own over the whole display, the
// operator's monitor inside it. While the talent's is still listed the prompter stays on it; once it is gone
// the prompter covers the whole display with the menus kept in their window on the operator's monitor; back,
// it covers the talent's exactly, whatever comes or goes after.
class ScreenOverTheWholeDisplay : public PrompterFixture {
  protected:
    void TearDown() override {
        if (gShow.fullScreen) SetScrollWindowToNormal();
        PrompterFixture::TearDown();
        ForgetScreenMode();
        EndFakeScreens();
    }
};

TEST_F(ScreenOverTheWholeDisplay,
       TheFullScreenPrompterFollowsTheTalentsMonitorAndLeavesTheMenusOnTheOperators) {
    const Rect talent{0, 0, 800, 1280}, operatorScreen{0, 1280, 600, 2240}, whole{0, 0, 800, 2240};
    UseFakeScreens({talent, operatorScreen, whole}, {kNative});
    RemoveFakeScreen(2);
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefKeepScrollBar, 1);
    OpenAt(Rect{100, 100, 600, 1000});
    SetScrollWindowToFullScreen(true);
    auto covers = [](const Rect& screen) {
        Rect content{};
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        return EqualRect(&content, &screen);
    };
    auto menusOn = [](const Rect& screen) {
        Rect frame{};
        return IsMenuBarInOwnWindow() && GetMenuBarOwnWindowFrame(&frame) && frame.left >= screen.left &&
               frame.right <= screen.right;
    };
    EXPECT_TRUE(covers(talent));
    EXPECT_TRUE(menusOn(operatorScreen));
    const struct {
        const char* step;
        bool restore;
        int index;
        Rect covered;
    } steps[] = {
        {"the whole display's monitor comes", true, 2, talent},
        // What the whole display's monitor shows beside the operator's: where the talent's stood.
        {"the talent's monitor goes", false, 0, talent},
        {"the talent's monitor comes back", true, 0, talent},
        {"the whole display's monitor goes", false, 2, talent},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.restore ? RestoreFakeScreen(step.index) : RemoveFakeScreen(step.index);
        EXPECT_TRUE(gShow.fullScreen);
        EXPECT_TRUE(covers(step.covered));
        EXPECT_TRUE(menusOn(operatorScreen));
    }
}

TEST_F(TwoScreens, TheModeListAndMenuFollowTheScreensModes) {
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(377, 0, &menu), noErr);
    SInt16 count = 0;
    Handle list = AddScreenSizesToMenu(menu, left, 0, nullptr, true, &count);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(GetHandleSize(list), 4 * kScreenSizeRecordSize);
    SInt32 mode = 0, width = 0, height = 0, bits = 0, refresh = 0, options = 0;
    ASSERT_TRUE(GetWidthHeightFromScreenSizeList(list, 2, &mode, &width, &height, &bits, &refresh, &options));
    EXPECT_EQ((DisplayMode{width, height, bits, refresh, options}), kSmallFast);
    EXPECT_EQ(mode, MyDisplayBestModeForParameters(left, width, height, bits, refresh, options));
    EXPECT_FALSE(
        GetWidthHeightFromScreenSizeList(list, 4, &mode, nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(CountMenuItems(menu), 4);
    Str255 text;
    GetMenuItemText(menu, 3, text);
    EXPECT_EQ(std::string(PStringView(text)), "1024x768-32-75 (stretched)");
    DisposeHandle(list);
    DisposeMenu(menu);
}

TEST_F(TwoScreens, AListThatCannotGrowKeepsItsRecordsAndWritesNoMore) {
    Handle list = NewHandle(kScreenSizeRecordSize);
    ASSERT_NE(list, nullptr);
    const SInt32 kept[6] = {9, 1, 2, 3, 4, 5};
    std::memcpy(*list, kept, sizeof kept);
    SInt16 count = 0;
    // A locked block cannot move, so it cannot grow past the room it has.
    HLock(list);
    Handle same = AddScreenSizesToMenu(nullptr, left, 0, list, true, &count);
    HUnlock(list);
    EXPECT_EQ(same, list);
    EXPECT_EQ(count, 4) << "every mode is still walked";
    EXPECT_EQ(GetHandleSize(list), kScreenSizeRecordSize);
    EXPECT_EQ(std::memcmp(*list, kept, sizeof kept), 0);
    DisposeHandle(list);
}

} // namespace
