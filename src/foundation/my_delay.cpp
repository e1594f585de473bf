// The delay loop that keeps prompting going while it waits.
#include "foundation/my_delay.h"

#include "foundation/wiring_faults.h"
#include "platform/clock.h"
#include "platform/events.h"

void SetMainTimerStep(void (*step)()) {
    gMainTimerStep = step;
}

void RunMainTimerStep() {
    if (gMainTimerStep)
        gMainTimerStep();
    else
        NoteWiringFault("the timer's step is run and none is installed");
}

void MyDelay(UInt32 ticks, UInt32* endTicks) {
    const UInt32 start = TickCount();
    UInt32 last = start;
    RunMainTimerStep();
    while (TickCount() - start < ticks) {
        // One tick of waiting on the event loop: input, drawing and timers are handled meanwhile.
        Delay(1, nullptr);
        const UInt32 now = TickCount();
        if (now != last) {
            last = now;
            RunMainTimerStep();
        }
    }
    if (endTicks) *endTicks = TickCount();
}
