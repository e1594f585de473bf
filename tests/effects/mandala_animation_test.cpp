// Mandala animation, frame by frame: angles wrap, colours step by their rules and speeds, paths wrap,
// bounce, stop after their repeats and trigger other records; preparing them paints only the background
// world.
#include "effects/effects.h"
#include "effects/mandalas.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MandalaRec Still() {
    MandalaRec r;
    SetDefaultSpirograph(&r);
    ResetSpirographCurrents(&r, -1, kResetAll);
    return r;
}

// The editor prepares the mandalas when it opens, with the prompter's port current: that port keeps its
// pixels whether or not a background world exists, and the world, when there is one, starts black.
TEST(MandalaAnimation, PreparingPaintsTheBackgroundWorldAlone) {
    gPictureRect = Rect{0, 0, 36, 64};
    TestWorld world(64, 36);
    TestWorld prompter(80, 60);
    for (const bool withWorld : {false, true}) {
        SCOPED_TRACE(withWorld ? "with a background world" : "without one");
        gMatrixPort = withWorld ? world.get() : nullptr;
        prompter.MakeCurrent();
        InitializeSpirograph();
        EXPECT_EQ(prompter.At(10, 10), kWhitePixel);
        EXPECT_EQ(prompter.At(63, 35), kWhitePixel);
        EXPECT_EQ(world.At(10, 10), withWorld ? kBlackPixel : kWhitePixel);
        CGrafPtr current;
        GDHandle device;
        GetGWorld(&current, &device);
        EXPECT_EQ(current, prompter.get()) << "the current port is kept";
    }
    gMatrixPort = nullptr;
}

TEST(MandalaAnimation, AnglesTurnAndWrapAboveAFullTurn) {
    const struct {
        double from, dif, next;
    } cases[] = {{0, 10, 10}, {3595, 10, 5}, {3590, 10, 3600}, {3600, 3600, 3600}};
    for (const auto& c : cases) {
        MandalaRec r = Still();
        r.difAngle = r.difRotation = c.dif;
        r.nowAngle = r.rotateNow = c.from;
        r.recordChanged = false;
        AdvanceSpirograph(r);
        EXPECT_EQ(r.nowAngle, c.next) << c.from;
        EXPECT_EQ(r.rotateNow, c.next) << c.from;
        EXPECT_TRUE(r.recordChanged);
    }
}

// Set 2 made by hand with five colours, numbered 20 to 24.
void FiveColors() {
    gSpiroColorSets[1].clear();
    for (SInt16 i = 0; i < 5; ++i)
        gSpiroColorSets[1].push_back({i, SInt16(20 + i)});
    gSpiroColorSetMade[1] = true;
}

TEST(MandalaAnimation, ColorsStepByTheirRules) {
    FiveColors();
    const struct {
        SInt16 rule;
        SInt16 start;
        std::vector<SInt16> indexes;
    } cases[] = {
        {2, 3, {4, 0, 1, 2}},
        {3, 1, {0, 4, 3, 2}},
        {4, 3, {4, 4, 3, 2, 1, 0, 1, 2}},
        {1, 3, {3, 3}},
    };
    for (const auto& c : cases) {
        MandalaRec r = Still();
        SetSpirographValue(kSpiroColorSet, 0, false, 0, 2, &r);
        SetSpirographValue(kSpiroColorRule, 0, false, 0, c.rule, &r);
        SetSpirographValue(kSpiroColorNumber, 0, false, 0, c.start + 1, &r);
        SetSpirographValue(kSpiroColorSpeed, 0, false, 1, 1, &r);
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            AdvanceSpirograph(r);
            EXPECT_EQ(r.colors[0].index, c.indexes[i]) << "rule " << c.rule << " frame " << i;
        }
        if (c.rule != 1) {
            EXPECT_EQ(r.colors[0].position, 20 + c.indexes.back()) << c.rule;
        }
    }
}

TEST(MandalaAnimation, ColorSpeedCountsFrames) {
    FiveColors();
    const struct {
        double speed;
        std::vector<SInt16> indexes;
    } cases[] = {{3, {0, 0, 1, 1, 1, 2}}, {0.5, {0, 0, 0, 0}}, {0, {0, 0}}};
    for (const auto& c : cases) {
        MandalaRec r = Still();
        SetSpirographValue(kSpiroColorSet, 0, false, 0, 2, &r);
        SetSpirographValue(kSpiroColorRule, 0, false, 0, 2, &r);
        SetSpirographValue(kSpiroColorNumber, 0, false, 0, 1, &r);
        SetSpirographValue(kSpiroColorSpeed, 0, false, c.speed, 0, &r);
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            AdvanceSpirograph(r);
            EXPECT_EQ(r.colors[0].index, c.indexes[i]) << "speed " << c.speed << " frame " << i;
        }
    }
}

// A path of ten distance points moved three at a time.
MandalaRec OnPath(SInt32 action, SInt32 repeats) {
    MandalaRec r = Still();
    SetSpirographValue(kSpiroPathType, 0, false, 0, kPathLine, &r);
    SetSpirographValue(kSpiroPathEndAction, 0, false, 0, action, &r);
    SetSpirographValue(kSpiroPathRepeatCount, 0, false, 0, repeats, &r);
    SetSpirographValue(kSpiroPathDistance, 0, false, 3, 3, &r);
    SetSpirographValue(kSpiroPathFrequency, 0, false, 0, 1, &r);
    r.paths[0].distancePoints.assign(10, PathPoint{});
    return r;
}

