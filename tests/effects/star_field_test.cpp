// The star field frame by frame: the player's missiles, a warp that leaves the preferences as the
// operator set them, stars leaving the field, and a resize to the same size.
#include "effects/effects.h"
#include "effects/shapes.h"
#include "effects/star_field.h"
#include "foundation/small_math.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Speed 1.0 as a fixed-point number with 16 fraction bits; the field turns it into the 1.0 that
// gStarField.speed is compared with after a warp.
constexpr SInt32 kUnitSpeed = 65536;

// A running field in a 400 x 300 background world at speed 1, its random numbers seeded.
class StarFieldTest : public ::testing::Test {
  protected:
    // The speed, colour, picture rectangle and port are globals that have to be in place before
    // InitializeStars starts the field. The fixed seed makes the random births and warps repeat
    // from run to run.
    void SetUp() override {
        SetRandomSeed(7);
        SetPref(gLivePreferences, kPrefStarSpeed, kUnitSpeed);
        gSaveStarSpeed = kUnitSpeed;
        gSaveStarBackColor = {0, 0, 0x2000};
        gPictureRect = world_.Bounds();
        gMatrixPort = world_.get();
        InitializeStars();
    }
    // The field is finished while gMatrixPort still names a live world. The port is then cleared,
    // because world_ is destroyed with the fixture and the global would otherwise dangle.
    void TearDown() override {
        finishstars();
        gMatrixPort = nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            NewStar();
    }
    TestWorld world_{400, 300};
};

TEST_F(StarFieldTest, PlayerMissileShrinksToTheCentreIn145Frames) {
    ASSERT_TRUE(gStarsReady);
    StarsLaunchMissle();
    // A reference into the live field, so the checks below see the entry change as frames run.
    const StarEntry& m = gStarField.entries[kFirstPlayerMissile];
    ASSERT_EQ(m.status, kStarPlayerMissile);
    EXPECT_EQ(m.size, 300);
    Frames(145);
    EXPECT_EQ(m.status, kStarPlayerMissile);
    // From 300 to 10 in 145 frames is 290 / 145 = 2 a frame. At 10 the missile still flies; the
    // next two frames free its entry.
    EXPECT_DOUBLE_EQ(m.size, 10);
    EXPECT_NEAR(m.y, 150, 1e-6);
    Frames(2);
    EXPECT_EQ(m.status, kStarFree);
}

TEST_F(StarFieldTest, FiveMissilesFlyAtMostAndNoneSoonAfterAHit) {
    for (int i = 0; i < 6; ++i)
        StarsLaunchMissle();
    // Six launches fill the player's entries, and the sixth is dropped. The entry just after them
    // belongs to the enemy's missile and must stay free.
    for (int i = kFirstPlayerMissile; i < kEnemyMissileEntry; ++i)
        EXPECT_EQ(gStarField.entries[i].status, kStarPlayerMissile) << i;
    EXPECT_EQ(gStarField.entries[kEnemyMissileEntry].status, kStarFree);

    // Frees the player's entries again, so that noFire is the one thing left that can refuse the
    // launch.
    for (int i = kFirstPlayerMissile; i < kEnemyMissileEntry; ++i)
        gStarField.entries[i].status = kStarFree;
    gStarField.noFire = 250;
    StarsLaunchMissle();
    EXPECT_EQ(gStarField.entries[kFirstPlayerMissile].status, kStarFree);
}

// Only the entries set up here live; births are held off by a count above the field's.
void EmptyField() {
    for (StarEntry& e : gStarField.entries)
        e = {};
    gStarField.count = 1000;
}

