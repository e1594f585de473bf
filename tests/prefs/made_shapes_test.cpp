// Making a shape for a rectangle: spans from the two outlines, and the rows of the picture they show.
#include "effects/shape_blocks.h"
#include "platform/memory.h"
#include "prefs/shape_definitions.h"
#include "session/effect_state.h"
#include "session/scroll_shape.h"

#include <gtest/gtest.h>

namespace {

struct MadeShape {
    explicit MadeShape(Handle h) : handle(h) {}
    ~MadeShape() {
        if (handle) DisposeHandle(handle);
    }
    Handle handle;
};

TEST(MadeShapes, DefaultTriangleFor100By100) {
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    const Rect rect{0, 0, 100, 100};
    MadeShape made(MakeShapeFromSpec(spec, &rect));
    ASSERT_NE(made.handle, nullptr);
    EXPECT_EQ(ShapeEntryCount(reinterpret_cast<const UInt8*>(*made.handle)), 100);

    const MadeRow top = RowOf(made.handle, 0), second = RowOf(made.handle, 1),
                  bottom = RowOf(made.handle, 99);
    EXPECT_EQ(top.left, 49);
    EXPECT_EQ(top.right, 51);
    EXPECT_EQ(second.left, 48);
    EXPECT_EQ(second.right, 51);
    EXPECT_EQ(bottom.left, 0);
    EXPECT_EQ(bottom.right, 99);
    EXPECT_EQ(bottom.row, 99);
    EXPECT_EQ(bottom.secondRow, 99);
    // The narrow top moves through the picture about five rows per row, the wide bottom slowly.
    EXPECT_DOUBLE_EQ(top.source, 0.0);
    EXPECT_NEAR(second.source, 5.2157, 1e-3);
    EXPECT_NEAR(bottom.source, 98.739, 1e-3);
    EXPECT_LT(bottom.source, 99.0);
    EXPECT_NEAR(bottom.source - RowOf(made.handle, 98).source, 0.26, 0.01);
}

TEST(MadeShapes, FullWidthRowsShowThePictureEvenly) {
    const std::vector<UInt8> spec = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    const Rect rect{10, 20, 90, 220}; // 80 rows of 200 pixels
    MadeShape made(MakeShapeFromSpec(spec.data(), &rect));
    ASSERT_NE(made.handle, nullptr);
    for (SInt32 r = 0; r < 80; ++r) {
        const MadeRow row = RowOf(made.handle, r);
        EXPECT_EQ(row.left, 0) << r;
        EXPECT_EQ(row.right, 200) << r;
        EXPECT_NEAR(row.source, r * 79.0 / 80.0, 1e-9) << r;
    }
}

TEST(MadeShapes, OutlinesStartAtTheTopAndRunOnToTheBottom) {
    // The first point lies below the top and the last above the bottom; the second pair has no height.
    const std::vector<UInt8> spec =
        SpecOf({{20, 10, 80, 10}, {30, 50, 70, 50}, {10, 50, 90, 50}, {10, 60, 90, 60}});
    const Rect rect{0, 0, 100, 100};
    MadeShape made(MakeShapeFromSpec(spec.data(), &rect));
    ASSERT_NE(made.handle, nullptr);
    EXPECT_EQ(RowOf(made.handle, 0).left, 20);
    EXPECT_EQ(RowOf(made.handle, 0).right, 80);
    // The first segment reaches row 50 drifted by its slope (32.5 and 67.5); the segment of no height that
    // follows rewrites that row with its start point's own x, and the next segment starts below it.
    EXPECT_EQ(RowOf(made.handle, 49).left, 32);
    EXPECT_EQ(RowOf(made.handle, 50).left, 30);
    EXPECT_EQ(RowOf(made.handle, 50).right, 70);
    EXPECT_EQ(RowOf(made.handle, 51).left, 10);
    EXPECT_EQ(RowOf(made.handle, 51).right, 90);
    EXPECT_EQ(RowOf(made.handle, 99).left, 10);
    EXPECT_EQ(RowOf(made.handle, 99).right, 90);
}

TEST(MadeShapes, NothingToMakeGivesNoShape) {
    const std::vector<UInt8> onePoint = SpecOf({{0, 0, 100, 0}});
    const std::vector<UInt8> twoPoints = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    const struct {
        const char* what;
        const UInt8* spec;
        Rect rect;
    } cases[] = {
        {"no height", twoPoints.data(), {50, 0, 50, 100}},
        {"upside down", twoPoints.data(), {60, 0, 50, 100}},
        {"no width", twoPoints.data(), {0, 40, 100, 40}},
        {"one point pair", onePoint.data(), {0, 0, 100, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeShapeFromSpec(c.spec, &c.rect), nullptr) << c.what;
}

TEST(MadeShapes, WithoutADefinitionABandWidensFromTheTopCentre) {
    const Rect rect{0, 0, 100, 200};
    MadeShape made(MakeShapeFromSpec(nullptr, &rect));
    ASSERT_NE(made.handle, nullptr);
    EXPECT_EQ(RowOf(made.handle, 0).left, 96);
    EXPECT_EQ(RowOf(made.handle, 0).right, 104);
    EXPECT_LE(RowOf(made.handle, 99).left, 4);
    EXPECT_GE(RowOf(made.handle, 99).right, 196);
    EXPECT_GT(RowOf(made.handle, 99).source, RowOf(made.handle, 1).source);
}

TEST(MadeShapes, CheckShapeInfoSizeRemakesOnlyForAnotherHeight) {
    SetDefaultShape(gRecentShape);
    const Rect rect{0, 0, 100, 100};
    specialshapeinfo = MakeShapeFromSpec(gRecentShape, &rect);
    Handle before = specialshapeinfo;
    const Rect wider{0, 0, 100, 300};
    CheckShapeInfoSize(&wider);
    EXPECT_EQ(specialshapeinfo, before);
    const Rect taller{0, 0, 150, 100};
    CheckShapeInfoSize(&taller);
    ASSERT_NE(specialshapeinfo, nullptr);
    EXPECT_EQ(ShapeEntryCount(reinterpret_cast<const UInt8*>(*specialshapeinfo)), 150);
}

} // namespace
