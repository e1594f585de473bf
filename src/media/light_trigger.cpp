// The light trigger's camera, the brightness of its picture and the choice of when to fire.
#include "media/light_trigger.h"

#include "foundation/error_dialog.h"
#include "foundation/global_lists.h"
#include "platform/drawing.h"
#include "platform/live_video.h"

#include <algorithm>
#include <random>

RESETTABLE(UInt32, gLastLightThresholdTick, 0);

namespace {

RESETTABLE(LiveVideo, camera, nullptr);
// The picture is drawn here, made once when the trigger starts.
RESETTABLE(GWorldPtr, picture, nullptr);

} // namespace

bool StartLightTrigger(const Rect& box) {
    StopLightTrigger();
    const Rect bounds{0, 0, SInt16(std::max<SInt32>(1, RectHeight(box))),
                      SInt16(std::max<SInt32>(1, RectWidth(box)))};
    if (NewGWorld(&picture, 32, &bounds, nullptr, nullptr, 0) != noErr) {
        picture = nullptr;
        DoErrorMessageText("The light trigger could not start: not enough memory for the camera's picture.");
        return false;
    }
    OSErr err = noErr;
    camera = StartLiveVideo(&err);
    if (!camera) {
        StopLightTrigger();
        DoErrorMessageText("The light trigger could not start: no camera is available.");
        return false;
    }
    return true;
}

void StopLightTrigger() {
    if (camera) StopLiveVideo(camera);
    camera = nullptr;
    if (picture) DisposeGWorld(picture);
    picture = nullptr;
}

bool LightTriggerRunning() {
    return camera != nullptr;
}

SInt16 MeasureLight() {
    if (!camera || !picture) return -1;
    Rect bounds;
    GetPortBounds(picture, &bounds);
    if (!DrawLiveVideoFrame(camera, picture, bounds)) return -1;
    const UInt32* pixels = GetPixBaseAddr(picture);
    const SInt32 row = GetPixRowBytes(picture) / 4;
    const SInt32 width = RectWidth(bounds), height = RectHeight(bounds);
    UInt64 sum = 0;
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x) {
            const UInt32 p = pixels[y * row + x];
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
    const UInt64 most = UInt64(width) * UInt64(height) * 3 * 255;
    return most ? SInt16(sum * 100 / most) : SInt16(0);
}

void ShowLightTriggerPicture(CGrafPtr port, const Rect& box) {
    if (!picture || !port) return;
    Rect bounds;
    GetPortBounds(picture, &bounds);
    CopyBits(picture, port, &bounds, &box, srcCopy, nullptr);
    QDFlushPortBuffer(port, nullptr);
}

SInt32 LightTriggerChoice(SInt16 light, SInt16 threshold, UInt32 now, SInt32 count) {
    if (light <= threshold || now <= gLastLightThresholdTick || count <= 0) return -1;
    gLastLightThresholdTick = now + kLightTriggerRestTicks;
    static std::minstd_rand random(std::random_device{}());
    return SInt32(random() % UInt32(count));
}
