// The program's cursors: all of them read from the built resource file, shown by number without asking
// the platform again for the one already shown, and the arrow standing in for any that cannot be read.
#include "app_resources.h"

#include "foundation/cursors.h"
#include "platform/color_cursors.h"
#include "resource_names.h"
#include "support/temp_dir.h"

namespace {

using Cursors = AppResources;

TEST_F(Cursors, EveryCursorLoadsWithItsHotSpotOnItsPicture) {
    for (SInt16 n = 0; n < kCursorCount; ++n) {
        CCrsrHandle cursor = GetCCursor(SInt16(kFirstCursorID + n));
        ASSERT_NE(cursor, nullptr) << "cursor " << n;
        Rect bounds;
        GetCCursorBounds(cursor, &bounds);
        EXPECT_GE(RectWidth(bounds), 8) << n;
        EXPECT_GE(RectHeight(bounds), 8) << n;
        EXPECT_TRUE(PtInRect(GetCCursorHotSpot(cursor), &bounds)) << n;
        DisposeCCursor(cursor);
    }
    LoadCursors();
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(cursorSet, -1);
}

TEST_F(Cursors, OnlyANewNumberIsAskedOfThePlatformAndTheArrowAlwaysIs) {
    LoadCursors();
    const struct {
        SInt16 n;
        UInt32 requests; // asked of the platform by this call
    } steps[] = {
        {kTabMoveCursor, 1},
        {kTabMoveCursor, 0},
        {kTabKindCursor, 1},
        {kTabKindCursor, 0},
        {-1, 1},
        {-1, 1},
        {kTabKindCursor, 1},
        {kArrowCursor, 1},
        // Numbers without a cursor show the arrow, once.
        {kCursorCount, 1},
        {kCursorCount, 0},
        {-7, 1},
        {-7, 0},
    };
    for (const auto& step : steps) {
        const UInt32 before = CountCursorRequests();
        SetThisCursor(step.n);
        EXPECT_EQ(CountCursorRequests() - before, step.requests) << step.n;
        EXPECT_EQ(cursorSet, step.n);
    }
}

TEST_F(Cursors, DamagedOrMissingCursorsAreNamedInOneMessageAndTheArrowStandsIn) {
    TempDir dir;
    // A file searched before the program's own holds two damaged cursors.
    const ResFileRefNum patch = OpenResourceFileWith(
        dir.path() + "/patch.rsrc", {{FourCC("crsr"), SInt16(kFirstCursorID + kTabMoveCursor), {0, 1, 0, 1}},
                                     {FourCC("crsr"), SInt16(kFirstCursorID + 14), {0, 99, 0, 0, 1, 2}}});
    ASSERT_GT(patch, 0);
    LoadCursors();
    CloseResFile(patch);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& message = RecordedErrorMessages()[0];
    EXPECT_NE(message.find("138, 142"), std::string::npos) << message;
    EXPECT_EQ(message.find("139"), std::string::npos) << message;
    SetThisCursor(kTabMoveCursor);
    EXPECT_EQ(cursorSet, kTabMoveCursor);

    // Without the resource file at all: still one message, and every number shows the arrow.
    CloseResFile(appFile);
    appFile = -1;
    ClearRecordedErrorMessages();
    LoadCursors();
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    for (SInt16 n = 0; n < kCursorCount; ++n)
        SetThisCursor(n);
    EXPECT_EQ(cursorSet, kCursorCount - 1);

    // The next start-up with a sound file reads them all again.
    appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ClearRecordedErrorMessages();
    LoadCursors();
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
