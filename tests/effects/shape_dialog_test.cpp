// The shape dialog: Cancel and OK, samples taken into the editor, saving among the user's shapes and
// deleting them, paging through a group, and a point's position typed in percent.
#include "effects/shape_blocks.h"
#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "foundation/app_resources.h"
#include "foundation/arrow_codes.h"
#include "foundation/arrow_functions.h"
#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Positions are 16.16 fixed-point percentages, so 65536 is one percent; 12.5 percent, for
// instance, is 12 * 65536 + 32768.
constexpr SInt32 kPercent = 65536;
// Rect takes top, left, bottom, right, so this target is 300 high and 400 wide.
const Rect kTarget{0, 0, 300, 400};

// The temporary home is a member, and gtest builds a new fixture object per test, so shapes saved
// by one test do not show up in another. The saving test depends on this: it expects its IDs to be
// exactly 1000 and 1001.
class ShapeDialog : public AppResources {
  protected:
    TempHome home;
};

// Entries read left x, left y, right x, right y, in percent. The middle pair is the one inner
// entry, so removing the inner entries takes the count from 3 to 2.
std::vector<UInt8> Band() {
    return SpecOf({{40, 0, 60, 0}, {30, 50, 70, 50}, {40, 100, 60, 100}});
}

// The player works the dialog while DoShapeSelectDialog runs, handing it to one step after
// another. A step returns false while the dialog is not yet in the state it waits for, and true
// once it has acted.
TEST_F(ShapeDialog, CancelLeavesTheShapeAndItsNameWhateverWasEdited) {
    std::vector<UInt8> spec = Band();
    const std::vector<UInt8> before = spec;
    SetPString(gShapeName, "Band");
    DialogPlayer player({[](DialogPtr d) {
                             // No point is selected here, so the removal takes the inner pair and
                             // leaves the two ends, which is the count of 2 the next step waits
                             // for.
                             PressDialogItem(d, kShapeRemoveItem);
                             return true;
                         },
                         [](DialogPtr d) {
                             // The edit reached the working copy before Cancel.
                             if (ShapeEntryCount(reinterpret_cast<const UInt8*>(gsaveshapespec)) != 2)
                                 return false;
                             PressDialogItem(d, kShapeCancelItem);
                             return true;
                         }});
    // Cancel is told from OK by the result: 0 here, 1 in the tests that press OK.
    EXPECT_EQ(DoShapeSelectDialog(spec.data(), &kTarget), 0);
    EXPECT_TRUE(player.Finished());
    // The edit went to the copy behind gsaveshapespec, so the caller's bytes must still match
    // those kept before the call.
    EXPECT_EQ(spec, before);
    EXPECT_EQ(PStringView(gShapeName), "Band");
    EXPECT_EQ(gShapeDialog, nullptr);
    // Both globals must be null again after closing, so that later code does not take the dialog
    // for open or reach into its working copy.
    EXPECT_EQ(gsaveshapespec, nullptr);
}

TEST_F(ShapeDialog, OkHandsBackTheSampleTakenAndItsName) {
    std::vector<UInt8> spec = Band();
    // These two globals choose what the sample boxes show: group 2, starting at its first shape.
    // The first box therefore holds the same shape that GetShapeResource(2, 0) fetches below.
    gSampleID = 2;
    gSampleVariant = 0;
    DialogPlayer player({[](DialogPtr d) {
                             PressDialogItem(d, kShapeFirstSampleItem);
                             return true;
                         },
                         [](DialogPtr d) {
                             PressDialogItem(d, kShapeOKItem);
                             return true;
                         }});
    EXPECT_EQ(DoShapeSelectDialog(spec.data(), &kTarget), 1);
    EXPECT_EQ(PStringView(gShapeName), "Diamond");
    Str255 name;
    Handle diamond = GetShapeResource(2, 0, name);
    ASSERT_NE(diamond, nullptr);
    // The caller's buffer has room for more entries than the sample holds, so the comparison
    // covers just as many bytes as the resource has.
    const size_t size = size_t(GetHandleSize(diamond));
    EXPECT_EQ(
        std::vector<UInt8>(spec.begin(), spec.begin() + long(size)),
        std::vector<UInt8>(reinterpret_cast<UInt8*>(*diamond), reinterpret_cast<UInt8*>(*diamond) + size));
    // Release comes after the comparison, because the expected bytes are copied straight out of
    // this handle.
    ReleaseShapeResource(&diamond);
    // The tools and the group shown stay for the next opening.
    EXPECT_EQ(gSampleID, 2);
}

