// Pictures standing in rooms of their own: the line that holds one makes way for it in both text modes, no
// letter is drawn where the picture is, a picture wider than the text is scaled down to fit, and the rooms
// follow the text's edits without ever being lost.
#include "layout_fixture.h"

#include "platform/memory.h"
#include "textengine/picture_rooms.h"

#include <string>

namespace {

struct ShiftCase {
    const char* what;
    SInt32 room, offset, delta, want;
};

TEST(PictureRoomShiftTest, RoomsFollowInsertionsAndDeletions) {
    const ShiftCase cases[] = {
        {"typed before the anchor", 10, 4, 3, 13},
        {"typed at the anchor: the room stays with the paragraph's words", 10, 10, 3, 13},
        {"typed after the anchor", 10, 11, 3, 10},
        {"deleted before the anchor", 10, 2, -5, 5},
        {"deleted up to the anchor", 10, 5, -5, 5},
        {"the anchor deleted: the room stays where the deletion was", 10, 8, -5, 8},
        {"deleted from the anchor on", 10, 10, -5, 10},
        {"deleted after the anchor", 10, 12, -5, 10},
    };
    for (const ShiftCase& c : cases)
        EXPECT_EQ(WEShiftedRoomOffset(c.room, c.offset, c.delta), c.want) << c.what;
}

TEST(PictureRoomSizeTest, ScaledDownToTheWidthNeverUp) {
    struct Case {
        SInt16 width, height;
        SInt32 dest;
        SInt16 wantWidth, wantHeight;
    };
    const Case cases[] = {
        {360, 240, 1000, 360, 240}, {360, 240, 180, 180, 120}, {1000, 10, 100, 100, 1},
        {0, 240, 1000, 0, 0},       {360, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SInt16 w = -1, h = -1;
        WEPictureRoomSize(c.width, c.height, c.dest, &w, &h);
        EXPECT_EQ(w, c.wantWidth) << c.width << "x" << c.height << " in " << c.dest;
        EXPECT_EQ(h, c.wantHeight) << c.width << "x" << c.height << " in " << c.dest;
    }
}

constexpr UInt32 kPictureColour = 0xE01414;

class PictureRoomTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        MakePicture(120, 60);
    }
    void TearDown() override {
        if (picture) DisposeGWorld(picture);
        LayoutTest::TearDown();
    }
    void MakePicture(SInt16 width, SInt16 height) {
        if (picture) DisposeGWorld(picture);
        picture = nullptr;
        const Rect bounds{0, 0, height, width};
        CGrafPtr port = nullptr;
        GDHandle device = nullptr;
        GetGWorld(&port, &device);
        ASSERT_EQ(NewGWorld(&picture, 32, &bounds, nullptr, nullptr, 0), 0);
        SetGWorld(picture, nullptr);
        const RGBColor red{0xE0E0, 0x1414, 0x1414};
        RGBForeColor(&red);
        PaintRect(&bounds);
        SetGWorld(port, device);
        pictureWidth = width;
        pictureHeight = height;
    }
    void Redraw() {
        const Rect all{0, 0, kViewHeight, kViewWidth};
        EraseRect(&all);
        WEUpdate(nullptr, we);
    }
    // How many pixels of the row from left to right show the picture's colour.
    SInt32 PictureIn(SInt32 v, SInt32 left = 0, SInt32 right = kViewWidth) {
        SInt32 n = 0;
        for (SInt32 h = left; h < right; h++)
            n += PixelAt(h, v) == kPictureColour;
        return n;
    }
    // Whether any pixel of the rows is neither white nor the picture's: a letter drawn there.
    bool InkIn(SInt32 top, SInt32 bottom) {
        for (SInt32 v = top; v < bottom; v++)
            for (SInt32 h = 0; h < kViewWidth; h++) {
                const UInt32 p = PixelAt(h, v);
                if (p != 0xFFFFFF && p != kPictureColour) return true;
            }
        return false;
    }
    SInt32 Top(SInt32 offset) {
        LongPoint point;
        SInt16 height = 0;
        WEGetPoint(offset, 0, &point, &height, we);
        return point.v;
    }

    GWorldPtr picture = nullptr;
    SInt16 pictureWidth = 0, pictureHeight = 0;
};

