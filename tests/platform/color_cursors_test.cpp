// Colour cursors: read from the stored hot spot and picture only when both make sense, and counted as they
// are asked for.
#include "platform/color_cursors.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The program's arrow cursor as stored: hot spot (1, 1) on a 16 x 16 picture.
std::vector<UInt8> StoredArrow() {
    const ResFileRefNum file = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    EXPECT_GT(file, 0);
    std::vector<UInt8> bytes;
    if (Handle h = GetResource(FourCC("crsr"), 128))
        bytes.assign(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
    CloseResFile(file);
    return bytes;
}

TEST(ColorCursors, AStoredCursorIsUsedOnlyWhenItsHotSpotLiesOnAWholePicture) {
    const std::vector<UInt8> good = StoredArrow();
    ASSERT_GT(good.size(), 40u);
    CCrsrHandle cursor = NewCCursorFromBytes(good);
    ASSERT_NE(cursor, nullptr);
    Rect bounds;
    EXPECT_EQ(*GetCCursorBounds(cursor, &bounds), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(GetCCursorHotSpot(cursor), (Point{1, 1}));
    DisposeCCursor(cursor);

    const auto changed = [&](std::function<void(std::vector<UInt8>&)> change) {
        std::vector<UInt8> bytes = good;
        change(bytes);
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
    } damaged[] = {
        {"nothing", {}},
        {"a hot spot alone", {0, 1, 0, 1}},
        {"no picture", changed([](auto& b) { b[4] = 'J'; })},
        {"hot spot below", changed([](auto& b) { b[1] = 16; })},
        {"hot spot right", changed([](auto& b) { b[3] = 16; })},
        {"hot spot above", changed([](auto& b) { b[0] = 0xFF, b[1] = 0xFF; })},
        {"picture too wide", changed([](auto& b) { b[4 + 16] = 0x7F; })},
        {"picture cut short", changed([](auto& b) { b.resize(b.size() / 2); })},
        {"picture claims another size", changed([](auto& b) { b[4 + 23] = 20; })},
    };
    for (const auto& d : damaged)
        EXPECT_EQ(NewCCursorFromBytes(d.bytes), nullptr) << d.what;
}

TEST(ColorCursors, EachRequestIsCountedAndADisposedCursorGivesWayToTheArrow) {
    const std::vector<UInt8> bytes = StoredArrow();
    CCrsrHandle cursor = NewCCursorFromBytes(bytes);
    ASSERT_NE(cursor, nullptr);
    const UInt32 before = CountCursorRequests();
    SetCCursor(cursor);
    SetCCursor(cursor);
    SetThemeCursor(kThemeIBeamCursor);
    SetCCursor(cursor);
    EXPECT_EQ(CountCursorRequests(), before + 4);
    // Disposed while shown, and the same address possibly handed to the next cursor: nothing stale is used.
    DisposeCCursor(cursor);
    CCrsrHandle next = NewCCursorFromBytes(bytes);
    SetCCursor(next);
    DisposeCCursor(next);
    SetCCursor(nullptr);
    EXPECT_EQ(CountCursorRequests(), before + 6);
}

} // namespace