TEST_F(ShapeDialog, SavingTwiceUnderOneNameAddsTwoShapesAndDeletingRemovesOne) {
    std::vector<UInt8> spec = Band();
    SetPString(gShapeName, "Band");
    gSampleID = kUserShapesGroup;
    // One save takes two steps: press Save in the shape dialog, then fill in the name dialog that
    // opens over it. The second step tells the two apart by the window's reference number and
    // waits while the shape dialog is still in front.
    auto save = [](const char* name) {
        return std::vector<DialogPlayer::Step>{[](DialogPtr d) {
                                                   PressDialogItem(d, kShapeSaveItem);
                                                   return true;
                                               },
                                               [name](DialogPtr d) {
                                                   // The name dialog in front.
                                                   if (GetWRefCon(GetDialogWindow(d)) == kShapeDialogID)
                                                       return false;
                                                   TypeInto(d, kSaveShapeNameItem, name);
                                                   PressDialogItem(d, kStdOkItemIndex);
                                                   return true;
                                               }};
    };
    std::vector<DialogPlayer::Step> steps = save("Mine");
    for (auto& step : save("Mine"))
        steps.push_back(step);
    // The editor names the shape with every point it has: three rows of two.
    std::string shownAfterSave, shownAfterTaking;
    // Waits until the name dialog has gone and both saved shapes are listed. Pressing the first
    // sample box earlier could meet the wrong dialog or a list that lacks the second shape.
    steps.push_back([&shownAfterSave](DialogPtr d) {
        if (GetWRefCon(GetDialogWindow(d)) != kShapeDialogID || gNumShapeSamples != 2) return false;
        shownAfterSave = ItemTextOf(d, kShapeNameItem);
        PressDialogItem(d, kShapeFirstSampleItem);
        return true;
    });
    steps.push_back([&shownAfterTaking](DialogPtr d) {
        shownAfterTaking = ItemTextOf(d, kShapeNameItem);
        PressDialogItem(d, kShapeOKItem);
        return true;
    });
    DialogPlayer player(steps);
    EXPECT_EQ(DoShapeSelectDialog(spec.data(), &kTarget), 1);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(PStringView(gShapeName), "Mine");
    EXPECT_EQ(shownAfterSave, "Mine - points: 6");
    EXPECT_EQ(shownAfterTaking, "Mine - points: 6") << "a saved shape taken again keeps its name";

    // The second save took the next free ID from 1000.
    auto listed = [] {
        // The list is read between the call with true and the call with false, and the IDs are
        // copied out before the second call.
        GetShapesList(kUserShapesGroup, true);
        std::vector<SInt16> ids(reinterpret_cast<const SInt16*>(*gShapesList),
                                reinterpret_cast<const SInt16*>(*gShapesList) + gNumShapeSamples);
        GetShapesList(kUserShapesGroup, false);
        // Sorting frees the comparisons from the order in which the list happens to hold the
        // shapes.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    ASSERT_EQ(listed(), (std::vector<SInt16>{1000, 1001}));
    GetShapesList(kUserShapesGroup, true);
    // DeleteSampleShape takes a position in the list, not an ID, so the ID at position 0 is noted
    // before the deletion. If it was 1000, then 1001 must remain, and the other way round.
    const SInt16 first = reinterpret_cast<const SInt16*>(*gShapesList)[0];
    GetShapesList(kUserShapesGroup, false);
    EXPECT_EQ(DeleteSampleShape(kUserShapesGroup, 0), noErr);
    EXPECT_EQ(listed(), (std::vector<SInt16>{SInt16(first == 1000 ? 1001 : 1000)}));
    // Built-in shapes cannot be deleted.
    EXPECT_EQ(DeleteSampleShape(2, 0), paramErr);
}

// The paging position is the index of the sample in the first box. With eight boxes it can go no
// further than count - 8, so twelve samples would allow 0 to 4.
TEST_F(ShapeDialog, SamplesPageByOneAndStopAtTheLastEight) {
    TempDir dir;
    const std::vector<UInt8> band = Band();
    std::vector<ResourceSpec> resources;
    // IDs 488 to 499 give twelve shapes, enough to page past the eight boxes. The group may hold
    // others as well, so the expectations below are worked out from its count.
    for (ResID id = 488; id <= 499; ++id)
        resources.push_back({kShapeMagic, id, band});
    const ResFileRefNum file = OpenResourceFileWith(dir.File("group.rsrc"), resources);
    ASSERT_GT(file, 0);
    ChangeSampleShapes(4, 0);
    const SInt32 count = gNumShapeSamples;
    ASSERT_GE(count, 12);
    PerformFunction(kArrowShapeSamplesForward);
    EXPECT_EQ(gSampleVariant, 1);
    // A start far beyond the group is brought back to the last full page instead of leaving empty
    // boxes.
    ChangeSampleShapes(4, 1000);
    EXPECT_EQ(gSampleVariant, count - 8);
    PerformFunction(kArrowShapeSamplesForward);
    EXPECT_EQ(gSampleVariant, count - 8);
    PerformFunction(kArrowShapeSamplesBack);
    EXPECT_EQ(gSampleVariant, count - 9);
    for (SInt16 i = 0; i < kShapeSampleCount; ++i)
        EXPECT_NE(shapesamples[i], nullptr) << i;
    // A group that fits its boxes leaves the rest empty.
    ChangeSampleShapes(kShapeFilesGroup, 3);
    // The start of 3 falls back to 0 because nothing needs paging. The empty first box shows that
    // this group has no shapes here.
    EXPECT_EQ(gSampleVariant, 0);
    EXPECT_EQ(shapesamples[0], nullptr);
    // The boxes are globals that outlive the test, so whatever they still hold is released before
    // the file is closed.
    for (Handle& h : shapesamples)
        ReleaseShapeResource(&h);
    CloseResFile(file);
}

TEST(ShapeTypedPosition, PercentagesOutsideZeroToHundredAreRefused) {
    struct Case {
        const char* text;
        bool taken;
        SInt32 value;
    };
    // The value 100.001 is about 65 units of 1/65536 over the limit, enough to survive conversion
    // and be refused. A trailing percent sign is accepted.
    const Case cases[] = {
        {"50", true, 50 * kPercent},
        {"12.5%", true, 12 * kPercent + kPercent / 2},
        {"100", true, 100 * kPercent},
        {"0", true, 0},
        {"100.001", false, 0},
        {"-1", false, 0},
        {"65636", false, 0}, // would wrap to exactly 100 % in 16.16
        {"abc", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        Str255 text;
        SetPString(text, c.text);
        // No case expects -7, so a taken text passes only if the function really stored a value.
        SInt32 value = -7;
        EXPECT_EQ(ReadShapePercent(text, &value), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(ShapeDialog, ATypedPositionOutOfRangeKeepsTheDialogOpen) {
    std::vector<UInt8> spec = Band();
    // No shape dialog is open in this test. The function finds its shape and editing area through
    // these globals, so they are pointed at the local buffer and a 100-pixel square, where a pixel
    // equals a percent.
    gsaveshapespec = reinterpret_cast<Ptr>(spec.data());
    gShapeRect = Rect{0, 0, 100, 100};
    int shown = 0;
    DialogPlayer player({[&](DialogPtr d) {
                             ++shown;
                             TypeInto(d, kPointPositionXItem, "100.001");
                             PressDialogItem(d, kStdOkItemIndex);
                             return true;
                         },
                         [&](DialogPtr d) {
                             // Still the same dialog: type a good value this time.
                             TypeInto(d, kPointPositionXItem, "20");
                             TypeInto(d, kPointPositionYItem, "45");
                             PressDialogItem(d, kStdOkItemIndex);
                             return true;
                         }});
    // The middle left point lies at (30, 50): a press two pixels away finds it.
    EXPECT_TRUE(TypeShapePointPosition(Point{50, 32}));
    // Both steps ran during one call, which shows that OK with 100.001 left the dialog open for a
    // second try.
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 20 * kPercent);
    EXPECT_EQ(GetShapeTopPosition(spec.data(), 1, kShapeLeftSide), 45 * kPercent);
    // Undo puts the point back.
    EXPECT_TRUE(RestoreShapeUndoInfo());
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 30 * kPercent);
    // No point within 8 pixels: no dialog.
    EXPECT_FALSE(TypeShapePointPosition(Point{90, 90}));
    // The buffer dies with the test, so the global must not go on pointing at it.
    gsaveshapespec = nullptr;
}

} // namespace

namespace {

TEST(ShapeArrowSteps, MovesGoByPixelsOfTheAreaShownAndSelectionSteps) {
    std::vector<UInt8> spec = SpecOf({{40, 0, 60, 0}, {30, 50, 70, 50}, {40, 100, 60, 100}});
    gsaveshapespec = reinterpret_cast<Ptr>(spec.data());
    // The target is four times the area shown: a pixel of the area is a quarter percent of 400.
    gRectFromCaller = Rect{0, 0, 1600, 1600};
    gShapeRect = Rect{0, 0, 400, 400};
    SetShapePointFlagsSelected(spec.data(), 1, kShapeRightSide, true);
    // The count is set by hand to agree with the one flag set above.
    gNumPointsSelected = 1;
    PerformFunction(kArrowShapeMoveRight);
    // One pixel of an area 400 wide is 100 / 400 = 0.25 percent, so the right point goes from 70
    // to 70.25.
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeRightSide), 70 * kPercent + kPercent / 4);
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 30 * kPercent);
    PerformFunction(kArrowShapeNextPoint); // left 2
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 2, kShapeLeftSide));
    EXPECT_EQ(gNumPointsSelected, 1);
    gsaveshapespec = nullptr;
}

} // namespace

