// The medium an element shows: its kept data and its natural bounds, and live video fitted into the default
// rectangle.
#include "book_fixture.h"

#include "platform/drawing.h"

namespace {

using ElementMedia = BookTest;

TEST_F(ElementMedia, LiveVideoLargerThanTheDefaultIsScaledIntoIt) {
    struct Case {
        Rect source, expected;
    };
    const Rect defaultBounds = {0, 0, 240, 320};
    // Rect lists top, left, bottom, right, so these are heights by widths. 480 by 640 halves to
    // 240 by 320. 120 by 160 already fits and is not enlarged. 240 by 960 is three times too wide,
    // so both sides are divided by three, giving 80 by 320.
    const Case cases[] = {
        {{0, 0, 480, 640}, {0, 0, 240, 320}},
        {{0, 0, 120, 160}, {0, 0, 120, 160}},
        {{0, 0, 240, 960}, {0, 0, 80, 320}},
    };
    for (const Case& c : cases) {
        const Rect fitted = FitVideoBounds(c.source, defaultBounds);
        // Expected rectangles start at 0, so their bottom and right serve as height and width.
        // Only the size is compared, not the position.
        EXPECT_EQ(fitted.bottom - fitted.top, c.expected.bottom) << c.source.right;
        EXPECT_EQ(fitted.right - fitted.left, c.expected.right) << c.source.right;
    }
}

TEST_F(ElementMedia, APictureElementTakesThePicturesFrame) {
    eBookRecord book = MakeBook(10);
    eBookMedia media = nullptr;
    Boolean created = 0;
    SetRecordHandle(book, kBookMediaLists, CreateNewMedia(nullptr, 1, 0, 0, 0, 0, &media, 0, &created));
    SetRecordWord(book, kBookMediaCounts, 1);
    GWorldPtr world = nullptr;
    // The sides differ from each other and from the 50 by 50 default, so swapped sides or a
    // fallback would show.
    const Rect frame = {0, 0, 30, 40};
    ASSERT_EQ(NewGWorld(&world, 32, &frame, nullptr, nullptr, 0), noErr);
    SetRecordHandle(media, kMediaData, NewPictureFromPort(world, &frame));
    DisposeGWorld(world);

    eBookPage page = GeteBookPage(book, nullptr, 12);
    eBookElement element = GeteBookElement(book, nullptr, page, 0);
    const Rect defaultBounds = {0, 0, 50, 50};
    Rect bounds{};
    GetElementDataBounds(&bounds, book, element, &defaultBounds);
    EXPECT_EQ(bounds.bottom, 30);
    EXPECT_EQ(bounds.right, 40);
    EXPECT_EQ(GetElementData(book, page, 0, nullptr), GetRecordHandle(media, kMediaData));

    struct Case {
        const char* name;
        SInt32 kind, index;
    };
    // Kind 4 falls back to the default bounds. The second case restores kind 0, so only index 5
    // can cause its fallback.
    for (const Case& c : {Case{"a movie", 4, 0}, Case{"a medium the book does not have", 0, 5}}) {
        SetRecordWord(element, kElementMediaKind, c.kind);
        SetRecordWord(element, kElementMediaIndex, c.index);
        bounds = {};
        GetElementDataBounds(&bounds, book, element, &defaultBounds);
        EXPECT_EQ(bounds.bottom, 50) << c.name;
        EXPECT_EQ(bounds.right, 50) << c.name;
    }
    // The element still names index 5 from the last case.
    EXPECT_EQ(GetElementData(book, page, 0, nullptr), nullptr);
}

} // namespace
