// The mouse-wheel handlers: which wheel events are taken, and the slowest-pace test that turns the
// scroll direction round.
#include "foundation/wheel_handler.h"
#include "macros/key_equivalents.h"
#include "scroll/mouse_wheel.h"

#include "foundation/foundation_prefs.h"
#include "foundation/window_references.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/live_show.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Feeds hand-built wheel events straight to the handlers and checks the status that comes back:
// noErr for a wheel that is taken, eventNotHandledErr for one passed on. The answer hangs on
// shared state, the wheel preference and gLiveShow.mode, which the first test sets before each
// call and the fixture puts back afterwards. The second test needs no events: it gives plain
// numbers to the two predicates for the slowest pace and for the windows a wheel scrolls.
PlatformEvent Wheel(SInt16 axis, SInt32 delta) {
    PlatformEvent e;
    e.kind = EventKind::MouseWheel;
    e.wheelAxis = axis;
    e.wheelDelta = delta;
    return e;
}

void* Reference(SInt16 r) {
    // The number itself travels in the pointer and is no address, so nothing may dereference it.
    // Going through intptr_t widens the 16 bits to pointer size before the cast.
    return reinterpret_cast<void*>(std::intptr_t(r));
}

class MouseWheel : public ::testing::Test {
  protected:
    void SetUp() override { saved = gThePreferences; }
    void TearDown() override {
        gLivePreferences = saved;
        gLiveShow.mode = 0;
    }
    PrefsRecord saved;
};

TEST_F(MouseWheel, WhichEventsAreTaken) {
    struct Case {
        const char* name;
        SInt32 wheelPref;
        SInt16 scrollOn, axis, reference;
        OSStatus want;
    } cases[] = {
        {"vertical over the prompter", 0, 0, 0, 1, noErr},
        {"vertical over a window without a view", 0, 0, 0, 22, noErr},
        {"horizontal", 0, 0, 1, 1, eventNotHandledErr},
        {"speed change passes the wheel on", 1, 1, 0, 1, eventNotHandledErr},
        {"speed change only while scrolling", 1, 0, 0, 1, noErr},
    };
    for (const Case& c : cases) {
        SetFoundationPref(FoundationPref::WheelChangesSpeed, c.wheelPref);
        gLiveShow.mode = c.scrollOn;
        // Starts from 99 so that the handler's own reset to 0 shows. The reset is expected for
        // wheels passed on as well as for those taken, in both directions.
        gNothingHappened = 99;
        for (SInt32 delta : {3, -3}) {
            EXPECT_EQ(GetMouseWheelHandler()(Wheel(c.axis, delta), Reference(c.reference)), c.want) << c.name;
            EXPECT_EQ(gNothingHappened, 0) << c.name;
        }
    }
    PlatformEvent key;
    key.kind = EventKind::KeyDown;
    EXPECT_EQ(MouseWheelHandler(key, Reference(1)), eventNotHandledErr);
    EXPECT_EQ(GetKeyEquivMouseWheelHandler()(Wheel(0, 2), nullptr), noErr);
}

// For a rate, slow means low: 0 and 1 are at the limit, 2 is not. For a finish time slow means
// long, so the test turns round: 32767 is at the limit, while 32766 and even 1 are not.
TEST_F(MouseWheel, TheSlowestPaceTurnsTheDirection) {
    struct Case {
        SInt32 result;
        SInt16 mode;
        bool limit;
    } cases[] = {{1, kPacingSpeed, true},           {0, kPacingLines, true},
                 {2, kPacingSpeed, false},          {32767, kPacingFinishTime, true},
                 {32766, kPacingFinishTime, false}, {1, kPacingFinishTime, false}};
    for (const Case& c : cases)
        EXPECT_EQ(WheelSlowedToItsLimit(c.result, c.mode), c.limit) << c.result << " " << c.mode;

    for (SInt16 r : {kPrompterWindowReference, kEditWindowReference, kBookmarkWindowReference,
                     kMacroEditorWindowReference, kFunctionsWindowReference, kFindReplaceWindowReference,
                     kHelpWindowReference, kTextMergeWindowReference, kSpirographWindowReference,
                     kHypertextDrawerWindowReference})
        EXPECT_TRUE(WheelScrollsWindow(r)) << r;
    for (SInt16 r : {kNoWindowReference, kHideWindowReference, kNonverbalWindowReference,
                     kToolbarWindowReference, kScrollMonitorWindowReference, kMacroMonitorWindowReference,
                     kSyllableSyncWindowReference, kFormatPalWindowReference, kColorChartWindowReference,
                     kFirstWorldReference, kFirstSavedPortReference})
        EXPECT_FALSE(WheelScrollsWindow(r)) << r;
}

} // namespace