namespace {

// The editing area's press, fed mouse events as the dialog's filter feeds them: a 100-pixel area, so that
// a pixel is a percent.
class ShapeAreaPress : public ::testing::Test {
  protected:
    // The dialog's part is played by pointing the globals at the fixture's own shape, which lives
    // as long as the test.
    void SetUp() override {
        gsaveshapespec = reinterpret_cast<Ptr>(spec.data());
        gShapeRect = Rect{0, 0, 100, 100};
    }
    void TearDown() override { gsaveshapespec = nullptr; }
    // Plays a whole gesture: press, a move to the halfway point, a move to the end, release. With
    // two moves, a test also shows that the steps add up to the full distance. Points are given as
    // v, then h.
    void Drag(Point from, Point to, UInt16 modifiers = 0) {
        EXPECT_EQ(ShapeAreaMouseDown(from, modifiers, false), kShapeAreaItem);
        ShapeAreaMouseMoved(Point{SInt16((from.v + to.v) / 2), SInt16((from.h + to.h) / 2)}, modifiers);
        ShapeAreaMouseMoved(to, modifiers);
        ShapeAreaMouseUp(to, modifiers);
    }
    std::vector<UInt8> spec = SpecOf({{40, 0, 60, 0}, {30, 50, 70, 50}, {40, 100, 60, 100}});
};

TEST_F(ShapeAreaPress, ABandSelectsAndControlDragMovesTheSelection) {
    // In these tests mode 1 selects with the drawn object and mode 2 pushes points against it.
    gShapeToolModeRadio = 1;
    gShapeObjectKind = kObjectRectangle;
    Drag(Point{40, 20}, Point{60, 50}); // v, h: around the middle left point only
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 1, kShapeLeftSide));
    EXPECT_EQ(gNumPointsSelected, 1);
    // Ctrl makes the press move the selection, whatever the tool; the count of changes names it changed.
    Drag(Point{80, 80}, Point{90, 70}, cmdKey);
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 20 * kPercent);
    EXPECT_EQ(GetShapeTopPosition(spec.data(), 1, kShapeLeftSide), 60 * kPercent);
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeRightSide), 70 * kPercent);
    EXPECT_GT(gShapeChangedFlag, 0);
    // One undo takes the whole drag back.
    EXPECT_TRUE(RestoreShapeUndoInfo());
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 30 * kPercent);
}

