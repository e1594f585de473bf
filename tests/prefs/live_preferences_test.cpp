// The live settings are read-only outside the preferences, and ChangePref is the one way to change them: it
// marks the record changed, unless it names why the change is not the operator's to keep.
#include "prefs/live_preferences.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"

#include <gtest/gtest.h>

#include <type_traits>

// A write through gThePreferences does not compile.
static_assert(std::is_const_v<std::remove_reference_t<decltype(gThePreferences)>>);

namespace {

class LivePreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = gLivePreferences;
        ClearPrefsChanged();
        ClearPlacesChanged();
    }
    void TearDown() override {
        gLivePreferences = saved;
        PutBackChangedMarks(false, false);
    }
    PrefsRecord saved{};
};

TEST_F(LivePreferences, ChangePrefMarksTheRecordUnlessItNamesWhyNot) {
    ChangePref(PrefChange::kByMacro, kPrefScrollSpeed, SInt16(7));
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 7);
    EXPECT_FALSE(gPrefsChanged);
    ChangePref(kPrefScrollSpeed, SInt16(8));
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 8);
    EXPECT_TRUE(gPrefsChanged);
    ClearPrefsChanged();
    EXPECT_FALSE(gPrefsChanged);
}

TEST_F(LivePreferences, AWholeRecordIsTakenWithOrWithoutTheMark) {
    PrefsRecord whole = gThePreferences;
    SetPref(whole, kPrefScrollSpeed, SInt16(9));
    SetPref(whole, kPrefScrollDirection, SInt16(-1));
    ChangePref(PrefChange::kForAMoment, whole);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 9);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), -1);
    EXPECT_FALSE(gPrefsChanged);
    SetPref(whole, kPrefScrollSpeed, SInt16(10));
    ChangePref(whole);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 10);
    EXPECT_TRUE(gPrefsChanged);
}

TEST_F(LivePreferences, MarksArePutBackAsAKeptStateHadThem) {
    PutBackChangedMarks(true, false);
    EXPECT_TRUE(gPrefsChanged);
    EXPECT_FALSE(gPositionPrefsChanged);
    PutBackChangedMarks(false, true);
    EXPECT_FALSE(gPrefsChanged);
    EXPECT_TRUE(gPositionPrefsChanged);
    ClearPlacesChanged();
    EXPECT_FALSE(gPositionPrefsChanged);
}

} // namespace
