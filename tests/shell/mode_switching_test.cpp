// The mode switches' state table, their guards, and suspending a transformed scroll.
#include "shell/mode_switching.h"

#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/live_show.h"
#include "session/session_globals.h"
#include "shell/loop_timer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Drives StartScroll, StopScroll, StartEdit, StopEdit and the suspend pair directly and reads the
// results from globals: the mode, gEditOn, the loop timer's interval, the suspension count and the
// backup of the text. A scroll that may merge copies the user's text first; stopping or suspending
// it puts that copy back. The tests play the merge by hand, replacing the working text and setting
// gTextHasMerged.
constexpr EventTimerInterval kUntouched = -1;

class ModeSwitching : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = gThePreferences;
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        SetPref(gLivePreferences, kPrefAllowTextMerge, 0);
        SetPref(gLivePreferences, kPrefOverlaysOn, 0);
        gLiveShow.mode = 0;
        gEditOn = 1;
        gScrollSuspended = 0;
        gTextHasMerged = gHypertextHasDisplayed = gTextHasFlowed = false;
    }
    void TearDown() override {
        // Stopping comes first because it may still need the backup to give the text back; only
        // then are the copies and the text itself released.
        StopScroll();
        RemoveLoopTimer();
        FreeScrollBackups();
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = nullptr;
        gScrollSuspended = 0;
        gTextHasMerged = false;
        gLivePreferences = saved;
    }
    // Holds the bare characters with no closing zero, so the handle's size is the length: 9 for
    // "Dear NAME". A handle stored in myTextResource is disposed of by TearDown.
    static Handle TextHandle(const std::string& text) {
        Handle h = NewHandle(Size(text.size()));
        std::memcpy(*h, text.data(), text.size());
        return h;
    }
    static std::string TextOf(Handle h) { return std::string(*h, size_t(GetHandleSize(h))); }
    PrefsRecord saved;
};

enum Call { kStartScroll1, kStartScroll3, kStopScroll, kStartEdit, kStopEdit };

void Perform(Call call) {
    switch (call) {
    case kStartScroll1:
        return StartScroll(1);
    case kStartScroll3:
        return StartScroll(3);
    case kStopScroll:
        return StopScroll();
    case kStartEdit:
        return StartEdit();
    case kStopEdit:
        return StopEdit();
    }
}

TEST_F(ModeSwitching, StateTable) {
    struct {
        const char* name;
        Call reach[2];
        // Needed because unused slots of reach are zero, which equals kStartScroll1; without the
        // count, a row meant to begin in edit mode would start a scroll.
        int reachCount;
        Call call;
        SInt16 scrollOn, editOn;
        EventTimerInterval interval;
    } cases[] = {
        {"edit, start scroll 1", {}, 0, kStartScroll1, 1, 0, kScrollTimerInterval},
        {"edit, stop edit", {}, 0, kStopEdit, 1, 0, kScrollTimerInterval},
        {"edit, start scroll 3", {}, 0, kStartScroll3, 3, 1, kScrollTimerInterval},
        {"scrolling 1, start scroll 3: mode only", {kStartScroll1}, 1, kStartScroll3, 3, 0, kUntouched},
        {"scrolling 3, start scroll 1: mode only", {kStartScroll3}, 1, kStartScroll1, 1, 1, kUntouched},
        {"scrolling 1, stop", {kStartScroll1}, 1, kStopScroll, 0, 1, kEditTimerInterval},
        {"scrolling 3, stop", {kStartScroll3}, 1, kStopScroll, 0, 1, kEditTimerInterval},
        {"scrolling 1, start edit", {kStartScroll1}, 1, kStartEdit, 0, 1, kEditTimerInterval},
        {"scrolling 3 from edit, start edit: unchanged", {kStartScroll3}, 1, kStartEdit, 3, 1, kUntouched},
        {"scrolling 3 from scrolling 1, start edit",
         {kStartScroll1, kStartScroll3},
         2,
         kStartEdit,
         0,
         1,
         kEditTimerInterval},
        {"edit, stop scroll: the timer still goes to the edit rate",
         {},
         0,
         kStopScroll,
         0,
         1,
         kEditTimerInterval},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the mode to 0 and gEditOn to 1 again, so no row depends on the one before.
        SetUp();
        for (int i = 0; i < c.reachCount; ++i)
            Perform(c.reach[i]);
        // Set after the reaching steps, which already left a real interval behind; -1 surviving
        // the call proves that it did not touch the timer rate. StartEdit shows why this matters:
        // from mode 3 with gEditOn 1 it changes nothing, but from mode 3 reached through mode 1,
        // where gEditOn is 0, it goes to edit mode.
        gModeTimerInterval = kUntouched;
        Perform(c.call);
        EXPECT_EQ(gShow.mode, c.scrollOn);
        EXPECT_EQ(gEditOn, c.editOn);
        EXPECT_EQ(gModeTimerInterval, c.interval);
        EXPECT_EQ(gTheTimer != nullptr, true);
        StopScroll();
    }
}

