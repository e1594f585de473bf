// The star field's pictures: rows read from the pictures folder up to their first missing or damaged
// picture, entries drawn from them or as ovals when their row is short, the shipped set, and the picture
// test tool's colour grid and test picture.
#include "effects/effects.h"
#include "effects/shapes.h"
#include "effects/star_field.h"
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "foundation/error_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/rle_pictures.h"
#include "foundation/small_math.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"
#include "support/port_pixels.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void Put16(std::vector<unsigned char>& b, size_t at, UInt16 v) {
    b[at] = UInt8(v >> 8);
    b[at + 1] = UInt8(v);
}
void Put32(std::vector<unsigned char>& b, size_t at, UInt32 v) {
    Put16(b, at, UInt16(v >> 16));
    Put16(b, at + 2, UInt16(v));
}

// A big-endian packed picture of width x height pixels of one colour index, written as "<name>.mapf" and
// "<name>.rlem". A damaged one claims a run longer than its block holds.
void WritePicture(const TempDir& folder, const std::string& name, int width, int height, UInt8 index,
                  bool damaged = false) {
    std::vector<unsigned char> picture(32, 0);
    Put32(picture, 0, 32);
    Put16(picture, 4, UInt16(width));
    Put16(picture, 10, UInt16(height));
    Put16(picture, 12, UInt16(width));
    Put16(picture, 14, 8);
    Put16(picture, 28, 1);
    std::vector<unsigned char> map;
    for (int r = 0; r < height; ++r) {
        map.resize(map.size() + 4);
        Put32(map, map.size() - 4, UInt32(picture.size() - 32));
        picture.push_back(UInt8(0x80 | (width - 1))); // one colour repeated width times
        picture.push_back(index);
    }
    if (damaged) picture.resize(picture.size() - 3);
    folder.Write(name + ".mapf", picture);
    folder.Write(name + ".rlem", map);
}

// The pictures' names come from the application's resources; the folder is the test's own.
class StarPictures : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        gOVPaths[kInstructionsSlot] = folder_.path() + "/";
    }
    void TearDown() override {
        DisposeStarPics();
        Str255 none{0};
        LoadTestPic(none);
        gOVPaths[kInstructionsSlot].clear();
        AppResources::TearDown();
    }
    TempDir folder_;
};

TEST_F(StarPictures, ARowStopsAtItsFirstMissingOrDamagedPictureReportedOnce) {
    WritePicture(folder_, "Star Missile 01", 4, 4, 5);
    WritePicture(folder_, "Star Missile 02", 4, 4, 5);
    WritePicture(folder_, "Star Missile 04", 4, 4, 5); // after the gap: never read
    WritePicture(folder_, "Star Galaxy 01", 8, 8, 5);
    WritePicture(folder_, "Star Galaxy 02", 8, 8, 5, true);
    WritePicture(folder_, "Star Galaxy 03", 8, 8, 5);
    GetStarPics();
    EXPECT_EQ(StarPictureCount(kMissilePictureRow), 2);
    EXPECT_EQ(StarPictureCount(kGalaxyPictureRow), 1);
    EXPECT_EQ(StarPictureCount(kShipPictureRow), 0);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("Star Galaxy 02"), std::string::npos);
    EXPECT_NE(StarPicture(kMissilePictureRow, 1), nullptr);
    EXPECT_EQ(StarPicture(kMissilePictureRow, 2), nullptr);
}

TEST_F(StarPictures, TheShippedPicturesAllReadWhole) {
    const std::string shipped = std::string(ORVALIS_TEST_DATA) + "/../../resources/effects/star_pictures/";
    gOVPaths[kInstructionsSlot] = shipped;
    GetStarPics();
    EXPECT_TRUE(RecordedErrorMessages().empty());
    const SInt16 expected[kStarPictureRows] = {3, 3, 6, 10, 4};
    for (SInt16 row = 0; row < kStarPictureRows; ++row)
        EXPECT_EQ(StarPictureCount(row), expected[row]) << row;
}

