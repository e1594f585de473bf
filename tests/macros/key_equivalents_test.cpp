// The key equivalents window: its column widths for window widths, the key card laid out in rows and
// columns, the momentum a drag leaves and its decay, the wheel, the colours it falls back to and the card
// drawn in its colours.
#include "foundation/app_resources.h"

#include "macros/key_equiv_window_state.h"
#include "macros/key_equivalents.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The column is a third of what is left after 8 pixels are taken off each side, rounded down and
// then held to the limits. A width of 499 gives (499 - 16) / 3 = 161, while 498 gives 160.67 and
// so 160. At 1065 the third is 349.67 and still below the upper limit, so the result is 349; from
// 1068 on the limit of 350 shows.
TEST(KeyEquivColumns, AThirdOfTheInsetWidthHeldBetween160And350Pixels) {
    const struct {
        SInt16 width;
        SInt16 column;
    } cases[] = {
        {200, 160},  {495, 160},  {498, 160},  {499, 161},  {800, 261},
        {1065, 349}, {1068, 350}, {1069, 350}, {1920, 350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyEquivColumnWidth(Rect{0, 0, 600, c.width}), c.column) << c.width;
}

// A row as the layout reported it, with its own copy of the text, so that it stays valid whatever
// becomes of the characters the reported row points to.
struct LaidOutRow {
    std::string text;
    bool title;
    Rect box;
};

// The callback LayOut hands to LayOutKeyCard; context must point to the vector that gathers the
// rows. The text comes as a pointer and a length, so the length bounds the copy, not a terminating
// zero.
void Collect(const KeyCardRow& row, void* context) {
    static_cast<std::vector<LaidOutRow>*>(context)->push_back(
        LaidOutRow{std::string(row.text, size_t(row.length)), row.title, row.box});
}

// Rows come back in the order the layout reports them. Their boxes also depend on offsetX and
// offsetY in gKeyEquivWindowState; the boxes expected at plain positions take both as 0.
std::vector<LaidOutRow> LayOut(const std::string& card, const Rect& bounds) {
    std::vector<LaidOutRow> rows;
    LayOutKeyCard(card.data(), Size(card.size()), bounds, Collect, &rows);
    return rows;
}

// A window 495 wide holds 160-pixel columns of 26 characters; 8 pixels in from each side.
TEST(KeyCardLayout, TitlesFollowEmptyLinesAndLongLinesGoOnInTheNextRow) {
    // The card's first line gives no row, and the first row after it is a title even without an
    // empty line before it. In the long line the last blank among the first 26 characters is the
    // 22nd, so the row ends there, keeps that blank, and "from" opens the next row. The empty line
    // takes up a row of its own; the closing carriage return adds none.
    const std::string card = "Key card\rFiles\rCtrl-N  New\rCtrl-O  Open a script from the disk\r\rEditing\r"
                             "Ctrl-Z  Undo\r";
    const std::vector<LaidOutRow> rows = LayOut(card, Rect{0, 0, 400, 495});
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Files", true}, {"Ctrl-N  New", false}, {"Ctrl-O  Open a script ", false}, {"from the disk", false},
        {"", false},     {"Editing", true},      {"Ctrl-Z  Undo", false},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, expected[i].first) << i;
        EXPECT_EQ(rows[i].title, expected[i].second) << i;
        // Rect is top, left, bottom, right. Row 6, for example, runs from 8 + 72 = 80 to 92, and
        // across from 8 to 8 + 160 = 168.
        EXPECT_EQ(rows[i].box, (Rect{SInt16(8 + 12 * i), 8, SInt16(20 + 12 * i), 168})) << i;
    }
}