TEST_F(ModeSwitching, ModeChangeWhileScrollingTakesNoBackups) {
    StartScroll(1);
    SetPref(gLivePreferences, kPrefAllowTextMerge, 1);
    myTextResource = TextHandle("Dear NAME");
    // The first start ran with merging off, so a backup could only come from this call, which
    // finds a scroll running and just changes the mode.
    StartScroll(3);
    EXPECT_EQ(gBackupMyTextResource, nullptr);
}

TEST_F(ModeSwitching, SuspendAndResumeInEditModeDoNothing) {
    gModeTimerInterval = kUntouched;
    SuspendScroll();
    EXPECT_EQ(gScrollSuspended, 0);
    // With nothing suspended the count must stay at 0 and not drop to -1.
    ResumeScroll();
    EXPECT_EQ(gScrollSuspended, 0);
    EXPECT_EQ(gModeTimerInterval, kUntouched);
}

TEST_F(ModeSwitching, NestedSuspensionsShowTheOwnTextUntilTheOuterResume) {
    SetPref(gLivePreferences, kPrefAllowTextMerge, 1);
    myTextResource = TextHandle("Dear NAME");
    StartScroll(1);
    ASSERT_NE(gBackupMyTextResource, nullptr);
    // What a merge leaves behind: the working text changed, the copy keeps the user's.
    DisposeHandle(myTextResource);
    myTextResource = TextHandle("Dear Ann");
    gTextHasMerged = true;

    // The count runs 1, 2, 1, 0 through the four calls. Only the first suspension and the last
    // resume change the text or the timer.
    SuspendScroll();
    EXPECT_EQ(TextOf(myTextResource), "Dear NAME");
    EXPECT_EQ(gModeTimerInterval, kEditTimerInterval);
    SuspendScroll();
    EXPECT_EQ(gScrollSuspended, 2);
    ResumeScroll();
    EXPECT_EQ(gScrollSuspended, 1);
    // The first suspension used up the copy, so one existing here would mean that the
    // transformation had started again too early.
    EXPECT_EQ(gBackupMyTextResource, nullptr) << "the inner resume rebuilt the merge";
    EXPECT_EQ(gModeTimerInterval, kEditTimerInterval);
    ResumeScroll();
    EXPECT_EQ(gScrollSuspended, 0);
    EXPECT_NE(gBackupMyTextResource, nullptr) << "the outer resume takes fresh copies before merging";
    EXPECT_EQ(gModeTimerInterval, kScrollTimerInterval);
}

TEST_F(ModeSwitching, StopGivesBackTheOwnTextOfAMergedScroll) {
    SetPref(gLivePreferences, kPrefAllowTextMerge, 1);
    myTextResource = TextHandle("Dear NAME");
    StartScroll(1);
    // With the user's handle gone, "Dear NAME" survives only in the backup, so the check after
    // StopScroll can pass only if that copy came back.
    DisposeHandle(myTextResource);
    myTextResource = TextHandle("Dear Ann");
    gTextHasMerged = true;
    StopScroll();
    EXPECT_EQ(TextOf(myTextResource), "Dear NAME");
    EXPECT_FALSE(gTextHasMerged);
    EXPECT_EQ(gBackupMyTextResource, nullptr);
}

TEST_F(ModeSwitching, NoTransformationWithoutACompleteBackup) {
    myTextResource = TextHandle("Dear NAME");
    // Makes the copy itself fail: the call must report false and leave no backup. Passing 0 then
    // lifts the failure, and the same call succeeds.
    FailNextAllocations(1);
    EXPECT_FALSE(MakeScrollBackups());
    EXPECT_EQ(gBackupMyTextResource, nullptr);
    FailNextAllocations(0);
    EXPECT_TRUE(MakeScrollBackups());
    EXPECT_EQ(TextOf(gBackupMyTextResource), "Dear NAME");
}

} // namespace