// A field in a 400 x 300 world whose rows are as the test wrote them.
class StarPictureField : public StarPictures {
  protected:
    void Start() {
        SetRandomSeed(3);
        SetPref(gLivePreferences, kPrefStarSpeed, 65536);
        gSaveStarSpeed = 65536;
        gSaveStarBackColor = {0, 0, 0};
        gPictureRect = world_.Bounds();
        gMatrixPort = world_.get();
        InitializeStars();
        for (StarEntry& e : gStarField.entries)
            e = {};
        gStarField.count = 1000; // no births
    }
    void TearDown() override {
        finishstars();
        gMatrixPort = nullptr;
        StarPictures::TearDown();
    }
    TestWorld world_{400, 300};
};

TEST_F(StarPictureField, AGalaxyShowsItsPictureAndAShortMissileRowLeavesTheEnemysAnOval) {
    const UInt8 index = 5; // a colour of the standard table that no star takes
    WritePicture(folder_, "Star Missile 01", 4, 4, index);
    WritePicture(folder_, "Star Galaxy 01", 8, 8, index);
    Start();
    ASSERT_EQ(StarPictureCount(kMissilePictureRow), 1);
    RGBColor want{};
    ASSERT_TRUE(GetStandardColor(index, &want, false));
    StarEntry& galaxy = gStarField.entries[0];
    galaxy.status = kStarGalaxy;
    galaxy.x = 100;
    galaxy.y = 100;
    galaxy.size = 40;
    StarEntry& ship = gStarField.entries[1];
    ship.status = kStarShipLeft;
    ship.x = 300;
    ship.y = 100;
    ship.size = 2;
    // One missile picture: the enemy's missile has none of its own and flies as an oval.
    OpponentLaunchMissle(1);
    EXPECT_EQ(StarPicture(kMissilePictureRow, SInt16(gStarField.entries[kEnemyMissileEntry].picture)),
              nullptr);
    DrawStar(0, true);
    DrawStar(kEnemyMissileEntry, true);
    const UInt32 pixel = world_.At(100, 100);
    EXPECT_EQ((pixel >> 16) & 0xFF, UInt32(want.red >> 8));
    EXPECT_EQ((pixel >> 8) & 0xFF, UInt32(want.green >> 8));
    EXPECT_EQ(pixel & 0xFF, UInt32(want.blue >> 8));
}

TEST(StarColorGrid, ClicksFindTheirCell) {
    const struct {
        SInt16 h, v, cell;
    } cases[] = {{250, 250, 0},  {265, 250, 0},  {266, 250, 1},  {250, 266, 16}, {505, 505, 255},
                 {249, 300, -1}, {300, 249, -1}, {506, 300, -1}, {300, 506, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(WhereClickedinStarColor(Point{c.v, c.h}), c.cell) << c.h << "," << c.v;
}

TEST_F(StarPictures, TheTestPictureComesOnlyFromThePicturesFolder) {
    WritePicture(folder_, "probe", 6, 3, 5);
    Str255 name;
    SetPString(name, "probe");
    LoadTestPic(name);
    ASSERT_NE(gTestStarPic, nullptr);
    EXPECT_EQ(gInvisible, 0);
    EXPECT_EQ(gTestRect.left, 10);
    EXPECT_EQ(gTestRect.top, 10);
    EXPECT_EQ(gTestRect.right, 16);
    EXPECT_EQ(gTestRect.bottom, 13);
    EXPECT_EQ(GetRLENPixel(gTestStarPic, nullptr, 2, 1), 5);
    for (const char* outside : {"../probe", "/tmp/probe", "missing"}) {
        ClearRecordedErrorMessages();
        SetPString(name, outside);
        LoadTestPic(name);
        EXPECT_EQ(gTestStarPic, nullptr) << outside;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << outside;
    }
    gInvisible = -1;
}

} // namespace
