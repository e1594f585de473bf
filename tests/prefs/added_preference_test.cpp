// A preference added as the recipe in docs/ARCHITECTURE.md says: a field named on free bytes of the record
// (scripts/check-prefs-fields --free), set, stored and read back, from a file written in this machine's
// byte order or the other, with no other setting moved; and its row in prefs/preference_rows.def, which
// holds a field no other row holds and gives the defaults its start value. The Preferences dialog's side
// of every row (its item in its pane, bound to the setting) is PreferencesDialog's
// EveryPreferenceRowsItemSetsItsSettingInItsPane.
#include "prefs_test_support.h"

#include "prefs/preference_rows.h"

#include <set>

namespace {

// Free bytes in units of 2, outside the ranges a document's own preferences replace.
constexpr PrefShort kPrefAddedSetting = ShortAt(4158);

TEST_F(PrefsFileTest, AFieldAddedOnFreeBytesIsReadBackFromEitherByteOrder) {
    ASSERT_EQ(GetPref(gThePreferences, kPrefAddedSetting), 0) << "free bytes start cleared";
    gPrefsChanged = false;
    ChangePref(kPrefAddedSetting, 0x1234);
    EXPECT_TRUE(gPrefsChanged) << "a change is kept by the next save";
    ChangePref(kPrefScrollSpeed, 77);
    const PrefsRecord record = gThePreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    PrefsRecord read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(std::memcmp(read.bytes, record.bytes, kPrefsRecordBytes), 0);

    // The same record as a machine of the other byte order writes it: the new field is among the units
    // a reader turns round, so it reads back as set.
    PrefsRecord other = record;
    SwapPrefs(other.bytes, kMainPrefsType, kPrefsRecordBytes);
    ASSERT_EQ(GetPref(other, kPrefAddedSetting), 0x3412);
    WriteResourceFile(
        PrefsPath(), {{kMainPrefsType, 128, BytesOf(other.bytes, kPrefsRecordBytes), "Orvalis Preferences"}});
    read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(GetPref(read, kPrefAddedSetting), 0x1234);
    EXPECT_EQ(GetPref(read, kPrefScrollSpeed), 77);
    EXPECT_EQ(std::memcmp(read.bytes, record.bytes, kPrefsRecordBytes), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Every row holds bytes of its own and starts from its default; each changed, stored and read back keeps
// its value.
TEST_F(PrefsFileTest, EachPreferenceRowStartsFromItsDefaultAndIsKeptBySaving) {
    std::set<int> held;
    for (const PreferenceRow& row : kPreferenceRows) {
        for (int b = row.offset; b < row.offset + row.width; ++b)
            EXPECT_TRUE(held.insert(b).second) << "byte " << b << " is in two rows";
        EXPECT_EQ(GetPref(gDefaultPreferences, row), row.initial) << "the row at " << row.offset;
        SetPref(gThePreferences, row, row.initial + 1);
    }
    const PrefsRecord record = gThePreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    PrefsRecord read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    for (const PreferenceRow& row : kPreferenceRows)
        EXPECT_EQ(GetPref(read, row), row.initial + 1) << "the row at " << row.offset;
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