TEST(KeyCardLayout, RowsPastTheBottomGoOnAtTheTopOfTheNextColumnAndTheOffsetsMoveThemAll) {
    std::string card = "Heading\r";
    for (int i = 0; i < 7; ++i)
        card += "line " + std::to_string(i) + "\r";
    // Inset: 8 to 52, so three rows (8-20, 20-32, 32-44) fit in a column; the fourth would end at 56.
    std::vector<LaidOutRow> rows = LayOut(card, Rect{0, 0, 60, 600});
    ASSERT_EQ(rows.size(), 7u);
    // For a width of 600 this is (600 - 16) / 3 = 194, so the columns begin at 8, 202 and 396 and
    // hold three, three and one of the seven rows.
    const SInt16 column = KeyEquivColumnWidth(Rect{0, 0, 60, 600});
    EXPECT_EQ(rows[2].box, (Rect{32, 8, 44, SInt16(8 + column)}));
    EXPECT_EQ(rows[3].box, (Rect{8, SInt16(8 + column), 20, SInt16(8 + 2 * column)}));
    EXPECT_EQ(rows[6].box.left, 8 + 2 * column);
    EXPECT_TRUE(rows[0].title);
    EXPECT_FALSE(rows[3].title) << "a new column is no new paragraph";

    // Offsets are added to the finished positions: left 8 - 30 = -22 and top 8 + 100 = 108. They
    // must not change where columns break, so row 3 still opens the second column although every
    // row now lies below the window's bottom of 60.
    gKeyEquivWindowState.offsetX = -30;
    gKeyEquivWindowState.offsetY = 100;
    rows = LayOut(card, Rect{0, 0, 60, 600});
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].box, (Rect{108, -22, 120, SInt16(-22 + column)}));
    EXPECT_EQ(rows[3].box.top, 108) << "the columns' tops move with the text";
    EXPECT_EQ(rows[3].box.left, -22 + column);
}

// A carriage return followed by a line feed is one line end. Counted as two, it would put an empty
// row before "One".
TEST(KeyCardLayout, ACardOfOneLineOrNoneShowsNothingAndLineEndsOfEveryKindCount) {
    EXPECT_TRUE(LayOut("", Rect{0, 0, 400, 600}).empty());
    EXPECT_TRUE(LayOut("Only the heading", Rect{0, 0, 400, 600}).empty());
    const std::vector<LaidOutRow> rows = LayOut("Heading\r\nOne\nTwo\r\n", Rect{0, 0, 400, 600});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "One");
    EXPECT_EQ(rows[1].text, "Two");
}

// Steps depend on the tick count, so the tests set it themselves, starting at 1000. The real clock
// is put back afterwards because the fake one would otherwise stay in use for later tests.
class KeyEquivMomentum : public ::testing::Test {
  protected:
    void SetUp() override { UseFakeClock(1000, 0); }
    void TearDown() override { UseRealClock(); }
};

// Momentum is subtracted from the offset, one pixel less each step, a step every 4 ticks.
TEST_F(KeyEquivMomentum, FivePixelsMoveTheText5432And1OnStepsFourTicksApart) {
    gKeyEquivWindowState.momentumY = 5;
    gKeyEquivWindowState.momentumX = -2;
    // momentumTime is the tick at which the next step is due; at tick 1000 the call must leave the
    // offsets alone.
    gKeyEquivWindowState.momentumTime = 1004;
    ExecuteKeyEquivFreeWheeling();
    EXPECT_EQ(gKeyEquivWindowState.offsetY, 0) << "not yet due";
    // Y adds up 5, 4, 3, 2 and 1 to 15, downwards in value. X starts at -2, so it moves by 2 and
    // then 1 and rests at 3: momentum shrinks towards zero from either sign.
    const SInt16 expectedY[] = {-5, -9, -12, -14, -15};
    const SInt16 expectedX[] = {2, 3, 3, 3, 3};
    UInt32 now = 1000;
    for (size_t step = 0; step < std::size(expectedY); ++step) {
        const UInt32 due = UInt32(1004 + 4 * step);
        // Stops one tick short of the due time. For step 1 that is 1008 - 1 - 1004 = 3 ticks, to
        // 1007, where the offset must still be that of the step before.
        AdvanceFakeClock(due - 1 - now);
        ExecuteKeyEquivFreeWheeling();
        EXPECT_EQ(gKeyEquivWindowState.offsetY, step == 0 ? 0 : expectedY[step - 1])
            << "a tick before step " << step;
        AdvanceFakeClock(1);
        now = due;
        ExecuteKeyEquivFreeWheeling();
        EXPECT_EQ(gKeyEquivWindowState.offsetY, expectedY[step]) << "step " << step;
        EXPECT_EQ(gKeyEquivWindowState.offsetX, expectedX[step]) << "step " << step;
    }
    EXPECT_EQ(gKeyEquivWindowState.momentumY, 0);
    EXPECT_EQ(gKeyEquivWindowState.momentumX, 0);
    AdvanceFakeClock(40);
    ExecuteKeyEquivFreeWheeling();
    EXPECT_EQ(gKeyEquivWindowState.offsetY, -15) << "and then it stops";
}

