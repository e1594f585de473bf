// The added windows' places past the position record: stored beside it, big-endian, read back after a
// restart, absent from a file written before they were kept without harm, and refused when damaged.
#include "foundation/window_places.h"
#include "prefs/added_window_places.h"
#include "prefs_test_support.h"

namespace {

// The third and fourth windows of the added range have places past the record.
constexpr WindowPlace kThirdAdded = WindowPlace(AddedWindowPlace(kFirstAddedWindowReference + 2));
constexpr WindowPlace kFourthAdded = WindowPlace(AddedWindowPlace(kFirstAddedWindowReference + 3));
static_assert(kThirdAdded == kPositionPrefsSize && kFourthAdded == kPositionPrefsSize + 8);

TEST_F(PrefsFileTest, AddedWindowsPlacesPastTheRecordAreKeptAcrossARestart) {
    const Rect third{400, 10, 580, 370}, fourth{-20, 1500, 200, 1900};
    SetWindowPlace(gPositionPreferences, kThirdAdded, third);
    SetWindowPlace(gPositionPreferences, kFourthAdded, fourth);
    ASSERT_EQ(PutAddedWindowPlaces(), noErr);

    const auto stored = ReadResources(PrefsPath(), kAddedPlacesType);
    ASSERT_EQ(stored.size(), 1u);
    const std::vector<UInt8> expected = {0,    0,    0, 1,                       // version
                                         1,    0x90, 0, 10,   2, 0x44, 1, 0x72,  // 400, 10, 580, 370
                                         0xFF, 0xEC, 5, 0xDC, 0, 200,  7, 0x6C}; // -20, 1500, 200, 1900
    EXPECT_EQ(stored[0].bytes, expected);

    // The next run starts without them and reads them.
    gAddedWindowPlaces.clear();
    ASSERT_EQ(GetAddedWindowPlaces(), noErr);
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kThirdAdded), third);
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kFourthAdded), fourth);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A record of either byte order reads as the same places: the order is told by the version.
TEST_F(PrefsFileTest, AddedPlacesOfEitherByteOrderReadTheSame) {
    const struct {
        const char* name;
        std::vector<UInt8> bytes;
    } cases[] = {
        {"big-endian", {0, 0, 0, 1, 1, 0x90, 0, 10, 2, 0x44, 1, 0x72}},
        {"little-endian", {1, 0, 0, 0, 0x90, 1, 10, 0, 0x44, 2, 0x72, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        WriteResourceFile(PrefsPath(), {{kAddedPlacesType, 128, c.bytes, ""}});
        gAddedWindowPlaces.clear();
        ASSERT_EQ(GetAddedWindowPlaces(), noErr);
        EXPECT_EQ(GetWindowPlace(gPositionPreferences, kThirdAdded), (Rect{400, 10, 580, 370}));
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
}

// A file written before the places were stored holds only the position record: it reads as it did, and the
// places start empty.
TEST_F(PrefsFileTest, AFileWithoutAddedPlacesReadsAsBefore) {
    PositionPrefsRecord places = gPositionPreferences;
    SetWindowPlace(places, kPlaceOverlay, Rect{40, 50, 300, 420});
    WriteResourceFile(PrefsPath(), {{kPositionPrefsType, 128, BytesOf(&places, kPositionPrefsSize), ""}});

    PositionPrefsRecord read = gPositionPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindPosition, nullptr), noErr);
    ASSERT_EQ(GetAddedWindowPlaces(), noErr);
    EXPECT_EQ(GetWindowPlace(read, kPlaceOverlay), (Rect{40, 50, 300, 420}));
    EXPECT_EQ(GetWindowPlace(read, kThirdAdded), Rect{});
    EXPECT_TRUE(gAddedWindowPlaces.empty());
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A record of the wrong size or an unknown version is reported once; the places stay as they were.
TEST_F(PrefsFileTest, DamagedAddedPlacesAreReportedAndLeaveThePlaces) {
    const struct {
        const char* name;
        std::vector<UInt8> bytes;
    } cases[] = {
        {"too short", {0, 0}},
        {"a place cut short", {0, 0, 0, 1, 0, 5, 0, 6}},
        {"an unknown version", {0, 0, 0, 9, 0, 1, 0, 2, 0, 3, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        WriteResourceFile(PrefsPath(), {{kAddedPlacesType, 128, c.bytes, ""}});
        gAddedWindowPlaces = {Rect{1, 2, 3, 4}};
        EXPECT_EQ(GetAddedWindowPlaces(), badPrefsRecordErr);
        EXPECT_EQ(gAddedWindowPlaces.size(), 1u);
        EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    }
}

} // namespace
