// Pictures that stand in a text in rooms of their own: each is anchored at the start of a paragraph, and
// the line there makes way for it, so that no word is ever drawn under a picture. The text keeps its
// rooms in step with its edits; the pictures themselves belong to whoever gave them.
#pragma once

#include "textengine/text_engine_types.h"

// Space left under a picture before the letters of its line.
constexpr SInt16 kWERoomGap = 8;

// Adds a room for the picture (width x height pixels, drawn from the picture port's whole frame) at the
// start of the paragraph that holds offset. Like the calls that set the rooms, it lays nothing out:
// WECalText (or the next edit's layout) makes the room.
OSErr WEAddPictureRoom(SInt32 offset, SInt16 width, SInt16 height, GrafPort* picture, WEReference we);
// Sets the text's rooms anew, each offset held to the text; a count of 0 takes them all away.
OSErr WESetPictureRooms(const WERoom* rooms, SInt32 count, WEReference we);
SInt32 WECountPictureRooms(WEReference we);
Boolean WEGetPictureRoom(SInt32 index, WERoom* room, WEReference we);
// The size a picture is shown at in a text whose lines are destWidth wide: its own, or scaled down,
// keeping its proportions, to fit the width; never scaled up. 0 x 0 for an empty picture.
void WEPictureRoomSize(SInt16 width, SInt16 height, SInt32 destWidth, SInt16* shownWidth,
                       SInt16* shownHeight);
// Where a room's offset goes when the text changes: delta characters inserted at offset (delta > 0), or
// the range offset .. offset - delta deleted (delta < 0). Text put in at the anchor pushes the room on
// with the paragraph's words; a room whose anchor is deleted stays where the deletion was.
SInt32 WEShiftedRoomOffset(SInt32 roomOffset, SInt32 offset, SInt32 delta);
