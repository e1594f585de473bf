// The record window's arithmetic: recording names, the rate and volume button cycles, the rate words, the
// volume slider's scale and the cue light's place.
#include "foundation/record_window_values.h"

#include "resource_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the record window's calculations as plain functions, without opening a window. Tables
// give each input with its expected answer. The button cycles are followed step by step, and the
// slider conversion is also run there and back.
TEST(RecordWindowValues, RecordingNames) {
    struct Case {
        const char* field;
        const char* name;
        bool safe;
    } cases[] = {
        {"", "untitled.mov", true},
        {"take", "take.mov", true},
        {"take.mov", "take.mov", true},
        {"take.mov.old", "take.mov.old", true}, // ".mov" anywhere is enough
        {"take.MOV", "take.MOV.mov", true},     // the match is exact
        {"../take", "../take.mov", false},
        {"clips/take", "clips/take.mov", false},
        {"..", "...mov", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordFileName(c.field), c.name) << c.field;
        // The check is made on the finished name, after ".mov" has been added. The refused rows
        // hold a slash or two dots in a row, and ".." is still refused once it has become
        // "...mov".
        EXPECT_EQ(RecordNameIsSafe(RecordFileName(c.field)), c.safe) << c.field;
    }
    EXPECT_FALSE(RecordNameIsSafe(""));
}

TEST(RecordWindowValues, RateCyclesAndWords) {
    const SInt32 x = kNormalRate;
    struct Case {
        const char* what;
        SInt32 (*next)(SInt32);
        SInt32 start;
        std::vector<SInt32> rates;
    } cases[] = {
        {"fast forward from 16x",
         NextFastForwardRate,
         16 * x,
         {x / 2, x, 2 * x, 4 * x, 8 * x, 16 * x, x / 2}},
        {"fast forward from backward", NextFastForwardRate, -4 * x, {x, 2 * x}},
        {"rewind from forward", NextRewindRate, x, {-x, -2 * x, -4 * x, -8 * x, -16 * x, -x / 2, -x}},
    };
    // Each answer is the input of the next press. Fast forward goes from 16 times to half speed
    // and climbs again by doubling; pressed while running backward it starts at normal speed.
    // Rewind does the same with negative rates.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SInt32 rate = c.start;
        for (SInt32 want : c.rates)
            EXPECT_EQ(rate = c.next(rate), want);
    }
    // The direction plays no part in the word: a rate of -8 times is looked up by its size.
    // Standing still shares item 149 with half speed.
    const std::pair<SInt32, SInt16> words[] = {{16 * x, 144}, {-8 * x, 145}, {4 * x, 146}, {-2 * x, 147},
                                               {x, 148},      {x / 2, 149},  {0, 149}};
    for (const auto& [rate, item] : words)
        EXPECT_EQ(RateWordItem(rate), item) << rate;
}

TEST(RecordWindowValues, VolumeButtonCycles) {
    struct Case {
        const char* what;
        SInt32 (*next)(SInt32);
        std::vector<SInt32> volumes;
    } cases[] = {
        {"microphone", NextMicVolume, {99, 0, 33, 66, 99}},
        {"speaker", NextSpeakerVolume, {99, 0, 16, 33, 49, 66, 82, 99}},
        {"microphone from between levels", NextMicVolume, {50, 99}},
        {"speaker from beyond the range", NextSpeakerVolume, {250, 0}},
    };
    // From 99 a press wraps to 0, as it does from 250, which is out of range. From 50 the
    // microphone goes to 99 and not to 66, so the step is not simply to the next higher level.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i = 1; i < c.volumes.size(); ++i)
            EXPECT_EQ(c.next(c.volumes[i - 1]), c.volumes[i]) << "after " << c.volumes[i - 1];
    }
}

TEST(RecordWindowValues, VolumeSliderScale) {
    struct Case {
        SInt32 track, value, volume;
    } cases[] = {
        {100, 0, 0},     {100, 50, 50}, {100, 100, 100}, {200, 100, 50},
        {57, 57, 100},   {57, 28, 49},  {0, 10, 0}, // a slider without a track
        {100, 500, 100},
    };
    // The volume is the value's share of the track in percent: 28 of 57 is 49.1 and gives 49. A
    // track of 0 gives 0, and a value beyond the track counts as its end.
    for (const Case& c : cases)
        EXPECT_EQ(SliderToVolume(c.value, c.track), c.volume) << c.value << " of " << c.track;
    // Shown and read back, a volume stays within one step of itself.
    for (SInt32 volume = 0; volume <= 100; ++volume) {
        // On a track of 157, volume 50 belongs at 78.5. Taken as 78 it reads back as 49.7, which
        // is why one step of difference is allowed.
        const SInt32 back = SliderToVolume(VolumeToSlider(volume, 157), 157);
        EXPECT_LE(std::abs(back - volume), 1) << volume;
    }
}

TEST(RecordWindowValues, CueLightPlaces) {
    const Rect prompter{0, 0, 768, 1024};
    struct Case {
        SInt16 position;
        Point place;
        SInt16 item;
    } cases[] = {
        {0, {0, 0}, kRecordTopLeftPlaceItem},      {1, {0, 499}, kRecordTopPlaceItem},
        {2, {0, 999}, kRecordTopRightPlaceItem},   {3, {379, 0}, kRecordLeftPlaceItem},
        {4, {379, 499}, kRecordCentrePlaceItem},   {5, {379, 999}, kRecordRightPlaceItem},
        {6, {758, 0}, kRecordBottomLeftPlaceItem}, {8, {758, 999}, kRecordBottomRightPlaceItem},
    };
    // Positions run along the rows of a three by three grid, starting at 0. In a prompter 1024
    // wide and 768 high the last column stands 25 from the right edge and the last row 10 from the
    // bottom; the middle places are half of 999 and 758, rounded down.
    for (const Case& c : cases) {
        const Point place = CueLightPlace(prompter, c.position);
        EXPECT_EQ(place.h, c.place.h) << c.position;
        EXPECT_EQ(place.v, c.place.v) << c.position;
        EXPECT_EQ(CueLightPositionItem(c.position), c.item) << c.position;
    }
    // Off the grid: the prompter's corner, wherever the prompter is.
    const Point off = CueLightPlace(Rect{40, 30, 500, 800}, 9);
    EXPECT_EQ(off.h, 30);
    EXPECT_EQ(off.v, 40);
}

} // namespace
