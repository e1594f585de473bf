// The place a note finds on a page beside the lines of its text: the bottom right corner when it is clear,
// else up the right side, then further left, and none when the lines leave no room.
#include "scroll/note_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A page of 400 by 300 and a note of 100 by 40, kept 10 from the page's edges and 5 from the lines.
constexpr SInt16 kWidth = 400, kHeight = 300, kNoteWidth = 100, kNoteHeight = 40, kMargin = 10, kClear = 5;

// Lines 30 high from the top of the page, each running from the left edge to `right`.
std::vector<Rect> Lines(std::initializer_list<SInt16> rights) {
    std::vector<Rect> lines;
    SInt16 top = 0;
    for (SInt16 right : rights) {
        if (right > 0) lines.push_back(Rect{top, 0, SInt16(top + 30), right});
        top = SInt16(top + 30);
    }
    return lines;
}

TEST(NoteRoom, TakesTheLowestPlaceClearOfTheLinesFromTheRightSideLeftwards) {
    struct Case {
        const char* name;
        std::vector<Rect> lines;
        bool found;
        Rect box;
    };
    const Case cases[] = {
        {"an empty page: the bottom right corner", {}, true, {250, 290, 290, 390}},
        {"short lines leave the corner clear",
         Lines({50, 50, 50, 50, 50, 50, 50, 50, 50, 50}),
         true,
         {250, 290, 290, 390}},
        {"a long last line: just above it",
         {Rect{0, 0, 30, 400}, Rect{240, 0, 300, 400}},
         true,
         {195, 290, 235, 390}},
        // Long lines with one blank line between pairs: a gap of 30 is too low for 40 and its clearance;
        // the three blank lines at the top are enough.
        {"gaps too low: the first one high enough",
         Lines({0, 0, 0, 400, 400, 0, 400, 400, 0, 400}),
         true,
         {45, 290, 85, 390}},
        {"the right side taken: a quarter of the note further left each time",
         {Rect{0, 280, 300, 400}},
         true,
         {250, 165, 290, 265}},
        {"lines across the whole page: no room", {Rect{0, 0, 150, 400}, Rect{150, 0, 300, 400}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect box{};
        ASSERT_EQ(FindNoteRoom(c.lines, kWidth, kHeight, kNoteWidth, kNoteHeight, kMargin, kClear, &box),
                  c.found);
        if (c.found) {
            EXPECT_EQ(box, c.box);
        }
    }
}

TEST(NoteRoom, APageNarrowerThanTheNoteHasItAtItsLeftMarginOrNowhere) {
    Rect box{};
    ASSERT_TRUE(FindNoteRoom({}, 80, 300, kNoteWidth, kNoteHeight, kMargin, kClear, &box));
    EXPECT_EQ(box, (Rect{250, 10, 290, 110}));
    const std::vector<Rect> lines = Lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 20});
    EXPECT_FALSE(FindNoteRoom(lines, 80, 40, kNoteWidth, kNoteHeight, kMargin, kClear, &box)) << "too low";
}

} // namespace
