// Where Previous and Next Script go.
#include "shell/script_steps.h"

SInt16 ScriptStepTarget(SInt16 onAir, SInt16 waiting, SInt16 step, SInt16 count) {
    const SInt32 from = waiting > 0 ? waiting : onAir;
    // Without this check, a step of 1 from 0, with nothing waiting, would land on script 1.
    if (from < 1) return 0;
    const SInt32 target = from + step;
    return target >= 1 && target <= count ? SInt16(target) : SInt16(0);
}
