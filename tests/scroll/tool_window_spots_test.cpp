// Where a tool window just opened goes: its own place unless another tool window stands there, else a
// cascade from the front one; while the talent's text shows in a window, beside the text and clear of the
// other windows where the screen has room, else where it covers the least of it. Every place whole inside the
// usable area.
#include "scroll/tool_window_spots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

Rect R(int top, int left, int bottom, int right) {
    return Rect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)};
}

const Rect kArea = R(40, 0, 1000, 1600); // below a menu bar 40 high
const Rect kNoText{};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

bool SamePlace(const Rect& a, const Rect& b) {
    return std::abs(a.top - b.top) < kCascadeStep && std::abs(a.left - b.left) < kCascadeStep;
}

long Covered(const Rect& a, const Rect& b) {
    const long w = std::min<int>(a.right, b.right) - std::max<int>(a.left, b.left);
    const long h = std::min<int>(a.bottom, b.bottom) - std::max<int>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

struct Case {
    std::string what;
    Rect opened;
    std::vector<Rect> others;
    Rect text;
    Rect want;
};

TEST(ToolWindowSpots, ChoosesThePlaceOfTheTable) {
    const std::vector<Case> cases = {
        {"a place of its own is kept",
         R(76, 14, 254, 396),
         {R(300, 300, 500, 700)},
         kNoText,
         R(76, 14, 254, 396)},
        {"a place the user chose near another, but not on it, is kept",
         R(76, 60, 254, 442),
         {R(76, 14, 254, 396)},
         kNoText,
         R(76, 60, 254, 442)},
        {"exactly over another: one step down and right of the front window",
         R(76, 14, 254, 376),
         {R(76, 14, 254, 396)},
         kNoText,
         R(102, 40, 280, 402)},
        {"the cascade steps over places already taken",
         R(76, 14, 254, 376),
         {R(76, 14, 254, 396), R(102, 40, 280, 422), R(300, 900, 400, 1000)},
         kNoText,
         R(128, 66, 306, 428)},
        {"the cascade starts from the front window",
         R(120, 329, 325, 751),
         {R(120, 329, 369, 727), R(76, 14, 254, 396)},
         kNoText,
         R(146, 355, 351, 777)},
        {"a place running off the bottom comes round to the top of the area",
         R(700, 100, 990, 400),
         {R(700, 100, 990, 400)},
         kNoText,
         R(55, 126, 345, 426)},
        {"a place running off the right comes round to the left of the area",
         R(100, 1359, 945, 1581),
         {R(100, 1359, 945, 1581)},
         kNoText,
         R(126, 6, 971, 228)},
        {"a place partly off the screen is brought inside first",
         R(-20, 1500, 180, 1800),
         {},
         kNoText,
         R(40, 1300, 240, 1600)},
        {"beside the text, right of it and as high as the area lets it, where there is room",
         R(76, 14, 254, 396),
         {},
         R(20, 5, 995, 700),
         R(40, 708, 218, 1090)},
        {"left of the text when the right has no room, next to the text",
         R(76, 1200, 254, 1582),
         {},
         R(20, 900, 995, 1590),
         R(40, 510, 218, 892)},
        {"below the text when neither side has room",
         R(76, 14, 254, 396),
         {},
         R(40, 0, 600, 1600),
         R(608, 14, 786, 396)},
        {"already clear of the text: kept",
         R(76, 900, 254, 1282),
         {},
         R(20, 5, 995, 700),
         R(76, 900, 254, 1282)},
        {"beside the text and clear of a window already there, next to it",
         R(76, 14, 254, 396),
         {R(76, 708, 254, 1090)},
         R(20, 5, 995, 700),
         R(40, 1094, 218, 1476)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect got = ChooseToolWindowFrame(c.opened, c.others, kArea, c.text);
        EXPECT_EQ(got.top, c.want.top);
        EXPECT_EQ(got.left, c.want.left);
        EXPECT_EQ(got.bottom - got.top, c.opened.bottom - c.opened.top);
        EXPECT_EQ(got.right - got.left, c.opened.right - c.opened.left);
        EXPECT_TRUE(Inside(got, kArea));
    }
}

// With the text across the whole area there is no place clear of it: the window goes where it covers the
// least, never at the place of another window.
TEST(ToolWindowSpots, CoversTheLeastOfTextFillingTheArea) {
    const Rect text = R(60, 5, 995, 1590);
    const Rect opened = R(76, 14, 254, 396);
    const Rect got = ChooseToolWindowFrame(opened, {}, kArea, text);
    EXPECT_TRUE(Inside(got, kArea));
    // No window of this size inside the area covers less than the one in the best corner of the area.
    long least = -1;
    for (const Rect& corner :
         {R(40, 0, 218, 382), R(40, 1218, 218, 1600), R(822, 0, 1000, 382), R(822, 1218, 1000, 1600)})
        if (least < 0 || Covered(corner, text) < least) least = Covered(corner, text);
    EXPECT_EQ(Covered(got, text), least);
    const std::vector<Rect> others{got};
    const Rect second = ChooseToolWindowFrame(opened, others, kArea, text);
    EXPECT_FALSE(SamePlace(second, got));
    EXPECT_TRUE(Inside(second, kArea));
}

// Opens windows one after another at their places beside the text, each placed among those opened before it
// (the last opened first); checks each lies whole in the area and over none of the text and, of every window
// before it, over none of the top `keptInSight` rows (all of it when 0). Returns the windows, the last first.
std::vector<Rect> OpenedInTurn(const std::vector<Rect>& opened, const Rect& text, int keptInSight = 0) {
    std::vector<Rect> open;
    for (const Rect& place : opened) {
        const Rect got = ChooseToolWindowFrame(place, open, kArea, text);
        SCOPED_TRACE(open.size());
        EXPECT_TRUE(Inside(got, kArea));
        EXPECT_EQ(Covered(got, text), 0);
        for (const Rect& other : open) {
            const int bottom = keptInSight ? other.top + keptInSight : other.bottom;
            EXPECT_EQ(Covered(got, R(other.top, other.left, bottom, other.right)), 0);
        }
        open.insert(open.begin(), got);
    }
    return open;
}

// Tool windows of the sizes a user meets, opened one after another at their first places while the talent's
// lines fill the left of the screen: each stands clear of the lines and of every window opened before it,
// and the edit window, larger than the room left, is made smaller to stand clear too.
TEST(ToolWindowSpots, WindowsOpenedInTurnBesideTheTextCoverNoneOfAnother) {
    const Rect text = R(43, 5, 960, 260);
    const std::vector<Rect> opened = {R(143, 100, 698, 885), R(76, 14, 254, 476), R(76, 14, 254, 368),
                                      R(300, 14, 505, 436), R(320, 14, 569, 412)};
    const std::vector<Rect> open = OpenedInTurn(opened, text);
    const Rect edit = R(101, 123, 1000, 1600);
    EXPECT_NE(Covered(ChooseToolWindowFrame(edit, open, kArea, text), text), 0);
    const Rect got = ChooseToolWindowFrame(edit, open, kArea, text, 320, 200);
    EXPECT_TRUE(Inside(got, kArea));
    EXPECT_EQ(Covered(got, text), 0);
    for (const Rect& other : open)
        EXPECT_EQ(Covered(got, other), 0);
    EXPECT_GE(got.right - got.left, 320);
    EXPECT_GE(got.bottom - got.top, 200);
    // Where it fits whole, it keeps its size.
    const Rect small = R(101, 123, 301, 523);
    const Rect kept = ChooseToolWindowFrame(small, {}, kArea, text, 320, 200);
    EXPECT_EQ(kept.right - kept.left, 400);
    EXPECT_EQ(kept.bottom - kept.top, 200);
}

// Five tool windows opened in turn beside lines that leave a strip too narrow for two side by side and too
// short for all five one under another: the last cannot stand clear of the others, yet it hides none of
// their title bars, so that each can still be raised, moved and closed.
TEST(ToolWindowSpots, WithoutRoomClearOfTheOthersNoTitleBarIsHidden) {
    const Rect text = R(43, 5, 990, 1008);
    const std::vector<Rect> opened = {R(76, 14, 251, 370), R(76, 14, 256, 374), R(76, 14, 256, 474),
                                      R(76, 14, 316, 424), R(76, 14, 366, 370)};
    const std::vector<Rect> open = OpenedInTurn(opened, text, kCascadeStep);
    long overlap = 0;
    for (size_t i = 1; i < open.size(); ++i)
        overlap += Covered(open.front(), open[i]);
    EXPECT_GT(overlap, 0) << "the strip was meant to be too small for all five clear of each other";
}

// Many windows opened at one place one after another: each stands apart from all the others.
TEST(ToolWindowSpots, ManyWindowsAtOnePlaceAllStandApart) {
    for (const Rect& text : {kNoText, R(20, 5, 995, 700)}) {
        std::vector<Rect> open;
        for (int i = 0; i < 20; ++i) {
            const Rect got = ChooseToolWindowFrame(R(120, 329, 325, 751), open, kArea, text);
            SCOPED_TRACE(i);
            EXPECT_TRUE(Inside(got, kArea));
            for (const Rect& other : open)
                EXPECT_FALSE(SamePlace(got, other));
            open.insert(open.begin(), got);
        }
    }
}

// With the text across the whole area, the windows (the scroll monitor first) give up the lines read
// already rather than the line at the cue and those still to come: each stands at its own size clear of the
// text from the cue down and of every window before it, as long as the read lines have room; once they have
// none, the next covers the least of the text as before.
TEST(ToolWindowSpots, WithoutRoomBesideTheTextTheLinesFromTheCueStayInSight) {
    const Rect text = R(60, 5, 995, 1590);
    const Rect fromCue = R(520, 5, 995, 1590); // the line at the cue a little below the middle
    const std::vector<Rect> sizes = {R(580, 1040, 1025, 1602), R(76, 14, 254, 396), R(76, 14, 254, 476),
                                     R(300, 14, 505, 436)};
    std::vector<Rect> open;
    for (const Rect& opened : sizes) {
        SCOPED_TRACE(open.size());
        const Rect got = ChooseToolWindowFrame(opened, open, kArea, text, fromCue);
        EXPECT_TRUE(Inside(got, kArea));
        EXPECT_EQ(got.right - got.left, opened.right - opened.left) << "its own size";
        EXPECT_EQ(got.bottom - got.top, opened.bottom - opened.top);
        EXPECT_EQ(Covered(got, fromCue), 0) << "clear of the line at the cue and those after it";
        for (const Rect& other : open)
            EXPECT_EQ(Covered(got, other), 0);
        open.insert(open.begin(), got);
    }
    // A view that may be made smaller, too tall for the read lines at its own size, stands there smaller.
    const Rect view = ChooseToolWindowFrame(R(100, 100, 700, 700), {}, kArea, text, 320, 200, fromCue);
    EXPECT_EQ(Covered(view, fromCue), 0);
    EXPECT_TRUE(Inside(view, kArea));
    EXPECT_GE(view.bottom - view.top, 200);
    EXPECT_EQ(view.right - view.left, 600) << "only as much smaller as it must be";
    // The read lines full, a tall window still opens, at its own size.
    const Rect tall = ChooseToolWindowFrame(R(100, 100, 700, 700), open, kArea, text, fromCue);
    EXPECT_TRUE(Inside(tall, kArea));
    EXPECT_EQ(tall.bottom - tall.top, 600);
}

// A window made for a word stands clear of the word and of the windows open, at the place nearest the one
// asked for; with no such place there is none.
TEST(NearestClearFrame, ClearOfTheWordAndTheOthersNearestTheSpotAsked) {
    const Rect word = R(145, 270, 187, 446);
    const Rect opened = R(120, 330, 370, 760); // over the word
    const Point below{SInt16(word.bottom + kClearOfTextGap), word.left};
    const std::optional<Rect> alone = NearestClearFrame(opened, {}, kArea, word, below);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->top, below.v);
    EXPECT_EQ(alone->left, below.h);
    EXPECT_EQ(alone->right - alone->left, 430);

    // The window already below the word: the new one stands beside that window, over neither.
    const std::vector<Rect> others{R(195, 270, 445, 700)};
    const std::optional<Rect> beside = NearestClearFrame(opened, others, kArea, word, below);
    ASSERT_TRUE(beside);
    EXPECT_TRUE(Inside(*beside, kArea));
    EXPECT_EQ(Covered(*beside, word), 0);
    EXPECT_EQ(Covered(*beside, others.front()), 0);

    // An area no larger than the window, taken by another: no clear place.
    const Rect small = R(40, 0, 290, 430);
    EXPECT_FALSE(NearestClearFrame(opened, std::vector<Rect>{R(40, 0, 100, 100)}, small, {}, Point{40, 0}));
}

// No room clear of the lines: a window keeps off the line at the cue, then off the windows open but for its
// title bar over another's bottom edge, filling the lines farthest from the cue first.
TEST(LastResortFrame, OffTheCueLineThenOffOtherWindowsFarFromTheCue) {
    const Rect text = R(40, 0, 1000, 1570);
    const Rect cueLine = R(40, 0, 200, 1570);
    const Point size{300, 400}; // 400 wide, 300 high
    const std::optional<Rect> alone = LastResortFrame(size, {}, kArea, text, cueLine, 25, Point{40, 0});
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->bottom, kArea.bottom); // as far from the cue as the area goes
    EXPECT_EQ(alone->right, kArea.right);

    // The area's bottom taken across its width: the window stands above, at most its title bar over the
    // edge of the one below, and still off the line at the cue.
    const std::vector<Rect> others{R(700, 0, 1000, 1600)};
    const std::optional<Rect> above = LastResortFrame(size, others, kArea, text, cueLine, 25, Point{40, 0});
    ASSERT_TRUE(above);
    EXPECT_EQ(Covered(*above, cueLine), 0);
    EXPECT_LE(Covered(*above, others.front()), 25L * 400);
    EXPECT_GE(above->top, cueLine.bottom);

    // A window higher than the room below the cue line covers the other windows rather than the cue line.
    const std::optional<Rect> tall =
        LastResortFrame(Point{800, 400}, others, kArea, text, cueLine, 25, Point{40, 0});
    ASSERT_TRUE(tall);
    EXPECT_EQ(Covered(*tall, cueLine), 0);

    // A window larger than the area has no place.
    EXPECT_FALSE(LastResortFrame(Point{2000, 400}, {}, kArea, text, cueLine, 25, Point{40, 0}));
}

