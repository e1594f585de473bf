// Pictures placed in the script, each standing in a room of its own: made into a world once, given to
// every view of the script at its own offsets, and taken back from the prompter's text before that text
// is replaced, so that the rooms follow the script through edits, shows and new layouts.
#include "scroll/script_pictures.h"

#include "platform/memory.h"
#include "scroll/edit_window.h"
#include "scroll/edit_window_state.h"
#include "scroll/fake_returns.h"
#include "session/overlay_room.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/picture_rooms.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

// A picture larger than this on either side is kept at this size, its proportions kept: no view is wider.
constexpr SInt32 kMostPictureSide = 2400;

// The picture drawn into a world of its own, at most kMostPictureSide on a side; null when it cannot be.
GWorldPtr PictureWorld(PicHandle picture, SInt16* width, SInt16* height) {
    Rect frame{};
    QDGetPictureBounds(picture, &frame);
    SInt32 w = frame.right - frame.left, h = frame.bottom - frame.top;
    if (w <= 0 || h <= 0) return nullptr;
    if (w > kMostPictureSide || h > kMostPictureSide) {
        const double scale = double(kMostPictureSide) / double(std::max(w, h));
        w = std::max<SInt32>(1, SInt32(w * scale));
        h = std::max<SInt32>(1, SInt32(h * scale));
    }
    const Rect bounds{0, 0, SInt16(h), SInt16(w)};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != 0 || !world) return nullptr;
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    EraseRect(&bounds);
    DrawPicture(picture, &bounds);
    SetGWorld(savedPort, savedDevice);
    *width = SInt16(w);
    *height = SInt16(h);
    return world;
}

// The prompter's rooms, at the script's offsets.
std::vector<WERoom> PrompterRoomsInScript() {
    std::vector<WERoom> rooms;
    WERoom room;
    for (SInt32 i = 0; WEGetPictureRoom(i, &room, ScrollWEHandle); i++) {
        room.offset = PrompterToScriptOffset(room.offset);
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace

SInt32 PrompterToScriptOffset(SInt32 prompterOffset) {
    SInt32 filler = 0;
    for (const OverlayInsertion& run : gAAAAddedForOverlays)
        filler += std::clamp(prompterOffset - run.offset, SInt32(0), std::max<SInt32>(run.count, 0));
    return std::max<SInt32>(0, prompterOffset - filler);
}

void KeepPrompterPictureRooms() {
    if (!ScrollWEHandle || ScrollWEHandle != gPicturesGivenTo) return;
    gScriptPictureRooms = PrompterRoomsInScript();
}

void GivePrompterPictureRooms() {
    if (!ScrollWEHandle) return;
    WESetPictureRooms(gScriptPictureRooms.data(), SInt32(gScriptPictureRooms.size()), ScrollWEHandle);
    gPicturesGivenTo = ScrollWEHandle;
}

void GiveViewPictureRooms(WEReference view, std::span<const SInt32> fakes, bool fromPrompter) {
    if (!view) return;
    const bool prompterHolds = ScrollWEHandle && ScrollWEHandle == gPicturesGivenTo;
    std::vector<WERoom> rooms;
    WERoom room;
    if (prompterHolds) {
        for (SInt32 i = 0; WEGetPictureRoom(i, &room, ScrollWEHandle); i++) {
            room.offset = fromPrompter ? PrompterToMonitorOffset(fakes, gAAAAddedForOverlays, room.offset)
                                       : ScriptToViewOffset(fakes, PrompterToScriptOffset(room.offset));
            rooms.push_back(room);
        }
    } else {
        for (WERoom kept : gScriptPictureRooms) {
            kept.offset = ScriptToViewOffset(fakes, kept.offset);
            rooms.push_back(kept);
        }
    }
    WESetPictureRooms(rooms.data(), SInt32(rooms.size()), view);
}

void ForgetScriptPictures() {
    gScriptPictureRooms.clear();
    if (ScrollWEHandle) WESetPictureRooms(nullptr, 0, ScrollWEHandle);
}

bool PlacePictureInScript(PicHandle picture, SInt32 prompterOffset) {
    if (!picture || !ScrollWEHandle) return false;
    SInt16 width = 0, height = 0;
    GWorldPtr world = PictureWorld(picture, &width, &height);
    if (!world) return false;
    gScriptPictureWorlds.push_back(world);
    // The prompter's rooms are the script's from here on, whatever it was given before.
    if (ScrollWEHandle != gPicturesGivenTo) GivePrompterPictureRooms();
    if (WEAddPictureRoom(prompterOffset, width, height, world, ScrollWEHandle) != noErr) return false;
    KeepPrompterPictureRooms();
    WECalText(ScrollWEHandle);
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    UpdateScrollWindow();
    if (EditWEHandle && gEditWindowState.opened.window) PutEditTextInBox();
    if (ScrollMonitorWEHandle) PutScrollMonitorTextInBox();
    return true;
}
