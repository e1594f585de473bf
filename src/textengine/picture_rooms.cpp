// Pictures in rooms of their own: the list a text keeps, how tall a line grows for the rooms it holds, how
// the rooms follow edits, and the drawing of the pictures above their lines.
#include "textengine/picture_rooms.h"

#include "textengine/engine_internal.h"
#include "textengine/view_clip.h"

#include "platform/drawing.h"
#include "platform/memory.h"

#include <algorithm>
#include <cstring>

namespace {

WERoom* RoomsOf(const WERec& r) {
    return r.rooms ? reinterpret_cast<WERoom*>(*r.rooms) : nullptr;
}

// The start of the paragraph that holds offset: just after the return before it.
SInt32 ParagraphStart(const WERec& r, SInt32 offset) {
    const UInt8* text = TextOf(r);
    while (offset > 0 && text[offset - 1] != 13)
        offset--;
    return offset;
}

// Whether the room belongs to the line from start to end: a line holds the offsets before its end, and
// the last line the text's end too.
bool InLine(const WERec& r, const WERoom& room, SInt32 start, SInt32 end) {
    return room.offset >= start && (room.offset < end || (end >= r.textLength && room.offset <= end));
}

SInt32 DestWidth(const WERec& r) {
    return r.destRect.right - r.destRect.left;
}

// The record's room list made to hold `count` rooms, the rooms it held kept.
OSErr SizeRooms(WERec& r, SInt32 count) {
    const Size size = Size(count) * Size(sizeof(WERoom));
    if (!r.rooms) {
        r.rooms = NewHandle(size);
        return r.rooms ? noErr : memFullErr;
    }
    SetHandleSize(r.rooms, size);
    return MemError();
}

} // namespace

void WEPictureRoomSize(SInt16 width, SInt16 height, SInt32 destWidth, SInt16* shownWidth,
                       SInt16* shownHeight) {
    *shownWidth = *shownHeight = 0;
    if (width <= 0 || height <= 0) return;
    if (destWidth <= 0 || width <= destWidth) {
        *shownWidth = width;
        *shownHeight = height;
        return;
    }
    *shownWidth = SInt16(destWidth);
    *shownHeight = SInt16(std::max<SInt64>(1, SInt64(height) * destWidth / width));
}

SInt32 WEShiftedRoomOffset(SInt32 roomOffset, SInt32 offset, SInt32 delta) {
    if (delta >= 0) return roomOffset >= offset ? roomOffset + delta : roomOffset;
    const SInt32 end = offset - delta;
    if (roomOffset >= end) return roomOffset + delta;
    return roomOffset > offset ? offset : roomOffset;
}

OSErr WESetPictureRooms(const WERoom* rooms, SInt32 count, WEReference we) {
    WERec& r = RecordOf(we);
    if (count <= 0 || !rooms) {
        _WEForgetHandle(&r.rooms);
        r.roomCount = 0;
        return noErr;
    }
    if (const OSErr err = SizeRooms(r, count); err != noErr) return err;
    WERoom* mine = RoomsOf(r);
    std::memcpy(mine, rooms, size_t(count) * sizeof(WERoom));
    for (SInt32 i = 0; i < count; i++)
        mine[i].offset = std::clamp(mine[i].offset, SInt32(0), r.textLength);
    std::stable_sort(mine, mine + count,
                     [](const WERoom& a, const WERoom& b) { return a.offset < b.offset; });
    r.roomCount = count;
    return noErr;
}

OSErr WEAddPictureRoom(SInt32 offset, SInt16 width, SInt16 height, GrafPort* picture, WEReference we) {
    WERec& r = RecordOf(we);
    if (width <= 0 || height <= 0 || !picture) return paramErr;
    WERoom room;
    room.offset = ParagraphStart(r, std::clamp(offset, SInt32(0), r.textLength));
    room.width = width;
    room.height = height;
    room.picture = picture;
    const SInt32 count = r.roomCount;
    if (const OSErr err = SizeRooms(r, count + 1); err != noErr) return err;
    WERoom* rooms = RoomsOf(r);
    // After the rooms already at that paragraph: a picture dropped later stands below those before it.
    SInt32 at = count;
    while (at > 0 && rooms[at - 1].offset > room.offset)
        at--;
    std::memmove(rooms + at + 1, rooms + at, size_t(count - at) * sizeof(WERoom));
    rooms[at] = room;
    r.roomCount = count + 1;
    return noErr;
}

SInt32 WECountPictureRooms(WEReference we) {
    return we ? RecordOf(we).roomCount : 0;
}

Boolean WEGetPictureRoom(SInt32 index, WERoom* room, WEReference we) {
    if (!we || !room) return false;
    const WERec& r = RecordOf(we);
    if (index < 0 || index >= r.roomCount) return false;
    *room = RoomsOf(r)[index];
    return true;
}

SInt16 _WERoomHeight(const WERec& r, SInt32 start, SInt32 end) {
    SInt32 total = 0;
    const WERoom* rooms = RoomsOf(r);
    for (SInt32 i = 0; i < r.roomCount; i++) {
        if (!InLine(r, rooms[i], start, end)) continue;
        SInt16 w = 0, h = 0;
        WEPictureRoomSize(rooms[i].width, rooms[i].height, DestWidth(r), &w, &h);
        total += h + kWERoomGap;
    }
    return SInt16(std::min<SInt32>(total, 16000));
}

void _WEShiftRooms(WERec& r, SInt32 offset, SInt32 delta) {
    WERoom* rooms = RoomsOf(r);
    for (SInt32 i = 0; i < r.roomCount; i++)
        rooms[i].offset = WEShiftedRoomOffset(rooms[i].offset, offset, delta);
}

void _WEDrawRooms(const WERec& r, SInt32 start, SInt32 end, SInt32 top) {
    const WERoom* rooms = RoomsOf(r);
    if (!rooms) return;
    GrafPort* port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    SInt32 v = top;
    for (SInt32 i = 0; i < r.roomCount; i++) {
        const WERoom& room = rooms[i];
        if (!InLine(r, room, start, end)) continue;
        SInt16 w = 0, h = 0;
        WEPictureRoomSize(room.width, room.height, DestWidth(r), &w, &h);
        if (w > 0 && room.picture) {
            const SInt32 left = r.destRect.left + (DestWidth(r) - w) / 2;
            const Rect source{0, 0, room.height, room.width};
            const Rect shown = ToShortRect(LongRect{v, left, v + h, left + w});
            CopyBits(room.picture, port, &source, &shown, srcCopy, nullptr);
        }
        v += h + kWERoomGap;
    }
}