// The edit window opened out of a show on the prompter's screen: kept where it is clear of the prompter,
// moved beside it where the area has room, else the two share the area side by side; an area too small for
// both at their least leaves the prompter alone.
TEST(ShareAreaWithPrompter, ClearBesideOrSideBySide) {
    const Point least{200, 320};
    const struct {
        const char* what;
        Rect prompter, view, area;
        bool prompterNarrowed;
    } cases[] = {
        {"already clear", R(40, 0, 1000, 800), R(40, 810, 600, 1400), kArea, false},
        {"room beside", R(40, 0, 1000, 800), R(60, 10, 900, 1400), kArea, false},
        {"the whole area taken", R(40, 4, 1000, 1596), R(60, 10, 900, 1485), kArea, true},
        {"a narrow view", R(40, 4, 1000, 1596), R(60, 10, 500, 400), kArea, true},
        {"no room for both", R(40, 0, 600, 600), R(60, 10, 500, 590), R(40, 0, 600, 600), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SideBySide shared = ShareAreaWithPrompter(c.prompter, c.view, c.area, least);
        if (std::string(c.what) == "already clear") {
            EXPECT_EQ(shared.view, c.view);
        }
        EXPECT_EQ(shared.prompter != c.prompter, c.prompterNarrowed);
        if (std::string(c.what) == "no room for both") continue;
        EXPECT_EQ(Covered(shared.view, shared.prompter), 0);
        EXPECT_TRUE(Inside(shared.view, c.area));
        EXPECT_GE(shared.view.right - shared.view.left, std::min<int>(least.h, c.view.right - c.view.left));
        if (!c.prompterNarrowed) continue;
        // The prompter keeps its left, top and bottom, the view its width up to two fifths of the area.
        EXPECT_EQ(shared.prompter.left, c.prompter.left);
        EXPECT_EQ(shared.prompter.top, c.prompter.top);
        EXPECT_EQ(shared.prompter.bottom, c.prompter.bottom);
        EXPECT_EQ(shared.view.right, c.area.right);
        EXPECT_EQ(shared.view.right - shared.view.left,
                  std::max<int>(least.h, std::min<int>(c.view.right - c.view.left, 1600 * 2 / 5)));
    }
}

} // namespace
