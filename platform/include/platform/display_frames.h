// Pacing by the display's frames. Where the X server offers the display's frame counter (the Present
// extension), a timer that follows the display fires as each frame begins instead of by its own clock,
// so that every frame shown on screen is one step of the scroll; elsewhere the precise timer paces alone.
#pragma once

#include "platform/types.h"
#include "platform/windows.h"

enum class FramePacing : UInt8 { kPreciseTimer, kDisplayFrames };

struct FramePacingChoice {
    FramePacing pacing = FramePacing::kPreciseTimer;
    const char* reason = "";      // a few words for the start-up log: what was found
    UInt64 framePeriodMicros = 0; // the display's frame period, when it was measured
};

// Looks for the display's frame counter and measures its period, once (it waits for up to five frames);
// later calls give the same answer. The timer is chosen on platforms without an X server, without the
// Present extension, and when the counter does not move or runs at a rate no display has.
FramePacingChoice ChooseFramePacing();
// The same without waiting: the frames are looked at through the event loop and the procedure is called
// once the choice is made (at once when it is made already). Timers that follow the display keep their own
// clock until then.
using FramePacingChosenProc = void (*)(const FramePacingChoice& choice);
void ChooseFramePacingSoon(FramePacingChosenProc whenChosen);

// The display's frames per second now: measured all the time from the frame counter while its frames
// are followed (a second of frames at a time, so a change of rate or of screen shows within about two),
// else the refresh rate the window system states for the screen of the followed window; 0 when neither is
// known. A rate within 1.5 % of one displays are made for (50, 59.94, 75, 119.88, 144 Hz...) is that
// rate exactly, so that a pace of whole pixels per frame stays whole.
double DisplayFramesPerSecond();
// The window whose screen's frames are followed (null, and a window not shown: the primary screen's).
void FollowDisplayOfWindow(WindowPtr window);

// For tests: a display whose frames the test hands over one by one, or with counter false a screen that
// only states its refresh period (UseFakeDisplayFrames(0) forgets it, and the period measured).
void UseFakeDisplayFrames(UInt64 periodMicros, bool counter = true);
// The fake display reached frame `msc` at `frameMicros` (MonotonicMicroseconds time).
void DeliverFakeDisplayFrame(UInt64 msc, UInt64 frameMicros);
// Whether a frame has been asked for and not yet delivered.
bool IsDisplayFrameWanted();
