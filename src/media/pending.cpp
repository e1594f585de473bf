// What the media's Parts not yet built provide to the rest of the program, in their least form. Each
// definition moves to its own file when its Part is built.
#include "media/media_services.h"

void StopLiveCapture() {
    gLiveCaptureRunning = false;
}

void InitializeBalls() {}
void finishballs() {}

// ---- Reading position ----
#include "scroll/scroll_position.h"

// Measured on the laid-out text alone until the media clock's syllable timing exists.
double CalculateExactDistanceToChar(SInt32 offset) {
    if (offset < 0) return 0;
    return GetScrollDistanceToCharacter(offset);
}

// ---- The cue's character for synchronised pacing ----
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "textengine/text_engine.h"

// The cue's own character, at the start of its place in the line.
SInt32 FindScrollExactOffset(SInt16, SInt32* line) {
    const SInt32 offset = GetScrollCuePositionCharacter(0);
    if (line) *line = ScrollWEHandle ? WEOffsetToLine(offset, ScrollWEHandle) : 0;
    return offset;
}

void BounceBallToWordAtCue(SInt16, SInt16) {}
void LiveCaptureUpdate() {}

// ---- Live video ----

// No capture starts until live video is built: live video shows its still.
Rect GetVideoSourceBounds(VideoChannel) {
    return Rect{};
}
void StartLiveCapture(SInt16, SInt16) {}
void ResumeLiveCapture() {}
OSErr GetLiveCaptureSettings() {
    return -1;
}
void FixLiveVideoBounds() {}

void DrawBall() {}

// ---- Script queues: nothing loads until the queue is built ----
#include "platform/memory.h"
void RegisterQueueElement(SInt32) {}
void ChangeQueueList(Handle, SInt32) {}
void FillQueueList(Handle) {}
void FillQueueItemFields(SInt32, SInt32) {}
void DrawQueueSample(DialogPtr, SInt16) {}

// Until the queue and the exports exist, nothing of theirs is saved.
OSErr DoSavePictureSequence(SInt16) {
    return paramErr;
}
OSErr DoSaveMovie(SInt16) {
    return paramErr;
}

void BallTimerAction() {}

// ---- The menus' media commands ----
#include "media/media_windows.h"
void DoNewQueue() {}
void DoOpenIntoQueue() {}
void DoQueueDialog() {}
