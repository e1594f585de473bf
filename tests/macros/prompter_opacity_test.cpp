// The opacity command while the prompter scrolls: the window takes the percentage at once, and a prompter
// asked to vanish entirely stays visible, so that it can still be seen and clicked to stop it.
#include "platform/windows.h"
#include "prompter_command_fixture.h"
#include "session/live_show.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

namespace {

class PrompterOpacity : public PrompterCommandTest {};

TEST_F(PrompterOpacity, TheScrollingPrompterTakesTheOpacityButNeverVanishes) {
    gLiveShow.mode = 1;
    struct Case {
        const char* line;
        SInt16 stored;
        float alpha;
    };
    const Case cases[] = {{"Opacity 50", 50, 0.5f}, {"Opacity 0", 0, 1.0f}, {"Opacity 80", 80, 0.8f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 135) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollingOpacity), c.stored) << c.line;
        EXPECT_NEAR(GetWindowAlpha(ScrollWindow()), c.alpha, 0.01f) << c.line;
    }
    gLiveShow.mode = 0;
}

} // namespace
