// The light trigger's camera, the brightness of its picture and the choice of when to fire.
#include "media/light_trigger.h"

#include "foundation/error_dialog.h"
#include "platform/drawing.h"
#include "platform/live_video.h"

#include <algorithm>

// Turns camera frames into a brightness figure and that figure into a random pick. Starting makes
// the offscreen picture and the camera; MeasureLight then draws each new frame into that picture,
// which ShowLightTriggerPicture copies to the screen. LightTriggerChoice takes the measured light
// and keeps the rest period between picks.
bool StartLightTrigger(const Rect& box) {
    StopLightTrigger();
    // Each side is at least 1, so an empty box still gives a 1 by 1 picture.
    const Rect bounds{0, 0, SInt16(std::max<SInt32>(1, RectHeight(box))),
                      SInt16(std::max<SInt32>(1, RectWidth(box)))};
    if (NewGWorld(&gLightTriggerPicture, 32, &bounds, nullptr, nullptr, 0) != noErr) {
        gLightTriggerPicture = nullptr;
        DoErrorMessageText("The light trigger could not start: not enough memory for the camera's picture.");
        return false;
    }
    OSErr err = noErr;
    gLightTriggerCamera = StartLiveVideo(&err);
    if (!gLightTriggerCamera) {
        // Disposes the picture already made, so a failed start leaves both globals null.
        StopLightTrigger();
        DoErrorMessageText("The light trigger could not start: no camera is available.");
        return false;
    }
    gLightTriggerRandom.seed(std::random_device{}());
    return true;
}

void StopLightTrigger() {
    if (gLightTriggerCamera) StopLiveVideo(gLightTriggerCamera);
    gLightTriggerCamera = nullptr;
    if (gLightTriggerPicture) DisposeGWorld(gLightTriggerPicture);
    gLightTriggerPicture = nullptr;
}

bool LightTriggerRunning() {
    return gLightTriggerCamera != nullptr;
}

SInt16 MeasureLight() {
    if (!gLightTriggerCamera || !gLightTriggerPicture) return -1;
    Rect bounds;
    GetPortBounds(gLightTriggerPicture, &bounds);
    if (!DrawLiveVideoFrame(gLightTriggerCamera, gLightTriggerPicture, bounds)) return -1;
    const UInt32* pixels = GetPixBaseAddr(gLightTriggerPicture);
    // Rows are stepped by their stored length in 4-byte pixels, which can exceed the visible
    // width.
    const SInt32 row = GetPixRowBytes(gLightTriggerPicture) / 4;
    const SInt32 width = RectWidth(bounds), height = RectHeight(bounds);
    UInt64 sum = 0;
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x) {
            const UInt32 p = pixels[y * row + x];
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
    // The sum if every pixel were white: one white and one black pixel give 765 * 100 / 1530 = 50.
    const UInt64 most = UInt64(width) * UInt64(height) * 3 * 255;
    return most ? SInt16(sum * 100 / most) : SInt16(0);
}

void ShowLightTriggerPicture(CGrafPtr port, const Rect& box) {
    if (!gLightTriggerPicture || !port) return;
    Rect bounds;
    GetPortBounds(gLightTriggerPicture, &bounds);
    CopyBits(gLightTriggerPicture, port, &bounds, &box, srcCopy, nullptr);
    QDFlushPortBuffer(port, nullptr);
}

SInt32 LightTriggerChoice(SInt16 light, SInt16 threshold, UInt32 now, SInt32 count) {
    // After a pick at tick 1000 the limit is 1480, so 1481 is the first tick that can pick again.
    // A count of zero must stop here, before the modulo below.
    if (light <= threshold || now <= gLastLightThresholdTick || count <= 0) return -1;
    gLastLightThresholdTick = now + kLightTriggerRestTicks;
    return SInt32(gLightTriggerRandom() % UInt32(count));
}