TEST(MandalaAnimation, PathsWrapBounceAndStop) {
    const struct {
        const char* name;
        SInt32 action, repeats;
        std::vector<double> progress;
    } cases[] = {
        {"wrap", 0, 0, {3, 6, 9, 2, 5, 8, 1}},
        {"bounce", 1, 0, {3, 6, 9, 9, 6, 3, 0, 0, 3}},
        {"wrap twice", 0, 2, {3, 6, 9, 2, 5, 8, 9, 9, 9}},
        {"bounce once", 1, 1, {3, 6, 9, 9, 6, 3, 0, 0, 0, 0}},
        {"other action wraps", 5, 1, {3, 6, 9, 2, 5, 8, 1, 4}},
    };
    for (const auto& c : cases) {
        MandalaRec r = OnPath(c.action, c.repeats);
        for (size_t i = 0; i < c.progress.size(); ++i) {
            AdvanceSpirograph(r);
            EXPECT_EQ(r.paths[0].progress, c.progress[i]) << c.name << " frame " << i;
        }
    }
}

TEST(MandalaAnimation, PathsEndsTriggerTheRecordsTheyName) {
    for (int i = 0; i < 4; ++i) {
        gSpirographData.push_back(Still());
        MandalaRec& r = gSpirographData.back();
        r.animationAllowed = 0;
        r.paths[0].progress = 7;
    }
    MandalaRec mover = OnPath(0 | kResetPath0, 0);
    mover.paths[0].endExtra = 5 | (1u << 31); // records 0 and 2, and one beyond the records
    for (int i = 0; i < 4; ++i)
        AdvanceSpirograph(mover);
    const struct {
        size_t record;
        double progress;
        SInt16 animation;
    } expected[] = {{0, 0, 1}, {1, 7, 0}, {2, 0, 1}, {3, 7, 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(gSpirographData[e.record].paths[0].progress, e.progress) << e.record;
        EXPECT_EQ(gSpirographData[e.record].animationAllowed, e.animation) << e.record;
    }
}

TEST(MandalaAnimation, NothingShownStillAnimates) {
    gSpirographData.push_back(Still());
    gSpirographData[0].difAngle = 10;
    gMandalaEditorState.showWhat = 2;
    gSpirographoktodraw = true;
    TestWorld world(20, 20);
    gSpiroBounds = Rect{0, 0, 20, 20};
    NewSpiro();
    EXPECT_EQ(gSpirographData[0].nowAngle, 10);
    EXPECT_TRUE(gSpirographData[0].figure.empty()); // never drawn
}

// A record drawn small: a figure of 24 points around (60, 50) in a world of 120 x 100.
MandalaRec Small(bool selected) {
    MandalaRec r = Still();
    r.selected = selected;
    r.xCenter = 60, r.yCenter = 50, r.xRadius = r.yRadius = 40;
    r.offsetXCenter = 55, r.offsetYCenter = 45;
    r.numberPoints = 24, r.pointsSkipped = 7;
    ResetSpirographCurrents(&r, -1, kResetAll);
    r.recordChanged = true;
    return r;
}

// Frames as the animation draws them, each compared with the same frame drawn whole: keeping what did not
// change since the last frame shows the same pixels. A still record (with its design aids) lies under a
// turning one, a still one and one whose colour steps every other frame; half way the back colour changes
// and one record is switched off.
TEST(MandalaAnimation, FramesKeptMatchFramesDrawnWhole) {
    FiveColors();
    const auto records = [] {
        std::vector<MandalaRec> list{Small(true), Small(false), Small(false), Small(false)};
        list[1].difAngle = 70;
        list[1].difRotation = 30;
        list[2].shape = 3;
        SetSpirographValue(kSpiroColorSet, 0, false, 0, 2, &list[3]);
        SetSpirographValue(kSpiroColorRule, 0, false, 0, 2, &list[3]);
        SetSpirographValue(kSpiroColorNumber, 0, false, 0, 1, &list[3]);
        SetSpirographValue(kSpiroColorSpeed, 0, false, 2, 0, &list[3]);
        ResetSpirographCurrents(&list[3], -1, kResetAll);
        return list;
    };
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    constexpr int kFrames = 12;
    std::vector<std::string> frames[2];
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "drawn whole" : "kept");
        gSpirographData = records();
        SetPref(gLivePreferences, kPrefPrompterFormat, format);
        gMandalaEditorState.showWhat = 0;
        gSpirographoktodraw = true;
        TestWorld world(120, 100);
        gSpiroBounds = world.Bounds();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame == kFrames / 2) {
                TextFormatBlock changed = format;
                changed.backColor = RGBColor{0x2000, 0x4000, 0x6000};
                SetPref(gLivePreferences, kPrefPrompterFormat, changed);
            }
            if (frame == kFrames / 2 + 2) gSpirographData[2].enabled = 0;
            if (whole) ForgetMandalaPicture();
            world.MakeCurrent();
            NewSpiro();
            frames[whole].push_back(world.Snapshot());
        }
        ForgetMandalaPicture();
    }
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    for (int frame = 0; frame < kFrames; ++frame)
        EXPECT_EQ(frames[0][size_t(frame)], frames[1][size_t(frame)]) << "frame " << frame;
    EXPECT_NE(frames[1][1], frames[1][2]) << "the frames move";
}

} // namespace