TEST_F(ShapeAreaPress, PushModeSnapsToTheBandAndADoubleClickOffersThePoint) {
    gShapeToolModeRadio = 2;
    gShapeObjectKind = kObjectRectangle;
    gShapeDrawMode = kPushSnap;
    // With adding off, the rectangle moves existing points instead of creating new ones along its
    // edges.
    gShapeAddPoints = 0;
    Drag(Point{40, 10}, Point{60, 90});
    // The rectangle spans heights 40 to 60, so of the three pairs just the one at 50 snaps, to its
    // edges at 10 and 90.
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeLeftSide), 10 * kPercent);
    EXPECT_EQ(GetShapeLeftPosition(spec.data(), 1, kShapeRightSide), 90 * kPercent);
    gShapeToolModeRadio = 1;
    gShapeObjectKind = kObjectPointMark;
    // The left point now lies at (10, 50), about two pixels from this press. The next press, at h
    // 30, is some twenty pixels away, beyond the eight-pixel reach.
    EXPECT_EQ(ShapeAreaMouseDown(Point{52, 11}, 0, true), kShapeTypedPointItem);
    EXPECT_EQ(ShapeAreaMouseDown(Point{52, 30}, 0, true), kShapeAreaItem) << "no point near";
    // A shift-click adds to the selection.
    ShapeAreaMouseDown(Point{50, 10}, 0, false);
    ShapeAreaMouseUp(Point{50, 10}, 0);
    ShapeAreaMouseDown(Point{50, 90}, shiftKey, false);
    ShapeAreaMouseUp(Point{50, 90}, shiftKey);
    EXPECT_EQ(gNumPointsSelected, 2);
}

} // namespace
