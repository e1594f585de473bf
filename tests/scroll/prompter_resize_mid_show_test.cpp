// A prompter resized in the middle of a show: the script's line at the cue stays at the cue however the
// lines wrap at the new width, and in the finish-time pacing the time left to the end stays what it was.
#include "scroll/info_strip.h"
#include "scroll/pacing.h"
#include "scroll/scroll_position.h"

#include "prefs/live_preferences.h"
#include "prompter_fixture.h"
#include "session/live_show.h"
#include "session/prompter_calls.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class PrompterResizeMidShow : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        SetPref(gLivePreferences, kPrefScrollDirection, 1);
        OpenAt(Rect{100, 100, 600, 900});
        std::string script;
        for (int i = 0; i < 150; ++i)
            script +=
                "Script line " + std::to_string(i) + " of the evening news, read aloud at an even pace\r";
        SetScript(script);
        ASSERT_GT(gScrollExtraHeight, 2000);
    }
    void TearDown() override {
        gLiveShow.mode = 0;
        PrompterFixture::TearDown();
        gScrollCurrentPos = 0;
        gFinishPaceScale = 1.0;
        gTicksTextMoved = 0;
    }
    // The script's line (counted from 0) that holds the character at the cue.
    static int LineAtCue() {
        const SInt32 at = GetScrollCuePositionCharacter(nullptr);
        const char* text = *WEGetText(ScrollWEHandle);
        return int(std::count(text, text + at, '\r'));
    }
    static void Resize(SInt16 width, SInt16 height) {
        SizeWindow(ScrollWindow(), width, height, true);
        NewScrollWindowSize(width, height);
    }
};

TEST_F(PrompterResizeMidShow, TheLineAtTheCueAndTheTimeLeftOutlastEveryNewSize) {
    struct Case {
        const char* name;
        SInt16 mode;
        // How far into the text the show is when the prompter is resized.
        double share;
    };
    // Late in a show the place the narrow layout reached lies past the end of the wide one.
    const Case cases[] = {{"pixels per second", kPaceSpeed, 1 / 3.0},
                          {"finish time", kPaceFinishTime, 1 / 3.0},
                          {"finish time, late in the show", kPaceFinishTime, 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resize(800, 500);
        gLiveShow.mode = 0;
        ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
        SetPref(gLivePreferences, kPrefPacingMode, c.mode);
        SetPref(gLivePreferences, kPrefFinishMinutes, 1);
        SetPref(gLivePreferences, kPrefFinishSeconds, 0);
        SetPref(gLivePreferences, kPrefScrollSpeed, 90);
        gFinishPaceScale = 1.0;
        gLiveShow.mode = 1;
        CalculateScrollDistance();
        ScrollScrollThisMuch(-SInt32(gScrollExtraHeight * c.share), 0);
        // The show has been running: the time left is what the pace it was set to leaves, kept as it is.
        gTicksTextMoved = 600;
        const int line = LineAtCue();
        const SInt32 ticks = GetScrollTicksLeft(0);
        ASSERT_GT(line, 10);
        ASSERT_GT(ticks, 0);
        // Narrow the lines wrap three and four times over; wide again they are one line each.
        for (const auto& [width, height] : {std::pair<SInt16, SInt16>{320, 200}, {800, 500}, {1000, 700}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            Resize(width, height);
            EXPECT_EQ(LineAtCue(), line) << "the line at the cue kept";
            EXPECT_GT(gScrollCurrentPos + gScrollExtraHeight, gScrollExtraHeight * (1 - c.share) / 2)
                << "far from the end";
            if (c.mode == kPaceFinishTime) {
                EXPECT_NEAR(GetScrollTicksLeft(0), ticks, ticks / 100 + 2) << "the finish time kept";
            }
        }
        // Setting the time again paces the whole text at it from here on, as before any resize.
        ChangeScrollSpeed(60);
        EXPECT_EQ(gFinishPaceScale, 1.0);
    }
}

} // namespace
