// The light trigger: Record with neither sound nor video chosen only watches the camera, measures how
// bright its picture is and, when the light rises above the threshold, opens a recording of the movies
// folder at random, at most once every 480 ticks.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/live_video.h"
#include "platform/types.h"

#include <random>
#include <string>
#include <vector>

// The trigger may fire again once the tick count has passed this.
extern UInt32 gLastLightThresholdTick;
// Chooses the recording the trigger opens; seeded afresh each time the trigger starts.
extern std::minstd_rand gLightTriggerRandom;
// The trigger's camera, and the picture it is drawn into, made when the trigger starts; null while it
// does not run.
extern LiveVideo gLightTriggerCamera;
extern GWorldPtr gLightTriggerPicture;
constexpr UInt32 kLightTriggerRestTicks = 480;

// Starts watching the camera with a picture of box's size; false (reported) when there is no camera.
bool StartLightTrigger(const Rect& box);
void StopLightTrigger();
bool LightTriggerRunning();
// The mean brightness in percent (0-100) of the camera's newest picture; -1 when none came since the last
// step. Allocates nothing.
SInt16 MeasureLight();
// Shows the picture last measured in box of the port (the record window's monitor).
void ShowLightTriggerPicture(CGrafPtr port, const Rect& box);
// One step of the trigger with the light measured: when it is above the threshold and the rest is over,
// the index (0-based) of the recording to open among count, chosen at random; else -1.
SInt32 LightTriggerChoice(SInt16 light, SInt16 threshold, UInt32 now, SInt32 count);
