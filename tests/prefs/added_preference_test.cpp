// A preference added as the recipe in docs/ARCHITECTURE.md says: a field named on free bytes of the record
// (scripts/check-prefs-fields --free), set, stored and read back, big-endian on disk, with no other
// setting moved.
#include "prefs_test_support.h"

namespace {

// Free bytes in units of 2, outside the ranges a document's own preferences replace.
constexpr PrefShort kPrefAddedSetting = ShortAt(4158);

TEST_F(PrefsFileTest, AFieldAddedOnFreeBytesIsStoredBigEndianAndReadBack) {
    PrefsRecord record = gDefaultPreferences;
    ASSERT_EQ(GetPref(record, kPrefAddedSetting), 0) << "free bytes start cleared";
    SetPref(record, kPrefAddedSetting, 0x1234);
    SetPref(record, kPrefScrollSpeed, 77);
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);

    const auto stored = ReadResources(PrefsPath(), kMainPrefsType);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].bytes[kPrefAddedSetting.offset], 0x12);
    EXPECT_EQ(stored[0].bytes[kPrefAddedSetting.offset + 1], 0x34);

    PrefsRecord read = gDefaultPreferences;
    Str255 name;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, name), noErr);
    EXPECT_EQ(GetPref(read, kPrefAddedSetting), 0x1234);
    EXPECT_EQ(GetPref(read, kPrefScrollSpeed), 77);
    EXPECT_EQ(std::memcmp(read.bytes, record.bytes, kPrefsRecordBytes), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
