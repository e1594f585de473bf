// Colour cursors as stored in the resource file: a hot spot and a picture, made into a cursor and shown.
#include "support/fuzz_support.h"

#include "platform/color_cursors.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCrsrHandle cursor = NewCCursorFromBytes(std::span(data, size));
    if (!cursor) return 0;
    // A cursor made is small and has its hot spot on its picture.
    Rect bounds;
    GetCCursorBounds(cursor, &bounds);
    if (RectWidth(bounds) > kMaxColorCursorSide || RectHeight(bounds) > kMaxColorCursorSide ||
        !PtInRect(GetCCursorHotSpot(cursor), &bounds))
        __builtin_trap();
    SetCCursor(cursor);
    DisposeCCursor(cursor);
    return 0;
}