TEST_F(StarFieldTest, AMissileAtTheCentreExplodesTheShipItHitsAndBothGo) {
    EmptyField();
    StarEntry& ship = gStarField.entries[3];
    ship.status = kStarShipRight;
    ship.x = 200;
    ship.y = 150;
    ship.size = 40;
    StarEntry& other = gStarField.entries[4];
    // An exact copy in the next entry, so both ships are equally in the missile's way at the
    // centre, 200, 150.
    other = ship;
    StarEntry& missile = gStarField.entries[kFirstPlayerMissile];
    missile.status = kStarPlayerMissile;
    missile.x = 200;
    missile.y = 150;
    // A player's missile loses 2 a frame, so at 12 it is near the end of its flight and a single
    // frame brings the hit.
    missile.size = 12;
    NewStar();
    EXPECT_EQ(missile.status, kStarFree);
    EXPECT_EQ(gStarField.entries[kExplosionEntry].status, kStarExplosion);
    // Holds the index of the ship that was hit, here entry 3. The explosion has an entry of its
    // own, and both are free once its frames have run.
    EXPECT_EQ(gStarField.shipExploding, 3);
    Frames(5);
    EXPECT_EQ(ship.status, kStarFree);
    EXPECT_EQ(gStarField.entries[kExplosionEntry].status, kStarFree);
    // One missile destroys one ship.
    EXPECT_EQ(other.status, kStarShipRight);
}

TEST_F(StarFieldTest, AnEnemyMissileReachingTheCentreHoldsFireFor250Frames) {
    EmptyField();
    StarEntry& missile = gStarField.entries[kEnemyMissileEntry];
    missile.status = kStarEnemyMissile;
    missile.x = 210;
    missile.y = 140;
    // Just past the field's height of 300, so one frame ends the flight. The position is 10 off
    // the centre both ways, which still counts as reaching it.
    missile.size = 301;
    NewStar();
    EXPECT_EQ(missile.status, kStarFree);
    // A lower bound rather than exactly 250, so the test does not depend on whether the count has
    // already begun to run down in this frame.
    EXPECT_GE(gStarField.noFire, 240);
    StarsLaunchMissle();
    EXPECT_EQ(gStarField.entries[kFirstPlayerMissile].status, kStarFree);
    // Runs the hold out, after which the same launch that was refused above is accepted.
    Frames(250);
    StarsLaunchMissle();
    EXPECT_EQ(gStarField.entries[kFirstPlayerMissile].status, kStarPlayerMissile);
}

TEST_F(StarFieldTest, WarpChangesTheFieldButNeverThePreferences) {
    SetPref(gLivePreferences, kPrefStarWarp, 1);
    // A byte copy taken after the warp preference is set, so that setting does not show up as a
    // change in the comparisons below.
    std::vector<UInt8> before(sizeof gThePreferences);
    std::memcpy(before.data(), &gThePreferences, sizeof gThePreferences);
    int frames = 0;
    // A warp starts at random, so frames are run until one does. The limit of 20000 keeps the test
    // from hanging if none comes.
    while (gStarField.warping == 0 && frames++ < 20000)
        NewStar();
    ASSERT_NE(gStarField.warping, 0) << "no warp started";
    EXPECT_GT(gStarField.speed, 1.5);
    // Each channel is 0xFFFF less the operator's value: blue is 0xFFFF - 0x2000 = 0xDFFF, and red
    // and green go from 0 to 0xFFFF.
    const RGBColor inverse{0xFFFF, 0xFFFF, 0xDFFF};
    EXPECT_EQ(std::memcmp(&gStarField.backColor, &inverse, sizeof inverse), 0);
    EXPECT_EQ(std::memcmp(before.data(), &gThePreferences, sizeof gThePreferences), 0);
    // Ending the field mid-warp leaves the operator's values too.
    finishstars();
    EXPECT_EQ(std::memcmp(before.data(), &gThePreferences, sizeof gThePreferences), 0);
    EXPECT_EQ(gStarField.warping, 0);
}