// One unit of the wheel is a row of 12 pixels, subtracted from the offset: 2 units give -24. Axis
// 0 moves the text vertically and axis 1 horizontally, each leaving the other offset as it was. A
// scrollDir of -1 turns the sign, so 1 unit gives +12.
TEST(KeyEquivWheel, TheWheelMovesTheTextARowALineInTheChosenDirection) {
    PlatformEvent wheel{};
    wheel.kind = EventKind::MouseWheel;
    wheel.wheelAxis = 0;
    wheel.wheelDelta = 2;
    EXPECT_EQ(KeyEquivMouseWheelHandler(wheel, nullptr), noErr);
    EXPECT_EQ(gKeyEquivWindowState.offsetY, -24);
    EXPECT_EQ(gKeyEquivWindowState.offsetX, 0);
    gKeyEquivWindowState.scrollDir = -1;
    wheel.wheelAxis = 1;
    wheel.wheelDelta = 1;
    KeyEquivMouseWheelHandler(wheel, nullptr);
    EXPECT_EQ(gKeyEquivWindowState.offsetX, 12);
    EXPECT_EQ(gKeyEquivWindowState.offsetY, -24);
}

// A window still open at the end of a test is closed before the base class takes its resources
// down, also when an assertion ended the test early.
class KeyEquivWindow : public AppResources {
  protected:
    void TearDown() override {
        if (gKeyEquivWindowState.opened.window) CloseKeyEquivWindow(0);
        AppResources::TearDown();
    }
    // Multiplying by 257 spreads 8 bits over 16, so 255 becomes 65535. Exact comparison works only
    // for colours whose two bytes are equal, such as 0 and 65535; 58000 would come back as 58082.
    // The window must be open.
    static RGBColor PixelColor(SInt16 h, SInt16 v) {
        const UInt32 p = GetPortPixel(GetWindowPort(gKeyEquivWindowState.opened.window), h, v);
        return RGBColor{UInt16(((p >> 16) & 0xFF) * 257), UInt16(((p >> 8) & 0xFF) * 257),
                        UInt16((p & 0xFF) * 257)};
    }
};

// Only the list colour equals the background here, yet the title colour is replaced as well: the
// three colours are put back together.
TEST_F(KeyEquivWindow, TextTheColourOfItsBackgroundIsPutBackWhenTheWindowOpens) {
    gKeyEquivListColor = RGBColor{100, 200, 300};
    gKeyEquivTitleColor = RGBColor{5, 5, 5};
    gKeyEquivBackColor = RGBColor{100, 200, 300};
    OpenKeyEquivWindow();
    ASSERT_NE(gKeyEquivWindowState.opened.window, nullptr);
    EXPECT_EQ(gKeyEquivListColor, (RGBColor{0, 0, 0}));
    EXPECT_EQ(gKeyEquivTitleColor, (RGBColor{0, 0, 65535}));
    EXPECT_EQ(gKeyEquivBackColor, (RGBColor{58000, 58000, 65535}));
}