TEST_P(PictureRoomTest, TheLinesMakeWayAndNoLetterIsDrawnUnderThePicture) {
    SetText("One\rTwo words\rThree");
    const SInt32 secondTop = Top(4), thirdTop = Top(14);
    // Dropped in the middle of "Two words": the room stands above that paragraph.
    ASSERT_EQ(WEAddPictureRoom(8, pictureWidth, pictureHeight, picture, we), noErr);
    ASSERT_EQ(WECalText(we), noErr);
    WERoom room;
    ASSERT_TRUE(WEGetPictureRoom(0, &room, we));
    EXPECT_EQ(room.offset, 4);
    const SInt32 grown = pictureHeight + kWERoomGap;
    EXPECT_EQ(Top(0), 0);
    EXPECT_EQ(Top(4), secondTop);
    EXPECT_EQ(Top(14), thirdTop + grown) << "the next line is pushed down by the picture";
    EXPECT_EQ(Line(1).ascent, StyleAscent() + grown);
    Redraw();
    const SInt32 left = (kViewWidth - pictureWidth) / 2;
    EXPECT_EQ(PictureIn(secondTop + 1, left, left + pictureWidth), pictureWidth);
    EXPECT_EQ(PictureIn(secondTop + pictureHeight - 1), pictureWidth);
    EXPECT_EQ(PictureIn(secondTop + pictureHeight + 1), 0);
    EXPECT_FALSE(InkIn(secondTop, secondTop + pictureHeight)) << "a letter drawn under the picture";
    EXPECT_TRUE(InkIn(secondTop + grown, thirdTop + grown)) << "the line's words below the picture";
    EXPECT_TRUE(InkIn(thirdTop + grown, thirdTop + grown + StyleAscent())) << "the third line";
}

TEST_P(PictureRoomTest, TheLineSpacingSpacesTheLettersNotThePicture) {
    Rec().lineSpacing = 150;
    SetText("One\rTwo\rThree\rFour");
    const SInt32 step = Top(8) - Top(4);
    ASSERT_EQ(WEAddPictureRoom(4, pictureWidth, pictureHeight, picture, we), noErr);
    ASSERT_EQ(WECalText(we), noErr);
    EXPECT_EQ(Top(8) - Top(4), step + pictureHeight + kWERoomGap);
    EXPECT_EQ(Top(14) - Top(8), step) << "the lines after the picture keep their spacing";
}

TEST_P(PictureRoomTest, APictureWiderThanTheTextIsScaledToItsWidth) {
    MakePicture(kViewWidth * 2, 100);
    SetText("One\rTwo");
    const SInt32 secondTop = Top(4);
    ASSERT_EQ(WEAddPictureRoom(4, pictureWidth, pictureHeight, picture, we), noErr);
    ASSERT_EQ(WECalText(we), noErr);
    EXPECT_EQ(Top(4), secondTop);
    EXPECT_EQ(Line(1).ascent, StyleAscent() + 50 + kWERoomGap);
    Redraw();
    EXPECT_EQ(PictureIn(secondTop + 25), kViewWidth);
    EXPECT_FALSE(InkIn(secondTop, secondTop + 50));
}

TEST_P(PictureRoomTest, RoomsFollowEditsAndOutliveTheirParagraph) {
    SetText("One\rTwo\rThree");
    ASSERT_EQ(WEAddPictureRoom(8, pictureWidth, pictureHeight, picture, we), noErr);
    ASSERT_EQ(WECalText(we), noErr);
    WESetSelection(0, 0, 0, we);
    ASSERT_EQ(WEInsert("Zero\r", 5, nullptr, nullptr, we, 0), noErr);
    WERoom room;
    ASSERT_TRUE(WEGetPictureRoom(0, &room, we));
    EXPECT_EQ(room.offset, 13) << "still at Three";
    EXPECT_EQ(Line(3).ascent, StyleAscent() + pictureHeight + kWERoomGap);
    // The paragraph that held it goes: the picture stays, with the words after it.
    WESetSelection(9, 19, 0, we);
    ASSERT_EQ(WEDelete(we), noErr);
    ASSERT_TRUE(WEGetPictureRoom(0, &room, we));
    EXPECT_EQ(room.offset, 9);
    EXPECT_EQ(WECountPictureRooms(we), 1);
    SInt32 tallest = 0;
    for (SInt32 i = 0; i < WECountLines(we); i++)
        tallest = std::max<SInt32>(tallest, Line(i).ascent);
    EXPECT_EQ(tallest, StyleAscent() + pictureHeight + kWERoomGap);
    // A new text brings its own pictures, if any.
    Handle text = NewHandle(3);
    ASSERT_EQ(WEUseText(text, we, false), noErr);
    EXPECT_EQ(WECountPictureRooms(we), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureRoomTest, ::testing::Values(true, false), ModeName);

} // namespace