TEST_F(StarFieldTest, WarpRunsItsCourseBackToTheOperatorsSpeedAndColour) {
    SetPref(gLivePreferences, kPrefStarWarp, 1);
    int frames = 0;
    while (gStarField.warping == 0 && frames++ < 20000)
        NewStar();
    ASSERT_NE(gStarField.warping, 0);
    frames = 0;
    // A separate limit for the warp itself, which has to end within 1000 frames.
    while (gStarField.warping != 0 && frames++ < 1000)
        NewStar();
    EXPECT_EQ(gStarField.warping, 0);
    EXPECT_DOUBLE_EQ(gStarField.speed, 1.0);
    EXPECT_EQ(std::memcmp(&gStarField.backColor, &gSaveStarBackColor, sizeof(RGBColor)), 0);
}

TEST_F(StarFieldTest, StarsLeavingTheFieldWrapWhileSteeredElseAreReborn) {
    const struct {
        double offsetX;
        bool wraps;
    } cases[] = {{0, false}, {4, true}};
    for (const auto& c : cases) {
        for (StarEntry& e : gStarField.entries)
            e.status = kStarFree;
        gStarField.count = 1;
        StarEntry& e = gStarField.entries[0];
        e = {};
        e.status = kStarSmall;
        // The star stands 499 beyond the right edge and moves 5 a frame, so its next step would
        // take it to 904, more than 500 beyond.
        e.x = 400 + 499;
        e.y = 150;
        e.moveX = 5;
        e.size = 8;
        gStarOffsetX = c.offsetX;
        // No births, so the entry is the only one.
        gStarField.count = 400;
        NewStar();
        // While steered, the star keeps its entry and comes back at x 0, smaller and with its
        // sideways motion turned to the left. Otherwise the entry is freed and set back to the
        // centre, 200, 150.
        if (c.wraps) {
            EXPECT_EQ(e.status, kStarSmall);
            EXPECT_EQ(e.x, 0);
            EXPECT_LT(e.moveX, 0);
            EXPECT_LT(e.size, 8);
        } else {
            EXPECT_EQ(e.status, kStarFree);
            EXPECT_EQ(e.x, 200);
            EXPECT_EQ(e.y, 150);
        }
    }
}

TEST_F(StarFieldTest, SameSizeKeepsTheWorldAndTheField) {
    TestWorld elsewhere{10, 10};
    // The port still has the 400 x 300 size the field was started with, so neither the world nor
    // the running field may be replaced.
    FixStarBounds();
    EXPECT_EQ(gMatrixPort, world_.get());
    EXPECT_TRUE(gStarsReady);
}

TEST_F(StarFieldTest, ANewWorldOfAnotherSizeKeepsTheFieldRunningInIt) {
    TestWorld larger{800, 500};
    gMatrixPort = larger.get();
    FixStarBounds();
    EXPECT_TRUE(gStarsReady);
    EXPECT_EQ(gStarField.bounds.right, 800);
    EXPECT_EQ(gStarField.bounds.bottom, 500);
    StarsLaunchMissle();
    // The launch point is 130 below the bottom edge, 500 + 130 = 630, which shows that launches
    // use the new bounds.
    EXPECT_EQ(gStarField.entries[kFirstPlayerMissile].y, 630);
    // The larger world is destroyed when this test returns, before TearDown finishes the field, so
    // the port must name the fixture's world again.
    gMatrixPort = world_.get();
}

TEST_F(StarFieldTest, FramesDrawStarsOnTheFieldsColour) {
    Frames(30);
    int painted = 0;
    // Samples each third pixel both ways, 100 rows of 134. A sample counts as painted when it is
    // not the opaque background, whose blue 0x2000 becomes 0x20 in an 8-bit channel.
    for (int v = 0; v < 300; v += 3)
        for (int h = 0; h < 400; h += 3)
            painted += world_.At(h, v) != 0xFF000020u;
    EXPECT_GT(painted, 0);
    // The limit is 6666, about half the samples: the stars must show without covering the field.
    EXPECT_LT(painted, 400 * 300 / 9 / 2);
}

} // namespace