TEST_F(KeyEquivWindow, TheCardIsDrawnOnItsBackgroundWithTitlesInTheTitleColour) {
    gKeyEquivListColor = RGBColor{0, 0, 0};
    gKeyEquivTitleColor = RGBColor{65535, 0, 0};
    gKeyEquivBackColor = RGBColor{0, 65535, 0};
    OpenKeyEquivWindow();
    ASSERT_NE(gKeyEquivWindowState.opened.window, nullptr);
    const char card[] = "Heading\rTITLE OF THE CARD\rplain text of the card\r";
    // The size leaves out the terminating zero that sizeof counts, so it does not become part of
    // the card.
    gKeyEquivWindowState.text = NewHandle(Size(sizeof card - 1));
    std::copy(card, card + sizeof card - 1, *gKeyEquivWindowState.text);
    UpdateKeyEquivWindow();
    // This point lies in the 8-pixel margin, where no text is drawn.
    EXPECT_EQ(PixelColor(2, 2), (RGBColor{0, 65535, 0}));
    int red = 0, black = 0;
    for (SInt16 h = 8; h < 160; ++h) {
        for (SInt16 v = 8; v < 20; ++v) {
            const RGBColor c = PixelColor(h, v);
            red += c.red > c.green + 20000 && c.red > c.blue + 20000;
        }
        for (SInt16 v = 20; v < 32; ++v) {
            const RGBColor c = PixelColor(h, v);
            black += c.red < 30000 && c.green < 30000 && c.blue < 30000;
        }
    }
    EXPECT_GT(red, 10) << "the title row";
    EXPECT_GT(black, 10) << "the plain row";

    // Without force, an unchanged size is not drawn again.
    gKeyEquivBackColor = RGBColor{0, 0, 65535};
    DrawKeyEquivWindow(nullptr, false);
    EXPECT_EQ(PixelColor(2, 2), (RGBColor{0, 65535, 0}));
    // A changed colour alone does not cause a redraw, so code that changes one has to force it.
    DrawKeyEquivWindow(nullptr, true);
    EXPECT_EQ(PixelColor(2, 2), (RGBColor{0, 0, 65535}));
}

TEST_F(KeyEquivWindow, TheMenuPutsTheTextBackAndTogglesTranslucencyAndTheWheelsDirection) {
    OpenKeyEquivWindow();
    ASSERT_NE(gKeyEquivWindowState.opened.window, nullptr);
    gKeyEquivWindowState.offsetX = 40;
    gKeyEquivWindowState.offsetY = -300;
    // Momentum has to be cleared along with the offsets, or the next free-wheeling step would move
    // the text away again.
    gKeyEquivWindowState.momentumY = 3;
    DoKeyEquivMenuItem(1, Point{});
    EXPECT_EQ(gKeyEquivWindowState.offsetX, 0);
    EXPECT_EQ(gKeyEquivWindowState.offsetY, 0);
    EXPECT_EQ(gKeyEquivWindowState.momentumY, 0);
    DoKeyEquivMenuItem(6, Point{});
    EXPECT_EQ(gKeyEquivWindowState.opacity, 50);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gKeyEquivWindowState.opened.window), 0.5f);
    DoKeyEquivMenuItem(6, Point{});
    EXPECT_EQ(gKeyEquivWindowState.opacity, 100);
    // Cleared first, so that the flag found set below comes from item 7, which also stores the new
    // direction in the preferences.
    gPrefsChanged = false;
    DoKeyEquivMenuItem(7, Point{});
    EXPECT_EQ(gKeyEquivWindowState.scrollDir, -1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefKeyEquivScrollDir), -1);
    EXPECT_TRUE(gPrefsChanged);
}

} // namespace
